#pragma once

#include <cmath>

#include "engine/core/Behaviour.h"
#include "engine/core/Random.h"
#include "engine/core/Vector3.h"
#include "engine/nav/NavMesh.h"

// The base of every enterable place on the world map. Its trigger, icon and entry come with
// the map locations; what is here is what the ships and the death piles read.
class MapIcon : public engine::Behaviour {
public:
    // True while the player's map ship is heading for this place (set and cleared by it).
    bool isTargeted() const { return isTargeted_; }
    void SetIsTargeted(bool value) { isTargeted_ = value; }
    // True from the counted entry until the place's trigger is empty again.
    bool isColliding() const { return isColliding_; }
    void SetIsColliding(bool value) { isColliding_ = value; }

    // A navigation-mesh point within `radius` of `source` (on the circle of that radius when
    // `onBorder`): up to 50 random tries, then the mesh edge nearest the source, else the
    // source itself.
    static engine::Vector3 GetRandomNavMeshLocation(engine::Vector3 source, float radius,
                                                    bool onBorder) {
        for (int attempt = 0; attempt < 50; ++attempt) {
            engine::Vector3 point = source;
            if (onBorder) {
                const float angle = engine::Random::Range(0.0f, 6.2831853f);
                point.x += std::cos(angle) * radius;
                point.z += std::sin(angle) * radius;
            } else {
                const engine::Vector2 offset = engine::Random::insideUnitCircle() * radius;
                point.x += offset.x;
                point.z += offset.y;
            }
            engine::NavMeshHit hit;
            if (engine::NavMesh::SamplePosition(point, hit, radius, engine::NavMesh::AllAreas)) {
                return hit.position;
            }
        }
        engine::NavMeshHit edge;
        if (engine::NavMesh::FindClosestEdge(source, edge, engine::NavMesh::AllAreas)) {
            return edge.position;
        }
        return source;
    }

private:
    bool isTargeted_ = false;
    bool isColliding_ = false;
};

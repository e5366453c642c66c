#pragma once

#include <cmath>

#include "engine/core/Behaviour.h"
#include "engine/core/Random.h"
#include "engine/core/Vector3.h"
#include "engine/nav/NavMesh.h"

// The base of every enterable place on the world map; its behaviour comes with the map
// locations.
class MapIcon : public engine::Behaviour {
public:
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
};

/*
 * Finds a random point on the navigation mesh around a source by trial, falling back to the
 * nearest mesh edge and finally to the source itself, so callers get a position in any case.
 */
#include "game/worldmap/MapNavigation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Vector2.h"
#include "engine/nav/NavMesh.h"

namespace MapNavigation {

engine::Vector3 GetRandomNavMeshLocation(engine::Vector3 source, float radius, bool onBorder) {
    for (int attempt = 0; attempt < 50; ++attempt) {
        engine::Vector3 point = source;
        if (onBorder) {
            // A full turn in radians; the circle lies in the horizontal x-z plane, with y kept
            // from the source.
            const float angle = engine::Random::Range(0.0f, 6.2831853f);
            point.x += std::cos(angle) * radius;
            point.z += std::sin(angle) * radius;
        } else {
            const engine::Vector2 offset = engine::Random::insideUnitCircle() * radius;
            point.x += offset.x;
            point.z += offset.y;
        }
        // A point on the circle may move only a little onto the mesh; one inside it stays
        // inside.
        const float reach = onBorder ? std::min(radius, kBorderTolerance) : radius;
        engine::NavMeshHit hit;
        if (engine::NavMesh::SamplePosition(point, hit, reach, engine::NavMesh::AllAreas)) {
            const float dx = hit.position.x - source.x;
            const float dz = hit.position.z - source.z;
            // Sampling may move an inner point outward past the radius, so the horizontal distance
            // is checked again and such a hit costs one attempt.
            if (onBorder || dx * dx + dz * dz <= radius * radius) return hit.position;
        }
    }
    engine::NavMeshHit edge;
    if (engine::NavMesh::FindClosestEdge(source, edge, engine::NavMesh::AllAreas)) {
        return edge.position;
    }
    return source;
}

}  // namespace MapNavigation

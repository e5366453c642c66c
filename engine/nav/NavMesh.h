#pragma once

#include <memory>

#include "engine/core/Vector3.h"
#include "engine/nav/NavMeshHit.h"
#include "engine/nav/NavMeshPath.h"

namespace engine {

class NavMeshData;

// Queries on the navigation meshes in use. Each query runs on the mesh nearest its first
// point. The sea is area 0 ("Walkable"); masks select areas by bit.
class NavMesh {
public:
    static constexpr int AllAreas = -1;

    // Corners from the mesh point nearest `source` towards `target`. Complete when the target
    // is reached, partial when the path ends at the reachable point nearest to it; false and
    // invalid when either point is not near the mesh. Returns whether a path was found.
    static bool CalculatePath(const Vector3& source, const Vector3& target, int areaMask,
                              NavMeshPath& path);
    // The mesh point nearest `sourcePosition` within `maxDistance`.
    static bool SamplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance,
                               int areaMask);
    // The mesh boundary (shore or sea edge) point nearest the mesh point near
    // `sourcePosition`.
    static bool FindClosestEdge(const Vector3& sourcePosition, NavMeshHit& hit, int areaMask);
    // Walks the mesh from `source` towards `target`; true when a boundary stops it before the
    // target (`hit` is where), false when the straight line stays on the mesh.
    static bool Raycast(const Vector3& source, const Vector3& target, NavMeshHit& hit,
                        int areaMask);

    static void AddNavMeshData(const std::shared_ptr<NavMeshData>& data);
    static void RemoveNavMeshData(const std::shared_ptr<NavMeshData>& data);
    static void RemoveAllNavMeshData();
    static int navMeshDataCount();
};

// Plugs the agents' update into the frame loop (after the Update hooks).
void RegisterNavModule();

}  // namespace engine

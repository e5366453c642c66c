#pragma once

#include <memory>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"

namespace engine {

class NavMeshData;

// The sailable area of a scene: a flat sea inside `seaBounds` (x and z) at `seaLevel`, minus
// the islands (polygons of x/z points in either winding, convex or not, and circles). Ships
// keep `agentRadius` away from every shore and from the edge of the sea.
struct NavMeshSource {
    struct Circle {
        Vector2 center;  // x, z
        float radius = 0.0f;
    };
    Rect seaBounds;                             // x, z; world units
    std::vector<std::vector<Vector2>> islands;  // polygons, x/z
    std::vector<Circle> circleIslands;
    float agentRadius = 0.5f;  // world units
    float seaLevel = 0.0f;     // world height of the sea
    float cellSize = 0.0f;     // voxel size; 0 picks one from the sizes
};

// Bakes navigation meshes (Recast), at scene load.
class NavMeshBuilder {
public:
    // The baked mesh, or nullptr (with an error line) for an empty or unusable source.
    static std::shared_ptr<NavMeshData> Bake(const NavMeshSource& source);
};

}  // namespace engine

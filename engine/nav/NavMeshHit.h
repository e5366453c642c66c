#pragma once

#include "engine/core/Vector3.h"

namespace engine {

// The answer of a navigation-mesh point query.
struct NavMeshHit {
    Vector3 position;       // the point found on the mesh
    Vector3 normal;         // edge queries: the edge's normal, pointing into the mesh
    float distance = 0.0f;  // from the query point
    int mask = 0;           // area mask of the polygon found
    bool hit = false;
};

}  // namespace engine

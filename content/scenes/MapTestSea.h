#pragma once

#include <array>

#include "engine/core/Vector3.h"
#include "engine/nav/NavMeshBuilder.h"

namespace content {

// "MapTestSea": a square stretch of the world map for the map ships' tests and benchmark.
//
//   Sea       1000 x 1000 units around the origin at height 0 with a NavMeshSurface, and a flat
//             box collider under the water on layer "Water" (for screen rays)
//   Islands   two round islands, radius 60, at (-200, 0, 150) and (200, 0, -150)
//   Spots     the empty objects "SpotA" to "SpotD" near the corners, where ships set out
//             and arrive
//   Player    a DummyMapPlayer showing the profile's current ship on layer "MapShip", with a
//             kinematic Rigidbody and a box hull, at the origin facing +z
// The map's physics layers are set up by the scene.
struct MapTestSea {
    static constexpr const char* kSceneName = "MapTestSea";
    static constexpr float kHalfSize = 500.0f;
    static constexpr float kShipRadius = 2.0f;
    static constexpr std::array<const char*, 4> kSpotNames = {"SpotA", "SpotB", "SpotC", "SpotD"};

    static engine::NavMeshSource NavSource();
    static engine::Vector3 Spot(int index);
};

}  // namespace content

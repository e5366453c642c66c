#pragma once

#include <array>

#include "engine/core/Vector3.h"
#include "engine/nav/NavMeshBuilder.h"

namespace content {

// "TestSea": a square sea with two islands and three ships, for engine tests and benchmarks.
//
//   Sea              400 x 400 units around the origin at height 0; a NavMeshSurface and a
//                    flat box collider under the water on layer "Water" (for screen rays)
//   IslandWest       a round island, radius 30, centred at (-60, 0, 0)
//   Atoll            a square ring island around (100, 0, 100) whose lagoon is joined to the
//                    sea only by a channel too narrow for a ship: the lagoon is a separate
//                    part of the navigation mesh
//   ShipA/B/C        Rigidbody (mass 500, no gravity, held upright at sea level by its
//                    constraints), a BoxCollider hull, and a child "Agent" with a
//                    NavMeshAgent that only plans (updatePosition / updateRotation off)
struct TestSea {
    static constexpr const char* kSceneName = "TestSea";
    static constexpr float kShipRadius = 2.0f;
    static constexpr std::array<const char*, 3> kShipNames = {"ShipA", "ShipB", "ShipC"};

    static engine::NavMeshSource NavSource();
    static engine::Vector3 ShipStart(int index);
    static engine::Vector3 IslandWestCenter() { return {-60.0f, 0.0f, 0.0f}; }
    static float IslandWestRadius() { return 30.0f; }
    static engine::Vector3 LagoonCenter() { return {100.0f, 0.0f, 100.0f}; }
};

}  // namespace content

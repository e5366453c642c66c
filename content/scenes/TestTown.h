#pragma once

namespace content {

// "TestTown": a small harbour town to try the town's components on their own (built in
// content/scenes/TestTown.cpp):
//   "TownGround"      the walkable ground (a NavMeshSurface) with its points, and the spawner
//                     with kNormalWalkers normal and kDrunkWalkers drunk walkers
//                     ("Town/Walker"), each making one of its kind's bodies ("Town/Sailor",
//                     "Town/Merchant", "Town/Drunkard") at its spawn point
//   "TownCanvas"      with the event system and two requirement lines ("UI/HubResourceItem"):
//                     "LumberLine" (3 of 5 lumber) and "TreasureLine" (a treasure not found)
// The harbour's own extras (the barge steered by drags, the set-sail glow, the building
// announcer) stand in the harbour itself (content/scenes/HubTown.cpp).
struct TestTown {
    static constexpr const char* kSceneName = "TestTown";
    static constexpr const char* kResourceItem = "UI/HubResourceItem";
    static constexpr int kNormalWalkers = 3;
    static constexpr int kDrunkWalkers = 2;
};

}  // namespace content

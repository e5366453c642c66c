#pragma once

namespace content {

// "TestTown": a small harbour town to try the town's components on their own (built in
// content/scenes/TestTown.cpp):
//   "TownGround"      the walkable ground (a NavMeshSurface) with its points, and the spawner
//                     with kNormalWalkers normal and kDrunkWalkers drunk walkers
//                     ("Town/Walker"), each making one of its kind's bodies ("Town/Sailor",
//                     "Town/Merchant", "Town/Drunkard") at its spawn point
//   "TownBuildings"   a BuildingManager over the warehouse and the market records, announced
//                     in that order when the scene starts
//   "TownCanvas"      with the event system: the drag panel "TownTouchPanel", which steers the
//                     cart "TownCart" along its path (a PathFollower with a
//                     SplineTouchController), the set-sail button "TownSetSail" with its glow
//                     "SetSailGlow", and two requirement lines ("UI/HubResourceItem"):
//                     "LumberLine" (3 of 5 lumber) and "TreasureLine" (a treasure not found)
struct TestTown {
    static constexpr const char* kSceneName = "TestTown";
    static constexpr const char* kResourceItem = "UI/HubResourceItem";
    static constexpr int kNormalWalkers = 3;
    static constexpr int kDrunkWalkers = 2;
};

}  // namespace content

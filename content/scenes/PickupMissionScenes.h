#pragma once

namespace content {

// The mission scenes of the collect and rescue quests and of the sudden quests
// (content/scenes/PickupMissionScenes.cpp). Each holds its mission object; the battle loads it
// with an environment and "Essentials" (whose pickup HUD the pickup missions drive).
//
//   "MissionPickup"        PickupMission "MissionPickup": one objective, collect everything;
//                          the marker "Effects/Whirlpool", the splash "Effects/PickupSplash"
//   "MissionEventPickup"   EventPickupMission with the spawn graph of the encounter battles:
//                          first sink the quest's ships, then collect (the pickups are placed
//                          when the second objective starts)
//   "MissionRandomPickup"  RandomPickupMission: crew ("Pickups/Crew") or cargo
//                          ("Pickups/Cargo") with its begin dialogues, one collect objective
//   "MissionRescue"        RescueMission on the object "RescueMission" with the beacon
//                          "Effects/RescueBeacon" and one rescue objective
//   "MissionRandomRescue"  RandomRescueMission on the object "RescueMission" with the beacon,
//                          the conflict dialogue "dialogue/RescueConflict" and the end dialogue
//                          "dialogue/RandomRescueEnd"
struct PickupMissionScenes {
    static constexpr const char* kPickup = "MissionPickup";
    static constexpr const char* kEventPickup = "MissionEventPickup";
    static constexpr const char* kRandomPickup = "MissionRandomPickup";
    static constexpr const char* kRescue = "MissionRescue";
    static constexpr const char* kRandomRescue = "MissionRandomRescue";
};

}  // namespace content

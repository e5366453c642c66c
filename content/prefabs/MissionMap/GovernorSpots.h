#pragma once

#include <array>

#include "engine/core/Vector3.h"

namespace content {

// The map spots of the governor quests, placed by the quests through the map's placer:
//   "MissionMap/GovernorKillSpot0" .. "2"  a kill quest's battle spots (MapLocationBattleMapMenu)
//   "MissionMap/GovernorCollectSpot"       a collect quest's pickup-battle spot
//                                          (MapLocationCustomScenes)
// Both open the map's quest popup "SettlementQuestMenu".
struct GovernorSpots {
    static constexpr const char* kKillSpot = "MissionMap/GovernorKillSpot";  // + index
    static constexpr const char* kCollectSpot = "MissionMap/GovernorCollectSpot";
    static constexpr std::array<engine::Vector3, 3> kKillSpots = {
        {{-550.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 350.0f}, {550.0f, 0.0f, -150.0f}}};
    static constexpr engine::Vector3 kCollectAt{-150.0f, 0.0f, -750.0f};
};

}  // namespace content

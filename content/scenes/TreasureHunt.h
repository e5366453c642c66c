#pragma once

#include <string>

#include "engine/core/Vector3.h"

namespace content {

// The treasure battle's own pieces (content/scenes/TreasureHunt.cpp).
//
//   "MissionHiddenTreasure" the treasure battle: the object "MissionHiddenTreasure" with
//                           HiddenTreasureMission on an overlay canvas (the location picture
//                           "TreasureMap/Location", hidden until the catalogue has one; the
//                           distance bar "DistanceBar" with "BarFar", "BarMedium", "BarClose"
//                           and the ship pictures "ShipFar", "ShipMedium", "ShipClose"; the
//                           collect panel "ShowTreasure" with its button "Collect"), and,
//                           when no treasure scene has placed the treasure, a Battle/Treasure
//                           kTreasureSpotZ ahead of the start
//   "HiddenTreasure_<n>"    the scene of treasure n (1 to kTreasures, the catalogue's
//                           TreasureScene): its Battle/Treasure at TreasureSpot(n - 1)
//   Battle/Treasure         the treasure (TreasureObjectMission): a trigger sphere of
//                           kTriggerRadius on "PlayerTriggers", the fading marker "Marker"
//                           (material "TreasureMarker") and the billboard "Sign"
struct TreasureHunt {
    static constexpr const char* kMissionScene = "MissionHiddenTreasure";
    static constexpr const char* kTreasure = "Battle/Treasure";
    static constexpr float kTriggerRadius = 25.0f;
    static constexpr float kTreasureSpotZ = 150.0f;
    static constexpr int kTreasures = 10;

    static std::string TreasureScene(int index) {
        return "HiddenTreasure_" + std::to_string(index + 1);
    }
    // Spread across the water ahead of the start, all within the close band (the start lies
    // 210 units short of kTreasureSpotZ; the band reaches sqrt(45000), about 212 units).
    static engine::Vector3 TreasureSpot(int index) {
        return {static_cast<float>(index - 5) * 4.0f, 0.0f, kTreasureSpotZ};
    }
};

}  // namespace content

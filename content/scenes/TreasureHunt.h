#pragma once

namespace content {

// The treasure battle's own pieces (content/scenes/TreasureHunt.cpp).
//
//   "MissionHiddenTreasure" the treasure battle: the object "MissionHiddenTreasure" with
//                           HiddenTreasureMission on an overlay canvas (the location picture
//                           "TreasureMap/Location", hidden until the catalogue has one; the
//                           distance bar "DistanceBar" with "BarFar", "BarMedium", "BarClose"
//                           and the ship pictures "ShipFar", "ShipMedium", "ShipClose"; the
//                           collect panel "ShowTreasure" with its button "Collect"), and a
//                           Battle/Treasure at kTreasureSpot until the treasure catalogue names
//                           each treasure's own scene
//   Battle/Treasure         the treasure (TreasureObjectMission): a trigger sphere of
//                           kTriggerRadius on "PlayerTriggers", the fading marker "Marker"
//                           (material "TreasureMarker") and the billboard "Sign"
struct TreasureHunt {
    static constexpr const char* kMissionScene = "MissionHiddenTreasure";
    static constexpr const char* kTreasure = "Battle/Treasure";
    static constexpr float kTriggerRadius = 25.0f;
    static constexpr float kTreasureSpotZ = 150.0f;
};

}  // namespace content

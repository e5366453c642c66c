#pragma once

namespace content {

// The world map's treasure template (content/prefabs/MissionMap/MapTreasures.cpp).
//
//   MissionMap/Treasure  the spot of an active treasure map's treasure: its MapTreasure (no
//                        route point of the roaming ships), the chest "Chest" that fades in
//                        near the player's ship and the billboard "Sign"
struct MapTreasures {
    static constexpr const char* kTreasure = "MissionMap/Treasure";
};

}  // namespace content

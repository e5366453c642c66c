#pragma once

#include <array>

#include "engine/core/Vector3.h"

namespace content {

// The world map's quest-driven animations, its seasonal hunt and its new-item marker
// (content/scenes/MapMarkers.cpp).
//
//   HavannaBlockade  three tentacles and two hedges across the water south-west of Havanna,
//                    lifted once more than kBlockadeQuests quests of Havanna's first level are
//                    claimed (held back while the tracked quest is done but not claimed)
//   SeaMonster       a monster that the tutorial starts by its id "SeaMonster" and that leaves
//                    once Havanna's first level is done
//   HavannaWatch     the watch fires beside Havanna ("WatchFire", and the dark "UnlitBeacon"
//                    until they burn), lit once more than kWatchQuest quests of Havanna's first
//                    level are claimed; while the tracked quest is done but not claimed the
//                    fires stay dark and the governor's flag "GovernorFlag" shows
//   the winter map only:
//   ChristmasHunt    the seasonal hunt of the achievement "ChristmasBeacons": its treasure
//                    "ChristmasTreasure" among the spots "HuntSpot0".."HuntSpot4"; its artifact
//                    window is "Global/ArtifactFound" (its claim button "ClaimArtifact")
//   NewOnTheMap      the marker that introduces the hunt once per profile (the camera flies
//                    to it and back to the player's ship)
//   ChristmasTree    a tree by the harbour that fades in while the player's ship is inside its
//                    sensing sphere "TreeSensor" (kChristmasTreeRange, layer "EnemyPersuit")
struct MapMarkers {
    static constexpr int kBlockadeQuests = 1;
    static constexpr int kWatchQuest = 0;
    static constexpr engine::Vector3 kWatch{620.0f, 0.0f, -620.0f};
    static constexpr engine::Vector3 kChristmasTree{-400.0f, 0.0f, -760.0f};
    static constexpr float kChristmasTreeRange = 150.0f;
    static constexpr engine::Vector3 kBlockade{450.0f, 0.0f, -850.0f};
    static constexpr engine::Vector3 kMonster{-600.0f, 0.0f, 700.0f};
    static constexpr std::array<engine::Vector3, 5> kHuntSpots = {
        engine::Vector3{-300.0f, 0.0f, -300.0f}, engine::Vector3{300.0f, 0.0f, 400.0f},
        engine::Vector3{-700.0f, 0.0f, 200.0f}, engine::Vector3{650.0f, 0.0f, -250.0f},
        engine::Vector3{0.0f, 0.0f, -650.0f}};
    static constexpr const char* kHuntAchievement = "ChristmasBeacons";
    static constexpr const char* kArtifactMenu = "Global/ArtifactFound";
    static constexpr const char* kClaimButton = "ClaimArtifact";

    // Places them on the map being built (the hunt and the marker on the winter map only).
    static void Place(bool winter);
};

}  // namespace content

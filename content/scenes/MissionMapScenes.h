#pragma once

#include <array>

#include "engine/core/Vector3.h"
#include "engine/nav/NavMeshBuilder.h"
#include "game/worldmap/api/TreasureID.h"

namespace engine {
class Transform;
}

namespace content {

// The two world maps, "MissionMap" and "MissionMap_Christmas" (the winter map), as the scene
// loader loads them with "MissionMapEssentials".
//
//   Sea        2 x kHalfSize square around the origin at height 0 with its NavMeshSurface and
//              a flat collider under the water on layer "Water"; the map's physics layers
//   Islands    round islands (kIslands), each an Island location
//   Port       the harbour location "Port" (Hub, tagged "MissionMapPort") at kPort: the
//              player's ship entering it opens the port panel
//   Settlements the settlement "Havanna" (LocationID Settlement_Havanna) at kSettlement, with
//              its building data "hub/Havanna", and "ClarenceTown" (Settlement_ClarenceTown, the
//              tutorial's delivery) in sight of the port, with "hub/ClarenceTown"
//   QuestSpots one MapLocationCustomScenes per quest battle (kQuestSpots, named after the
//              battle's scene; the winter map also kTerritorySpot): accepting its quest sets
//              the least quest record and loads the battle with a sea, "Essentials" and the
//              end animations
//   KillSpots  the spots of a settlement kill quest (SettlementMissionLocationGroup with its
//              first two spots in play) and the SettlementKillQuestBehaviour
//   Gate       the gate to the other map with its spawn point "GateSpawn"; on the main map it
//              announces the winter sea in the notification log (id kGateNotification)
//   MainQuest  the main quest's place (MainQuest), moved by "MainQuestLocations" to the main
//              quest's spot (kMainSpots), hidden without one
//   StoryQuest the story quest's place (StoryQuest), moved by "StoryQuestLocations" to the
//              active story quest's spot (kStorySpots), hidden without one; the sea's name
//              "SeaTitle" (MapLocationTitle)
//   MissionMap the controller (the roaming ships from "MissionMap/MapShip", the piles from
//              "MissionMap/DeathPile", the treasures of the active treasure maps from
//              "MissionMap/Treasure" at kTreasureSpots, kMaxShips ships, kInitialShips at
//              once), the ShipPool
//   MoreGamesListener the map's pause while the more-games page covers it
//   Markers    the quest-driven animations, the seasonal hunt and its markers
//              (content/scenes/MapMarkers.h)
//   SuddenQuest the map's sudden quest (content/scenes/SuddenQuests.cpp) with its timer
//              "Singleton/QuestTimer", kept across loads
//   Player     the player's ship "PlayerMapShip" and the map's camera
//              (content/scenes/MissionMapView.h): at the saved map position, else beside the
//              port
//
// "MissionMapEssentials" (content/scenes/Battle.cpp) holds the map's screen: the touch panel and
// the map's controls (MissionMapView), the port panel and the encounter dialog.
struct MissionMapScenes {
    static constexpr const char* kMap = "MissionMap";
    // Places the sudden quests' component "SuddenQuest".
    static void PlaceSuddenQuest();
    static constexpr const char* kWinterMap = "MissionMap_Christmas";
    static constexpr const char* kPortTag = "MissionMapPort";
    static constexpr const char* kPlayer = "PlayerMapShip";
    // The looks of the places' icons, by kind of place (the overlay is MissionMapView's).
    static constexpr const char* kPortIcon = "MissionMap/PortIcon";
    static constexpr const char* kSettlementWindow = "MissionMap/SettlementWindow";
    static constexpr std::array<const char*, 3> kStars = {
        "MissionMap/OneStar", "MissionMap/TwoStars", "MissionMap/ThreeStars"};
    static constexpr const char* kTitleIcon = "MissionMap/TitleIcon";
    static constexpr const char* kIslandIcon = "MissionMap/IslandIcon";
    static constexpr const char* kQuestIcon = "MissionMap/QuestIcon";
    static constexpr float kHalfSize = 1000.0f;
    static constexpr int kMaxShips = 15;
    static constexpr int kInitialShips = 10;
    static constexpr float kSpotRadius = 40.0f;
    struct QuestSpot {
        const char* scene;
        engine::Vector3 at;
    };
    static constexpr std::array<QuestSpot, 8> kQuestSpots = {{
        {"Settlement", {-400.0f, 0.0f, 500.0f}},
        {"SettlementCanyon", {-150.0f, 0.0f, 500.0f}},
        {"SettlementFortDefence", {150.0f, 0.0f, 500.0f}},
        {"MissionPickup", {400.0f, 0.0f, 500.0f}},
        {"MissionEventPickup", {-400.0f, 0.0f, -300.0f}},
        {"MissionRandomPickup", {-150.0f, 0.0f, -300.0f}},
        {"MissionRescue", {150.0f, 0.0f, -300.0f}},
        {"MissionRandomRescue", {400.0f, 0.0f, -300.0f}},
    }};
    // The territory's defence, a quest battle of the winter map only.
    static constexpr QuestSpot kTerritorySpot{"MissionDefendTerritory", {0.0f, 0.0f, 300.0f}};
    static constexpr engine::Vector3 kPort{-700.0f, 0.0f, -700.0f};
    static constexpr engine::Vector3 kSettlement{700.0f, 0.0f, -700.0f};
    static constexpr engine::Vector3 kGate{700.0f, 0.0f, 700.0f};
    static constexpr const char* kGateNotification = "WinterSeaGate";
    static constexpr std::array<engine::Vector3, 2> kKillSpots = {
        {{-700.0f, 0.0f, 300.0f}, {700.0f, 0.0f, 100.0f}}};
    // Where the main quests lie (main quest n at entry n modulo the count).
    static constexpr std::array<engine::Vector3, 3> kMainSpots = {
        {{-450.0f, 0.0f, 800.0f}, {450.0f, 0.0f, 800.0f}, {-250.0f, 0.0f, -800.0f}}};
    // Where the story quests lie (story quest n at entry n modulo the count).
    static constexpr std::array<engine::Vector3, 3> kStorySpots = {
        {{0.0f, 0.0f, 800.0f}, {-800.0f, 0.0f, -100.0f}, {800.0f, 0.0f, 400.0f}}};
    struct TreasureSpot {
        ::TreasureID id;
        engine::Vector3 at;
    };
    static constexpr std::array<TreasureSpot, 3> kTreasureSpots = {{
        {::TreasureID::Treasure_1, {-700.0f, 0.0f, 700.0f}},
        {::TreasureID::Treasure_2, {0.0f, 0.0f, -850.0f}},
        {::TreasureID::Treasure_3, {400.0f, 0.0f, -550.0f}},
    }};

    static engine::NavMeshSource NavSource();
    // The port panel "PortPanel" (MissionMapPort with "PortYes" and "PortNo") on `canvas`, with
    // its PortUI: the cargo and warehouse grids and "PortTransferAll", which moves the cargo
    // into the warehouse.
    static void PlacePortPanel(engine::Transform* canvas);
};

}  // namespace content

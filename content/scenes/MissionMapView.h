#pragma once

#include "engine/core/Vector3.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content {

// The player's side of the world maps (content/scenes/MissionMapView.cpp).
//
//   PlayerMapShip  the player's ship on layer "MapShip": a ship body, the planning agent on
//                  "Agent", the model parent "Model", the contact trigger "ContactTrigger" (a
//                  sphere of kContactRadius on "Ignore Raycast", which meets the map's ships
//                  but no pursuit range or place), the route "Route", the markers
//                  "TargetMarker" and "PlayerMarker", the companions from "MissionMap/AllyShip";
//                  its default place "PlayerStart" beside the port
//   MapCamera      the camera (tag "MainCamera") looking down at kCameraPitch from kCameraHeight,
//                  with the map camera's offsets, limits and drag curve, and the cloud layer
//                  "Clouds" riding in front of it
//   the map's screen (on the canvas of "MissionMapEssentials")
//                  the full-screen touch panel "MapTouchPanel" under every other control, the
//                  places' icons "MapIcons" (from the map's icon templates), the ship's bars
//                  "PlayerStats" (content/prefabs/UI/PlayerStats.h) along the top, the button
//                  "HarbourButton" back to the harbour, the speed slider "SpeedSlider" (0 to
//                  kMaxSpeed), the engagement bars "CombatTimerBar" and "MerchantTimerBar"; the
//                  map's menus (PlaceMenus) over every control
//   the map's menus the encounter dialog "EngageCombatUI" (its panel "CombatPanel": the
//                  enemy's name "EnemyName", level, faction, strength bar "StrengthBar",
//                  five cargo slots "MissionMap/CargoSlot" under "Cargo", the bonus loot, the
//                  buttons "EngageEscape", "EngageBonusVideo", "EngageBattle" and the
//                  cannot-escape panel "CannotEscapePanel" with "EscapeByVideo" and
//                  "EscapeByBribe"), the quest popup "UI/QuestPopup" (its buttons "QuestBattle" and
//                  "QuestEscape"), the hidden-treasure panel "TreasurePanel" (the treasure's
//                  quest description "TreasureDescription", the buttons "TreasureEscape" and
//                  "TreasureBattle") and their root "MissionMapUI"
struct MissionMapView {
    static constexpr const char* kPlayerStart = "PlayerStart";
    static constexpr const char* kCamera = "MapCamera";
    static constexpr const char* kTouchPanel = "MapTouchPanel";
    static constexpr const char* kIconLayer = "MapIcons";
    static constexpr const char* kMarkerLayer = "MapMarkers";
    static constexpr const char* kShipInfo = "ShipInfo";
    static constexpr const char* kShipInfoCard = "MissionMap/ShipInfoCard";
    static constexpr const char* kLegendaryInfoCard = "MissionMap/LegendaryInfoCard";
    static constexpr const char* kPlayerMarker = "PlayerMarker";
    static constexpr const char* kPortMarker = "PortMarker";
    static constexpr const char* kSettlementMarker = "SettlementMarker";
    static constexpr const char* kAllyHealth = "AllyHealthBar";
    static constexpr const char* kSettlementToggle = "SettlementToggle";
    static constexpr const char* kHarbourButton = "HarbourButton";
    static constexpr const char* kSpeedSlider = "SpeedSlider";
    static constexpr const char* kCombatPanel = "CombatPanel";
    static constexpr const char* kTreasurePanel = "TreasurePanel";
    static constexpr const char* kTreasureDescription = "TreasureDescription";
    static constexpr const char* kTreasureEscapeButton = "TreasureEscape";
    static constexpr const char* kTreasureBattleButton = "TreasureBattle";
    static constexpr const char* kShipName = "EnemyName";
    static constexpr const char* kStrengthBar = "StrengthBar";
    static constexpr const char* kCargo = "Cargo";
    static constexpr const char* kCargoSlot = "MissionMap/CargoSlot";
    static constexpr const char* kEscapeButton = "EngageEscape";
    static constexpr const char* kBonusButton = "EngageBonusVideo";
    static constexpr const char* kBattleButton = "EngageBattle";
    static constexpr const char* kCannotEscape = "CannotEscapePanel";
    static constexpr const char* kVideoEscapeButton = "EscapeByVideo";
    static constexpr const char* kBribeButton = "EscapeByBribe";
    static constexpr const char* kQuestBattleButton = "QuestBattle";
    static constexpr const char* kQuestEscapeButton = "QuestEscape";
    static constexpr float kContactRadius = 110.0f;
    static constexpr float kPlayerSpeed = 40.0f;  // units per second
    static constexpr float kCameraHeight = 250.0f;
    static constexpr float kCameraPitch = 60.0f;  // degrees below the horizon
    static constexpr float kMaxSpeed = 2.0f;      // the slider's largest time scale

    // The player's ship `name` with its default place at `start`.
    static engine::GameObject* PlacePlayer(const char* name, engine::Vector3 start);
    static void PlaceCamera(float mapHalfSize);
    // The touch panel first (under the controls placed after it), then the map's controls.
    static void PlaceControls(engine::Transform* canvas);
    // The edge markers of the player's ship, the port, a convoy's goal and the convoy's health.
    static void PlaceMarkers(engine::Transform* canvas);
    // The encounter dialog, the quest popup and the root of the map's menus; placed after every
    // control of the map's screen, so that they open over them.
    static void PlaceMenus(engine::Transform* canvas);
};

}  // namespace content

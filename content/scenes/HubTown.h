#pragma once

namespace engine {
class GameObject;
}  // namespace engine

namespace content {

// The harbour town's small moving parts (content/scenes/HubTown.cpp), placed by the hub's
// scenes:
//   in "Hub":           the barge "HarbourBarge" that a PathFollower carries along the quay
//                       front, steered by drags on the interface's "CameraTouchPanel" (a
//                       SplineTouchController, linked once both scenes are loaded); and
//                       "HarbourBuildings", a BuildingManager that announces the levels of
//                       the warehouse and the market, in that order, when the harbour starts
//   in "HubEssentials": on the main menu's "SetSail" button its sweeping glow "SetSailGlow"
//                       (a SetSailButtonGlow); on the shipyard's menu, below the ship's left
//                       side, the commander aboard "ShipCommander" (a CommanderBase: portrait
//                       "CommanderPanelAvatar", name "CommanderPanelName", rank
//                       "CommanderPanelRank", and a line "CommanderLine<slot>" with its "Value"
//                       for each of the six stat slots, hidden while it rounds to 0), which
//                       follows the profile's current commander ("NO COMMANDER" without one)
struct HubTown {
    static constexpr const char* kBarge = "HarbourBarge";
    static constexpr const char* kBuildings = "HarbourBuildings";
    static constexpr const char* kGlow = "SetSailGlow";
    static constexpr const char* kCommander = "ShipCommander";
    // Quay units a second per unit of drag force (the pointer's pixels a frame x the panel's
    // multiplier): a brisk drag moves the barge a few units.
    static constexpr float kBargeSpeed = 1.0f;

    // The barge and the building announcer, in the harbour scene.
    static void PlaceInHarbour();
    // The set-sail glow, on the main menu `main` of the interface scene.
    static void PlaceOnMainMenu(engine::GameObject& main);
    // The commander panel, on the shipyard's menu `menu`.
    static void PlaceCommander(engine::GameObject& menu);
};

}  // namespace content

#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace Quorvale::UI {
class MenuManager;
}

namespace content {

// The harbour's shipyard (content/scenes/Shipyard.cpp), placed by the hub's scenes.
//
//   in "Hub":           the building "Shipyard" (a Building over the shipyard record's level
//                       models "Hub/Shipyard_0" .. "Hub/Shipyard_2")
//   in "HubEssentials": the slipway "ShipyardDock" where the ship models float (the carousel's
//                       item parent and focus point); the building button "ShipyardButton"
//                       (opens "ShipYard"); the menu "ShipYard": GarageMenu (carousel "Shop")
//                       with "ShipName", "PreviousShip" and "NextShip", and its
//                       GarageSelectionHandler: "SelectShip", the purchase panel
//                       "PurchasePanel" with "BuyShip" and its price "ShipPrice", the badge
//                       "SelectedBadge", the requirement rows "Requirements" ("Requirement0"..),
//                       the notices "TierRequired" (with "OpenUpgrade") and "TreasureRequired",
//                       the overlay "ComingSoon" (over the RisingSun while it is not released)
//                       and the way back "ShipyardClose"
//   "Hub/ShipyardShip": the model template (a GaragePlayer); its companions are made from
//   "Hub/ShipyardCompanion" (a GaragePlayer too)
struct ShipyardScenes {
    static constexpr const char* kShipyard = "hub/Shipyard";  // the building record
    static constexpr const char* kModel = "Hub/ShipyardShip";
    static constexpr const char* kCompanionModel = "Hub/ShipyardCompanion";
    static constexpr const char* kGunLook = "Hub/ShipyardGun";  // a gun of a model
    static constexpr const char* kMenu = "ShipYard";

    // The building, in the harbour scene.
    static void PlaceBuilding();
    // The slipway, the building button (under `buttons`) and the menu (under `canvas`, in
    // `menus`), in the interface scene.
    static void PlaceMenu(engine::GameObject& root, engine::Transform* canvas,
                          engine::Transform* buttons, Quorvale::UI::MenuManager& menus);
};

}  // namespace content

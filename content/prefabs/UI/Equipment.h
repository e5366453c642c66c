#pragma once

#include "engine/core/Vector2.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace Quorvale::Equipment {
class EquipmentManager;
class ItemManager;
}  // namespace Quorvale::Equipment
namespace Quorvale::UI {
class MenuManager;
}

namespace content {

// The equipment screens' parts (content/prefabs/UI/Equipment.cpp).
//
//   UI/Equipment/Slot            a slot (a toggle button): icon "Icon", glow "Glow", empty mark
//                                "EmptyIcon", badge "LevelContainer" with "Level", mark
//                                "Selection", overlay "Incompatible", a trigger box
//   UI/Equipment/PartScrollItem  a list element: icon "Icon", border "RarityBorder", badge
//                                "LevelContainer" with "Level"
struct Equipment {
    static constexpr const char* kSlot = "UI/Equipment/Slot";
    // The grids' slots, in category order: empty, each shows a dim picture of its kind.
    static constexpr const char* kSlotsByKind[3] = {
        "UI/Equipment/CannonSlot", "UI/Equipment/SailSlot", "UI/Equipment/HullSlot"};
    static constexpr const char* kPartScrollItem = "UI/Equipment/PartScrollItem";
    static constexpr float kSlotSize = 100.0f;     // layout units
    static constexpr float kElementStep = 130.0f;  // the list's element size

    // The tabs' and the grids' names, in category order (cannons, sails, hull).
    static constexpr const char* kTabs[3] = {"CannonTab", "SailTab", "HullTab"};
    static constexpr const char* kGrids[3] = {"CannonSlots", "SailSlots", "HullSlots"};
    static constexpr const char* kPages[3] = {"CannonPage", "SailPage", "HullPage"};

    // Lays out an equipment screen under `parent` (1920 x 1080 layout units around its centre)
    // and hands its parts to `manager`: the three grids, the part scroll "PartScroll" along the
    // bottom, the tabs above it (each tab's page is the list's caption), the inspector "Inspector"
    // on the right (slots "InspectorEquipment", the combine drop zone, and "InspectorInventory";
    // buttons "EquipButton", "SwitchButton", "UnequipButton", "CombineButton" with its price
    // "CombinePrice", and "InspectorClose"), and the drag icon "DragIcon" on top.
    static void PlaceScreen(Quorvale::Equipment::ItemManager& manager, engine::Transform* parent);

    // The power-up purchase popup, the hidden menu "BuyPowerUpPopup" in the upper half of
    // `canvas` (clear of the harbour's more-games button): the
    // title "PowerUpTitle", the icon "PowerUpIcon", the owned amount "PowerUpAmount", the gold
    // button "PowerUpGold" with its cost "PowerUpGoldCost", the gem button "PowerUpGems" with
    // its cost "PowerUpGemCost", and the way back "PowerUpCancel". Its opener fills it in.
    static constexpr const char* kPowerUpMenu = "BuyPowerUpPopup";
    static void PlacePowerUpPopup(Quorvale::UI::MenuManager& menus, engine::Transform* canvas);

    // The harbour's equipment screen: the button kHubButton at `buttonAt` on `mainMenu` opens
    // the menu "ShipYard_Upgrades" (the screen over the profile's items and the current ship,
    // its two stat panels "ShipStatsPreview" and "ShipStatsTotal", and the way back kHubBack,
    // which saves the ship's fitting).
    static constexpr const char* kHubButton = "EquipmentButton";
    static constexpr const char* kHubBack = "EquipmentBack";
    static constexpr const char* kCombinePanel = "CombineConfirm";
    static constexpr const char* kConfirmCombine = "ConfirmCombine";
    static constexpr const char* kCombineClose = "CombineClose";
    static constexpr const char* kTutorialMenu = "ShipYard_Tutorial";
    static constexpr const char* kTutorialClose = "ShipYardTutorialClose";
    // The armoury: the button kShopButton at `buttonAt` on `mainMenu` opens the menu
    // kShopMenu of the building kArmoury: three equipment cards (kShopCard, each with its buy
    // button "BuyCard") restocked every four hours, the timer "ResupplyTimer", the restocks
    // "ResupplyGems" and "ResupplyVideo", the ammunition list "AmmoList" of kAmmoRow rows, and
    // the way back "EquipmentShopClose".
    static constexpr const char* kShopButton = "EquipmentShopButton";
    static constexpr const char* kShopMenu = "EquipmentShop";
    static constexpr const char* kShopCard = "UI/Equipment/ShopCard";
    static constexpr const char* kAmmoRow = "UI/Equipment/AmmoRow";
    static constexpr const char* kArmoury = "hub/Armoury";  // the shop's building record
    static constexpr float kAmmoRowWidth = 540.0f;
    static constexpr float kAmmoRowHeight = 110.0f;
    static constexpr float kCardWidth = 260.0f;
    static constexpr float kCardHeight = 400.0f;
    static void PlaceShopMenu(Quorvale::UI::MenuManager& menus, engine::Transform* canvas,
                              engine::Transform* mainMenu, engine::Vector2 buttonAt);
    // The two stat panels "ShipStatsPreview" and "ShipStatsTotal", the sounds, and the combine
    // confirmation kCombinePanel of an equipment screen laid out on `menu` by PlaceScreen.
    static void PlaceStatsAndCombine(Quorvale::Equipment::EquipmentManager& manager,
                                     engine::GameObject& menu);
    static void PlaceHubMenu(Quorvale::UI::MenuManager& menus, engine::Transform* canvas,
                             engine::Transform* mainMenu, engine::Vector2 buttonAt);
};

}  // namespace content

#pragma once

#include "engine/core/Vector2.h"

namespace Quorvale::UI {
class MenuManager;
}

namespace engine {
class Transform;
}

namespace content {

// The chest menus (content/prefabs/Chests/ChestMenus.cpp).
//
//   Chests/Slot         one chest slot (`TreasurySlotItem`): the slot button "Slot" with the
//                       chest icon, the bottom text "Timer", the looks "Normal" and "Empty", the
//                       marker "Selected" and the buttons "SlotOpen", "SlotAd" and "SlotGems"
//   Chests/ClaimTreasure  the battle-end chest screen (`TreasureScreen`) over the menu
//                       "ClaimTreasure": the offered chest's "ChestTitle" and "ChestImage", the
//                       buttons "Claim", "OpenNow", "UnlockGems" and "UnlockAd", the marker
//                       "SlotsFull" and the row "Slots" of four slots
//   Chests/Inventory    the chest inventory (`TreasureInventoryUI`): the carousel of chest models
//                       "ChestModels" around "CarouselPivot", "NextChest" and "PreviousChest",
//                       the state buttons "StartUnlock", "OpenChest", "UnlockWaiting",
//                       "UnlockTimer" and "BuyChests", "InstantUnlock", "WatchAd" and
//                       "ReduceTime", the texts "ChestName", "ChestIndex" and "InfoName" and the
//                       row "Slots"
struct ChestMenus {
    static constexpr const char* kInventory = "Chests/Inventory";
    static constexpr const char* kSlot = "Chests/Slot";
    static constexpr const char* kClaimTreasure = "Chests/ClaimTreasure";
    static constexpr const char* kClaimMenu = "ClaimTreasure";
    static constexpr const char* kInventoryMenu = "TreasureInventory";

    // Adds the battle-end chest screen as the menu "ClaimTreasure" under the manager's canvas.
    static void AddClaimMenu(Quorvale::UI::MenuManager& manager);
    // Adds the chest inventory as the menu "TreasureInventory" under `parent`, with a way back
    // ("CloseInventory").
    static void AddInventoryMenu(Quorvale::UI::MenuManager& manager, engine::Transform* parent);
    // The inventory menu under `parent` and the button "ChestsButton" that opens it on `menu`
    // at `position`, its badge "ChestsBadge" counting the saved chests.
    static void PlaceInventory(Quorvale::UI::MenuManager& manager, engine::Transform* parent,
                               engine::Transform* menu, engine::Vector2 position);
};

}  // namespace content

#pragma once

namespace Quorvale::UI {
class MenuManager;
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

    // Adds the battle-end chest screen as the menu "ClaimTreasure" under the manager's canvas.
    static void AddClaimMenu(Quorvale::UI::MenuManager& manager);
};

}  // namespace content

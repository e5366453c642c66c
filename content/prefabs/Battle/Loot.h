#pragma once

namespace Quorvale::UI {
class MenuManager;
}

namespace content {

// The loot window of an encounter battle (content/prefabs/Battle/Loot.cpp).
//
//   Battle/Looting  the `Looting` component over the menu "Loot": the window "Window" with the
//                   player's cargo grid "ShipInventory" (cells "CargoSlot0".."CargoSlot24"),
//                   the hold grid "EnemyInventory" (cells "HoldSlot0".."HoldSlot24"), the
//                   transfer control between them with its amount panel "Transfer", the button
//                   "TransferAll" (takes what fits of the hold), the button "Done" (closes the
//                   window once the hold is empty) and "CloseLoot" (closes it at any time);
//                   the chest menu it opens is "ClaimTreasure"
struct Loot {
    static constexpr const char* kLooting = "Battle/Looting";
    static constexpr const char* kMenu = "Loot";

    // Adds the loot window as the menu "Loot" (time scale 0) under the manager's canvas.
    static void AddMenu(Quorvale::UI::MenuManager& manager);
};

}  // namespace content

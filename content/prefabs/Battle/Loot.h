#pragma once

namespace Quorvale::UI {
class MenuManager;
}

namespace content {

// The loot window of an encounter battle (content/prefabs/Battle/Loot.cpp).
//
//   Battle/Looting  the `Looting` component over the menu "Loot": the window "Window" with the
//                   player's cargo grid "ShipInventory", the hold grid "EnemyInventory", the
//                   transfer control "Transfer" between them, the button "TransferAll" (takes
//                   the whole hold) and the button "Done" (closes the window); the chest menu
//                   it opens is "ClaimTreasure"
struct Loot {
    static constexpr const char* kLooting = "Battle/Looting";
    static constexpr const char* kMenu = "Loot";

    // Adds the loot window as the menu "Loot" (time scale 0) under the manager's canvas.
    static void AddMenu(Quorvale::UI::MenuManager& manager);
};

}  // namespace content

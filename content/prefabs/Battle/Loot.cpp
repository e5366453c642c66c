/*
 * Builds the loot window as a template and adds a copy of it to a menu manager. Two inventory
 * grids, the player's cargo and the enemy hold, are joined by one transfer control that moves
 * goods between them, while the Looting component on the root holds references to all the parts
 * and handles closing. The template is tied to its path at program start, and AddMenu depends on
 * that when it looks the path up, clones the result and appends a menu record.
 */
#include "content/prefabs/Battle/Loot.h"

#include <memory>

#include "content/prefabs/UI/Goods.h"
#include "content/prefabs/UI/UiParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/items/goods/InventoryTransferSimple.h"
#include "game/items/goods/ShipInventory.h"
#include "game/missions/end/Looting.h"
#include "game/presentation/menus/MenuInfo.h"
#include "game/presentation/menus/MenuManager.h"

namespace content {
namespace {

using ui::Box;

// The window is a child of the root, so hiding it leaves the root and its Looting component
// active.
void LootingTemplate(engine::GameObject& root) {
    root.AddComponent<engine::RectTransform>();
    engine::GameObject* window = Box("Window", root.transform(), {0, 0}, {1200, 700});
    window->AddComponent<engine::Image>()->SetColor({0.1f, 0.08f, 0.05f, 0.9f});
    // The transfer control sits on the window, above the grids, so that it listens to their
    // cells before they first show.
    auto* transfer = window->AddComponent<InventoryTransferSimple>();
    engine::GameObject* shipArea =
        Box("ShipInventory", window->transform(), {-320, 20}, {500, 500});
    auto* ship = shipArea->AddComponent<ShipInventory>();
    // Five by five cells of 100 units exactly fill the 500 by 500 area. A change to the count or
    // cell size needs a matching change to the area.
    Goods::AddCells(*ship, shipArea->transform(), "CargoSlot", 5, 5, {100, 100});
    engine::GameObject* holdArea =
        Box("EnemyInventory", window->transform(), {320, 20}, {500, 500});
    auto* hold = holdArea->AddComponent<ShipInventory>();
    // Marks this grid as the enemy's hold; the player's grid keeps the default type of
    // ShipInventory. It is set before the cells are added.
    hold->InventoryType = InventoryType::EnemyShip;
    Goods::AddCells(*hold, holdArea->transform(), "HoldSlot", 5, 5, {100, 100});
    transfer->Left = ship;
    transfer->Right = hold;
    // The callbacks are matched by position: transfer, all, none, close. Swapping two of them
    // would compile and wire the wrong buttons.
    transfer->Window = Goods::AddAmountPanel(
        *transfer, window->transform(), "Transfer",
        {[transfer] { transfer->Transfer(); }, [transfer] { transfer->OnAllClick(); },
         [transfer] { transfer->OnNoneClick(); }, [transfer] { transfer->Close(); }});
    // The two buttons have a face a finger can meet (a button without a graphic takes no touch).
    engine::GameObject* all =
        ui::Panel("TransferAll", window->transform(), {200, -310}, {220, 70}, {1, 1, 1, 1})
            ->gameObject();
    ui::TextBox("Label", all->transform(), {0, 0}, {220, 70}, 28, "TAKE ALL")
        ->SetAlignment(engine::TextAnchor::MiddleCenter);
    // Mirrors the take-all button: this one spans x -310 to -90, the other 90 to 310. Both span y
    // -345 to -275, which is 45 units below the grids and 5 above the window's lower edge.
    engine::GameObject* done =
        ui::Panel("Done", window->transform(), {-200, -310}, {220, 70}, {1, 1, 1, 1})->gameObject();
    ui::TextBox("Label", done->transform(), {0, 0}, {220, 70}, 28, "DONE")
        ->SetAlignment(engine::TextAnchor::MiddleCenter);
    // Closes the window with goods left in the hold (when the cargo has no room for them).
    engine::GameObject* close =
        ui::Panel("CloseLoot", window->transform(), {560, 310}, {70, 70}, {1, 1, 1, 1})
            ->gameObject();
    ui::TextBox("Label", close->transform(), {0, 0}, {70, 70}, 28, "X")
        ->SetAlignment(engine::TextAnchor::MiddleCenter);
    // The amount panel lies over the grids and buttons.
    transfer->Window->transform()->SetAsLastSibling();

    // Added once the window's parts exist, so the references below can be filled in one go.
    auto* looting = root.AddComponent<Looting>();
    looting->ShipInventory = ship;
    looting->EnemyInventory = hold;
    looting->InventoryTransfer = transfer;
    looting->Window = window;
    looting->TransferAllButton = all;
    looting->DoneButton = done;
    looting->OpenTreasureMenu = "ClaimTreasure";
    // Goes straight to the transfer control, whereas the other two buttons go through Looting.
    all->AddComponent<engine::Button>()->onClick.AddListener(
        looting, [transfer] { transfer->TransferAll(); });
    done->AddComponent<engine::Button>()->onClick.AddListener(looting, &Looting::CloseLoot);
    close->AddComponent<engine::Button>()->onClick.AddListener(looting, &Looting::CloseLoot);
    // Comes last, so the window starts hidden with all its parts and listeners in place.
    window->SetActive(false);
}

const engine::RegisterTemplate kLooting(Loot::kLooting, LootingTemplate);

}  // namespace

// Each call clones the template and appends another record, so a second call on the same manager
// would leave two menus with the same Id.
void Loot::AddMenu(Quorvale::UI::MenuManager& manager) {
    engine::GameObject* menu =
        engine::Object::Instantiate(engine::Templates::Find(kLooting), manager.transform());
    menu->SetName(kMenu);
    auto record = std::make_shared<Quorvale::UI::MenuInfo>();
    record->Id = kMenu;
    record->Name = kMenu;
    // Zero stops scaled game time while this menu is in force, so the battle stands still during
    // looting.
    record->TimeScale = 0.0f;
    record->MenuRect = menu;
    manager.Menus.push_back(record);
}

}  // namespace content

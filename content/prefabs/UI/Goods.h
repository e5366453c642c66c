#pragma once

#include <functional>
#include <string>

#include "engine/core/Vector2.h"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine
class Inventory;
class ShipInventory;
class TransferAmountPanel;
class WarehouseInventory;
namespace Quorvale::Hub {
class WarehouseMenu;
}

namespace content {

// The goods screens' parts (content/prefabs/UI/Goods.cpp).
//
//   UI/InventorySlot  one goods cell (a button): icon "Icon", fill "Fill", amount "Amount",
//                     name "Name", frame "Frame"
//   UI/WarehouseTier  a warehouse row: title "Tier" and four cells
//   UI/ShipGoodsSlot  a cargo grid's cell, as UI/InventorySlot (the grid names its cells
//                     "ShipGoodsSlot0"..)
struct Goods {
    static constexpr const char* kInventorySlot = "UI/InventorySlot";
    static constexpr const char* kShipGoodsSlot = "UI/ShipGoodsSlot";
    static constexpr const char* kWarehouseTier = "UI/WarehouseTier";
    static constexpr int kCellsPerTier = 4;

    // Adds `columns` x `rows` cells named `prefix` + index to the grid, laid out under
    // `parent` from its top left.
    static void AddCells(Inventory& grid, engine::Transform* parent, const char* prefix,
                         int columns, int rows, engine::Vector2 cellSize);

    // The panel's buttons, each called when pressed.
    struct PanelActions {
        std::function<void()> Confirm;
        std::function<void()> More;
        std::function<void()> Less;
        std::function<void()> Close;
    };
    // Builds the amount panel "<name>" under `parent` and binds it to `panel`: title
    // "TransferTitle", the cell's icon, name, amount and fill, the label "TransferAmount",
    // the arrows "AmountUp" and "AmountDown" (one a tap, repeating while held), the buttons
    // "AmountMore", "AmountLess", "ConfirmTransfer" and "CloseTransfer". Hidden; returns it.
    static engine::GameObject* AddAmountPanel(TransferAmountPanel& panel, engine::Transform* parent,
                                              const char* name, const PanelActions& actions);

    // The two grids of a goods page and the transfer between them.
    struct GoodsGrids {
        WarehouseInventory* warehouse = nullptr;
        ShipInventory* ship = nullptr;
        engine::Text* warehouseSummary = nullptr;
        engine::Text* shipSummary = nullptr;
    };
    // On `page`: the warehouse grid "WarehouseGoods", the cargo grid "ShipGoods" (its cells
    // made under "Slots" from UI/ShipGoodsSlot), their summaries and the transfer between them
    // ("WarehouseTransfer", on the page itself).
    static GoodsGrids AddGoodsGrids(engine::GameObject& page);
    // The warehouse page's goods (AddGoodsGrids), bound to its menu.
    static void AddWarehouseGoods(engine::GameObject& page, Quorvale::Hub::WarehouseMenu& menu);
    // The harbour's cargo overview "CargoHold" (CargoHoldUI) at `position` under `parent`.
    static void AddCargoHold(engine::GameObject& parent, engine::Vector2 position);
};

}  // namespace content

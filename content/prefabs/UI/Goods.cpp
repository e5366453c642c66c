/*
 * Builds the goods screens' objects in code and wires them to the components that run them. One
 * cell builder serves both slot templates, and the warehouse tier template is a title plus copies
 * of that cell. The page builders hand the warehouse grid, the cargo grid and the cargo overview a
 * template and a parent object instead of finished cells, while AddCells places its cells itself.
 * AddAmountPanel binds a window's widgets to a TransferAmountPanel and routes its buttons through
 * callbacks; AddGoodsGrids uses it to join the two grids by a transfer, and AddWarehouseGoods
 * passes the result to the menu.
 */
#include "content/prefabs/UI/Goods.h"

#include "content/prefabs/UI/UiParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/hub/menus/WarehouseMenu.h"
#include "game/items/goods/CargoHoldUI.h"
#include "game/items/goods/Inventory.h"
#include "game/items/goods/InventorySlot.h"
#include "game/items/goods/InventoryTransfer.h"
#include "game/items/goods/ShipInventory.h"
#include "game/items/goods/TransferAmountPanel.h"
#include "game/items/goods/WarehouseInventory.h"
#include "game/items/goods/WarehouseTierUI.h"

namespace content {
namespace {

using ui::Box;

// Shared by the cell template, the cargo grid and the cargo overview. The 104 steps of the
// warehouse tier are this width plus a gap of 8, written out by hand, so a new size here means new
// numbers there.
constexpr engine::Vector2 kCell{96, 96};

// The positions are offsets from the cell's middle, whose edges lie at 48. The fill bar covers -42
// to -34 vertically and the frame strip -46 to -42, so the two touch without overlapping.
void InventorySlotTemplate(engine::GameObject& root) {
    auto* rect = root.AddComponent<engine::RectTransform>();
    rect->SetSizeDelta(kCell);
    root.AddComponent<engine::Image>()->SetColor({0.22f, 0.17f, 0.11f, 1.0f});
    auto* slot = root.AddComponent<InventorySlot>();
    slot->CanvasGroup = root.AddComponent<engine::CanvasGroup>();
    slot->Frame = ui::Panel("Frame", root.transform(), {0, -44}, {88, 4}, {0.9f, 0.75f, 0.3f, 1})
                      ->gameObject();
    slot->Spritefield = ui::Panel("Icon", root.transform(), {0, 0}, {56, 56}, {1, 1, 1, 1});
    // The icon, the fill and both texts give up raycasts so that they don't take presses meant for
    // the button on the root.
    slot->Spritefield->SetRaycastTarget(false);
    auto* fill = ui::Panel("Fill", root.transform(), {0, -38}, {88, 8}, {0.3f, 0.7f, 0.3f, 1});
    fill->SetType(engine::Image::Type::Filled);
    fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
    fill->SetRaycastTarget(false);
    slot->CapacitySlider = fill;
    slot->AmountText = ui::TextBox("Amount", root.transform(), {20, -20}, {56, 28}, 20);
    slot->AmountText->SetAlignment(engine::TextAnchor::MiddleRight);
    slot->Namefield = ui::TextBox("Name", root.transform(), {0, 22}, {92, 24}, 20);
    slot->Namefield->SetAlignment(engine::TextAnchor::MiddleCenter);
    // A long goods name ("Gunpowder") shrinks to the cell's one line.
    slot->Namefield->SetResizeTextForBestFit(true);
    slot->Namefield->SetResizeTextMinSize(12);
    slot->Namefield->SetResizeTextMaxSize(20);
    slot->Namefield->SetRaycastTarget(false);
    slot->AmountText->SetRaycastTarget(false);
    // Has to follow the assignments above: the slot gets its parts here one by one, and a reset
    // before them would find the fields unset.
    slot->ResetSlot();
    root.AddComponent<engine::Button>()->onClick.AddListener(slot, &InventorySlot::OnClick);
}

void WarehouseTierTemplate(engine::GameObject& root) {
    auto* rect = root.AddComponent<engine::RectTransform>();
    // Four cells of 104 and 120 for the title make 536. AddGoodsGrids repeats this sum as its
    // layout's cell size, so change both together.
    rect->SetSizeDelta({Goods::kCellsPerTier * 104.0f + 120.0f, 104});
    auto* row = root.AddComponent<WarehouseTierUI>();
    row->TierText = ui::TextBox("Tier", root.transform(),
                                {-(Goods::kCellsPerTier * 104.0f) / 2.0f, 0}, {110, 40}, 22);
    for (int i = 0; i < Goods::kCellsPerTier; ++i) {
        engine::GameObject* cell = engine::Object::Instantiate(
            engine::Templates::Find(Goods::kInventorySlot), root.transform());
        cell->SetName("Cell" + std::to_string(i));
        // Centres the cells to the right of the title: with four cells the x values are -96, 8,
        // 112 and 216. The first cell's left edge is then -144, clear of the title, which ends at
        // -153, and the last one's right edge is 264, inside the row's 268.
        cell->GetComponent<engine::RectTransform>()->SetAnchoredPosition(
            {60.0f - (Goods::kCellsPerTier - 1) * 52.0f + 104.0f * static_cast<float>(i), 0});
        // Pushed from left to right, so the index in InventorySlots matches the number in the
        // cell's name.
        row->InventorySlots.push_back(cell->GetComponent<InventorySlot>());
    }
}

// Objects in one source file are initialised in the order they are defined, so the cell template
// is registered before the tier template whose builder looks it up.
const engine::RegisterTemplate kInventorySlot(Goods::kInventorySlot, InventorySlotTemplate);
const engine::RegisterTemplate kWarehouseTier(Goods::kWarehouseTier, WarehouseTierTemplate);
const engine::RegisterTemplate kShipGoodsSlot(Goods::kShipGoodsSlot, InventorySlotTemplate);

// An empty action leaves the button visible but without a listener; calling an empty std::function
// would throw std::bad_function_call.
engine::GameObject* TextButton(const char* name, engine::Transform* parent, engine::Vector2 at,
                               engine::Vector2 size, const char* label,
                               const std::function<void()>& action) {
    engine::GameObject* go =
        ui::Panel(name, parent, at, size, {0.45f, 0.32f, 0.15f, 1})->gameObject();
    ui::TextBox("Label", go->transform(), {0, 0}, size, 24, label)
        ->SetAlignment(engine::TextAnchor::MiddleCenter);
    auto* button = go->AddComponent<engine::Button>();
    if (action) button->onClick.AddListener(action);
    return go;
}

}  // namespace

// Cells are numbered row by row: with 5 columns, row 1 column 2 becomes `prefix` + "7". They are
// appended to the grid's list, so a second call on the same grid extends it while the names start
// again from 0. Zero columns or rows add nothing.
void Goods::AddCells(Inventory& grid, engine::Transform* parent, const char* prefix, int columns,
                     int rows, engine::Vector2 cellSize) {
    const auto* area = parent->gameObject()->GetComponent<engine::RectTransform>();
    // A parent without a RectTransform counts as size zero, so the first cell's top left corner
    // then falls on the parent's middle.
    const engine::Vector2 size = area ? area->sizeDelta() : engine::Vector2{0, 0};
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            engine::GameObject* cell =
                engine::Object::Instantiate(engine::Templates::Find(kInventorySlot), parent);
            cell->SetName(std::string(prefix) + std::to_string(r * columns + c));
            auto* rect = cell->GetComponent<engine::RectTransform>();
            // Takes 8 off both sides while the step stays cellSize, which leaves a gap of 8
            // between neighbours. In a 400 x 200 parent with 100 x 100 cells, the first cell is 92
            // x 92 and centred at (-150, 50).
            rect->SetSizeDelta(cellSize - engine::Vector2{8, 8});
            rect->SetAnchoredPosition({-size.x / 2 + cellSize.x * (static_cast<float>(c) + 0.5f),
                                       size.y / 2 - cellSize.y * (static_cast<float>(r) + 0.5f)});
            grid.InventorySlots.push_back(cell->GetComponent<InventorySlot>());
        }
    }
}

// The arrow buttons keep a reference to `panel`, so it must live as long as the window can be
// pressed. The other four buttons go through `actions`, which lets the caller decide what they do.
engine::GameObject* Goods::AddAmountPanel(TransferAmountPanel& panel, engine::Transform* parent,
                                          const char* name, const PanelActions& actions) {
    engine::GameObject* window =
        ui::Panel(name, parent, {0, 60}, {560, 380}, {0.12f, 0.1f, 0.08f, 0.97f})->gameObject();
    engine::Transform* w = window->transform();
    panel.TitleText = ui::TextBox("TransferTitle", w, {0, 150}, {520, 50}, 30);
    panel.TitleText->SetAlignment(engine::TextAnchor::MiddleCenter);
    panel.CurrentSelectedIcon = ui::Panel("SelectedIcon", w, {-180, 60}, {90, 90}, {1, 1, 1, 1});
    panel.CurrentSelectedName = ui::TextBox("SelectedName", w, {40, 85}, {300, 40}, 26);
    panel.CurrentSelectedAmount = ui::TextBox("SelectedAmount", w, {40, 45}, {300, 36}, 24);
    auto* fill = ui::Panel("SelectedFill", w, {40, 15}, {300, 10}, {0.3f, 0.7f, 0.3f, 1});
    fill->SetType(engine::Image::Type::Filled);
    fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
    panel.CurrentSelectedCapacitySlider = fill;
    panel.Amount = ui::TextBox("TransferAmount", w, {0, -40}, {160, 50}, 32, "x0");
    panel.Amount->SetAlignment(engine::TextAnchor::MiddleCenter);
    // Step -1 gives the left arrow "<" and step 1 the right arrow ">". The lambda copies the step
    // as `s` because a structured binding can't be captured by name before C++20.
    for (const auto& [arrow, x, step] :
         {std::tuple{"AmountDown", -130.0f, -1}, std::tuple{"AmountUp", 130.0f, 1}}) {
        engine::GameObject* go = TextButton(arrow, w, {x, -40}, {80, 60}, step < 0 ? "<" : ">",
                                            [&panel, s = step] { panel.OnArrowClick(s); });
        auto* held = go->AddComponent<HeldArrow>();
        held->Panel = &panel;
        held->Step = step;
    }
    TextButton("AmountLess", w, {-220, -40}, {70, 60}, "<<", actions.Less);
    TextButton("AmountMore", w, {220, -40}, {70, 60}, ">>", actions.More);
    TextButton("CloseTransfer", w, {-130, -130}, {200, 64}, "CANCEL", actions.Close);
    TextButton("ConfirmTransfer", w, {130, -130}, {200, 64}, "MOVE", actions.Confirm);
    // Hidden last, after the widgets are bound; the returned window is what the owner needs to
    // show it.
    window->SetActive(false);
    return window;
}

Goods::GoodsGrids Goods::AddGoodsGrids(engine::GameObject& page) {
    // The transfer sits on the page, above the grids, so that it hears them announce themselves.
    auto* transfer = page.AddComponent<InventoryTransfer>();
    transfer->disableThrowOverboard = true;
    GoodsGrids grids;

    engine::GameObject* goods = Box("WarehouseGoods", page.transform(), {-270, -20}, {500, 330});
    goods->AddComponent<engine::Image>()->SetColor({0.3f, 0.24f, 0.16f, 1.0f});
    auto* warehouse = goods->AddComponent<WarehouseInventory>();
    warehouse->TierTemplate = engine::Templates::Find(kWarehouseTier);
    engine::GameObject* tiers = Box("Tiers", goods->transform(), {0, 0}, {536, 560});
    // Five rows of 104 with gaps of 8 take 552 of the 560 height. Scaled by 0.58 the box is about
    // 311 x 325, which fits the 500 x 330 background.
    tiers->transform()->SetLocalScale({0.58f, 0.58f, 1.0f});
    auto* rows = tiers->AddComponent<engine::GridLayoutGroup>();
    rows->SetCellSize({kCellsPerTier * 104.0f + 120.0f, 104});
    rows->SetSpacing({0, 8});
    rows->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    rows->SetConstraintCount(1);
    warehouse->TierParent = tiers->transform();
    grids.warehouse = warehouse;
    // Spans -210 to -170, just below the background, whose lower edge is at -165.
    grids.warehouseSummary =
        ui::TextBox("WarehouseSummary", goods->transform(), {0, -190}, {480, 40}, 24);

    engine::GameObject* cargo = Box("ShipGoods", page.transform(), {270, -20}, {500, 330});
    cargo->AddComponent<engine::Image>()->SetColor({0.16f, 0.22f, 0.3f, 1.0f});
    auto* ship = cargo->AddComponent<ShipInventory>();
    // The grid makes its cells here, as many as the largest cargo has slots, five to a row,
    // scaled so that four rows fit above the summary.
    engine::GameObject* slots = Box("Slots", cargo->transform(), {0, 0}, {500, 400});
    slots->transform()->SetLocalScale({0.8f, 0.8f, 1.0f});
    auto* layout = slots->AddComponent<engine::GridLayoutGroup>();
    // Five cells with gaps of 4 take 496 of the 500 width, and four rows take 396 of the 400
    // height. At scale 0.8 that is about 397 x 317.
    layout->SetCellSize(kCell);
    layout->SetSpacing({4, 4});
    layout->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    layout->SetConstraintCount(5);
    ship->SlotTemplate = engine::Templates::Find(kShipGoodsSlot);
    ship->SlotParent = slots->transform();
    grids.ship = ship;
    grids.shipSummary = ui::TextBox("ShipSummary", cargo->transform(), {0, -190}, {480, 40}, 24);
    for (engine::Text* text : {grids.warehouseSummary, grids.shipSummary})
        text->SetAlignment(engine::TextAnchor::MiddleCenter);

    // The braces fill PanelActions by position: Confirm, More, Less, Close. So ">>" calls
    // OnAllClick and "<<" calls OnNoneClick. The four members have the same type, so swapping two
    // of them would still compile.
    transfer->TransferScreen = AddAmountPanel(
        *transfer, page.transform(), "WarehouseTransfer",
        {[transfer] { transfer->DoTransfer(); }, [transfer] { transfer->OnAllClick(); },
         [transfer] { transfer->OnNoneClick(); }, [transfer] { transfer->CloseTransferScreen(); }});
    return grids;
}

void Goods::AddWarehouseGoods(engine::GameObject& page, Quorvale::Hub::WarehouseMenu& menu) {
    const GoodsGrids grids = AddGoodsGrids(page);
    menu.WarehouseInventory = grids.warehouse;
    menu.WarehouseSummary = grids.warehouseSummary;
    menu.ShipInventory = grids.ship;
    menu.ShipSummary = grids.shipSummary;
}

// The strip is background, layout grid and cell parent in one. Eight cells with gaps of 4 take 796
// of its 880 width, and two rows take 196 of its 200 height.
void Goods::AddCargoHold(engine::GameObject& parent, engine::Vector2 position) {
    engine::GameObject* strip = Box("CargoHold", parent.transform(), position, {880, 200});
    strip->AddComponent<engine::Image>()->SetColor({0.1f, 0.1f, 0.12f, 0.6f});
    auto* grid = strip->AddComponent<engine::GridLayoutGroup>();
    grid->SetCellSize(kCell);
    grid->SetSpacing({4, 4});
    grid->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(8);
    grid->SetChildAlignment(engine::TextAnchor::MiddleCenter);
    auto* hold = strip->AddComponent<CargoHoldUI>();
    hold->Content = strip->transform();
    hold->InventorySlotTemplate = engine::Templates::Find(kInventorySlot);
}

}  // namespace content

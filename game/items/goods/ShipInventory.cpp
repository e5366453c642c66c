/*
 * Runs the cargo grid over the stacks in curItems: it builds and shows cells, takes goods in,
 * gives them out and saves them. The stacking arithmetic lives in InventoryBehaviour; this code
 * supplies the stack size and slot limit, then redraws when the list has changed. The
 * InventoryType value decides whether the limit comes from the profile and whether the grid
 * registers itself and saves.
 */
#include "game/items/goods/ShipInventory.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/content/Database.h"
#include "game/items/api/GlobalStats.h"
#include "game/items/goods/InventoryBehaviour.h"
#include "game/items/goods/ItemsProfile.h"
#include "game/items/goods/WarehouseEvents.h"

namespace {

bool IsGoodsItem(ItemType type) {
    return type != ItemType::None && type != ItemType::COUNT;
}

// The most cargo slots a ship can have: the balance asset's ShipInventorySpace.Max; 0 without
// the catalogue.
int MostCargoSlots() {
    // A fractional maximum is rounded up, so 7.2 gives 8 slots, and a negative one becomes 0,
    // because MakeSlots casts the result to an unsigned size.
    Database* db = Database::Instance();
    const GlobalStats* balance = db ? db->GlobalStats.get() : nullptr;
    if (!balance) return 0;
    return std::max(0, static_cast<int>(std::ceil(balance->ShipInventorySpace.Max)));
}

}  // namespace

void ShipInventory::RemapReferences(const engine::CloneMap& map) {
    Inventory::RemapReferences(map);
    SlotParent = map.Remap(SlotParent);
}

void ShipInventory::OnEnable() {
    if (InventoryType == ::InventoryType::ShipInventory)
        WarehouseEvents::RegisterShipInventory(this);
}

void ShipInventory::OnDisable() {
    Inventory::OnDisable();
    if (InventoryType == ::InventoryType::ShipInventory)
        WarehouseEvents::UnregisterShipInventory(this);
}

int ShipInventory::MaxWeight() {
    return ItemsProfile::Get().CargoStackSize();
}

int ShipInventory::GetMaxSlotsCount() {
    return SlotsFor(curItems.size());
}

// The cargo's limit ignores `stacks`. Other grids never count fewer slots than they have cells or
// stacks: 5 cells with 7 stacks give 7.
int ShipInventory::SlotsFor(std::size_t stacks) {
    if (InventoryType == ::InventoryType::ShipInventory) return ItemsProfile::Get().CargoSlots();
    return static_cast<int>(std::max(InventorySlots.size(), stacks));
}

void ShipInventory::TakeAllFrom(ShipInventory& hold) {
    // The slot limit goes in as a function because, outside the cargo, it depends on how many
    // stacks are held, and that number can grow during the pass. This grid's stack size is used
    // for the whole move.
    const bool moved = InventoryBehaviour::TakeAll(
        hold.curItems, curItems, MaxWeight(),
        [this](std::size_t stacks) { return SlotsFor(stacks); }, IsGoodsItem);
    if (!moved) return;
    hold.RedrawSlots();
    RedrawSlots();
}

engine::Transform* ShipInventory::CellParent() {
    return SlotParent ? SlotParent.Get() : transform();
}

void ShipInventory::MakeSlots() {
    if (!SlotTemplate) return;
    const std::size_t wanted = static_cast<std::size_t>(MostCargoSlots());
    // Cells are only ever added. A grid with 3 cells and a maximum of 5 makes two more, named with
    // the indices 3 and 4.
    if (InventorySlots.size() >= wanted) return;
    engine::Transform* parent = CellParent();
    while (InventorySlots.size() < wanted) {
        engine::GameObject* go = engine::Object::Instantiate(SlotTemplate, parent);
        auto* cell = go ? go->GetComponent<InventorySlot>() : nullptr;
        // Leaving here also ends the loop: without a new cell the size would not grow and the loop
        // would go on instantiating. The object just made is destroyed so that it does not stay
        // under the parent.
        if (!cell) {
            engine::Log::Error("ShipInventory: the slot template makes no InventorySlot");
            if (go) engine::Object::Destroy(go);
            return;
        }
        go->SetName(SlotTemplate.name() + std::to_string(InventorySlots.size()));
        InventorySlots.push_back(cell);
    }
}

void ShipInventory::SetActiveSlots() {
    // A negative count is raised to 0 before the cast; as an unsigned value it would turn huge and
    // show every cell.
    const std::size_t shown = static_cast<std::size_t>(std::max(GetMaxSlotsCount(), 0));
    for (std::size_t i = 0; i < InventorySlots.size(); ++i) {
        if (InventorySlot* cell = InventorySlots[i].Get()) cell->gameObject()->SetActive(i < shown);
    }
}

void ShipInventory::Initialize(const InventoryItemList& items) {
    // Cells have to exist before they can be shown or hidden, and both steps come before the base
    // class receives the items.
    MakeSlots();
    SetActiveSlots();
    Inventory::Initialize(items);
    // The cells' container lays the shown ones out anew.
    if (auto* rect = CellParent()->gameObject()->GetComponent<engine::RectTransform>())
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

void ShipInventory::ReceiveItem(ItemType kind, int amount, bool& success, int& amountBack) {
    // Both results are set before the check, so a refused call reports the full amount as
    // returned.
    success = false;
    amountBack = amount;
    if (!IsGoodsItem(kind) || amount <= 0) return;
    InventoryBehaviour::AddInventoryItem(curItems, kind, amount, MaxWeight(), true,
                                         GetMaxSlotsCount(), success, amountBack);
    // Tests the amount rather than `success`, so a partial intake is drawn too: of 10 offered with
    // 4 back, 6 went in.
    if (amountBack < amount) RedrawSlots();
}

void ShipInventory::DeductAmount(const InventoryItem& record, int amount) {
    // Only the record's kind is used. Its own amount plays no part, and the overload with a cell
    // ignores that cell.
    InventoryBehaviour::DeductInventoryItem(curItems, record.Type, amount, true);
    RedrawSlots();
}

void ShipInventory::DeductAmount(const InventoryItem& record, InventorySlot*, int amount) {
    DeductAmount(record, amount);
}

int ShipInventory::GetAvailableSpaceLeft(ItemType kind) {
    if (!IsGoodsItem(kind)) return 0;
    return InventoryBehaviour::GetAvailableSpaceLeft(curItems, kind, true, MaxWeight(),
                                                     GetMaxSlotsCount());
}

void ShipInventory::SetAccountData() {
    if (InventoryType != ::InventoryType::ShipInventory) return;
    // The list is rebuilt from kind and amount, leaving out null and empty stacks, so the profile
    // receives only stacks that hold goods.
    InventoryItemList copy;
    for (const auto& item : curItems) {
        if (item && item->Amount > 0) copy.push_back(Stack(item->Type, item->Amount));
    }
    ItemsProfile::Get().SetGoods(::InventoryType::ShipInventory, std::move(copy));
}

/*
 * Shows the current ship's goods in a row of reusable cells. Enabling subscribes to goods and ship
 * changes and draws once; both notifications lead to Refresh, which redraws from the profile.
 * Refresh walks one running index through filled, blank and hidden cells, and Cell creates those
 * that are missing.
 */
#include "game/items/goods/CargoHoldUI.h"

#include <memory>

#include "engine/core/Object.h"
#include "game/foundation/events/HubEvents.h"
#include "game/items/api/InventoryItem.h"
#include "game/items/goods/ItemsProfile.h"

void CargoHoldUI::RemapReferences(const engine::CloneMap& map) {
    Content = map.Remap(Content);
    for (auto& slot : slots) slot = map.Remap(slot);
}

void CargoHoldUI::OnEnable() {
    HubEvents::OnItemAmountChanged.Add(this, &CargoHoldUI::OnItemAmountChanged);
    // The address is remembered so that OnDisable can compare it with the present profile's event;
    // it is not followed when the two differ.
    shipChanged_ = &ItemsProfile::Get().CurrentShipChanged();
    shipChanged_->Add(this, &CargoHoldUI::Refresh);
    Refresh();
}

void CargoHoldUI::OnDisable() {
    HubEvents::OnItemAmountChanged.Remove(this, &CargoHoldUI::OnItemAmountChanged);
    // A profile that has gone since took its notification with it.
    if (shipChanged_ == &ItemsProfile::Get().CurrentShipChanged())
        shipChanged_->Remove(this, &CargoHoldUI::Refresh);
    shipChanged_ = nullptr;
}

InventorySlot* CargoHoldUI::Cell(std::size_t index) {
    // Creates cells until the index exists, and gives null when there is no template or the new
    // object has no InventorySlot.
    while (slots.size() <= index) {
        if (!InventorySlotTemplate) return nullptr;
        engine::GameObject* go = engine::Object::Instantiate(InventorySlotTemplate,
                                                             Content ? Content.Get() : transform());
        auto* cell = go ? go->GetComponent<InventorySlot>() : nullptr;
        if (!cell) return nullptr;
        slots.push_back(cell);
    }
    InventorySlot* cell = slots[index].Get();
    // An earlier, shorter cargo may have hidden this cell.
    if (cell) cell->gameObject()->SetActive(true);
    return cell;
}

void CargoHoldUI::Refresh() {
    IItemsProfile& profile = ItemsProfile::Get();
    const int stackSize = profile.CargoStackSize();
    // A negative slot count becomes 0 first; cast directly to size_t it would turn into a huge
    // number.
    const std::size_t cargoSlots = static_cast<std::size_t>(std::max(profile.CargoSlots(), 0));
    const InventoryItemList& cargo = profile.Goods(::InventoryType::ShipInventory);
    std::size_t next = 0;
    for (const auto& stack : cargo) {
        // Skipped entries do not advance `next`, so they leave no gap between the cells.
        if (!stack || stack->Type == ItemType::None || stack->Type == ItemType::COUNT) continue;
        InventorySlot* cell = Cell(next);
        if (!cell) return;
        cell->ResetSlot();
        cell->MaxAmount = stackSize;
        cell->Initialize(stack, 0);
        ++next;
    }
    // With 3 stacks and 5 cargo slots, cells 3 and 4 are drawn blank; with 7 stacks and 5 slots
    // all 7 stay visible. An empty cargo shows at least one blank cell.
    const std::size_t shown = std::max(cargoSlots, cargo.empty() ? std::size_t{1} : next);
    for (; next < shown; ++next) {
        InventorySlot* cell = Cell(next);
        if (!cell) return;
        cell->ResetSlot();
        cell->MaxAmount = stackSize;
        cell->Initialize(nullptr, 0);
    }
    for (; next < slots.size(); ++next) {
        if (slots[next]) slots[next]->gameObject()->SetActive(false);
    }
}

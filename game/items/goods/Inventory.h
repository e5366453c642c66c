#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Ref.h"
#include "game/foundation/events/HandlerTypes.h"
#include "game/items/api/InventoryItem.h"
#include "game/items/api/InventoryType.h"
#include "game/items/api/ItemType.h"
#include "game/items/goods/InventorySlot.h"

namespace engine {
class ScrollRect;
}

// A goods grid: one stack list shown as cells. The grid works on its own list `curItems`, a
// copy of the stacks it is filled with; the list it came from (the profile's cargo or
// warehouse, an enemy's hold) changes only when a transfer screen calls SetAccountData. Each
// grid kind brings its stack rule (ReceiveItem, DeductAmount, GetAvailableSpaceLeft).
class Inventory : public engine::Behaviour {
public:
    GenericDelegate<InventorySlot*> OnSlotClicked;
    engine::Ref<engine::ScrollRect> scrollRect;  // from the same object when created
    std::vector<engine::Ref<InventorySlot>> InventorySlots;
    ::InventoryType InventoryType = ::InventoryType::HubInventory;
    int maxWeight = 0;  // stack size of the grid's stacks
    engine::Ref<InventorySlot> receivingSlot;
    InventoryItemList curItems;

    // A new stack record.
    static std::shared_ptr<InventoryItem> Stack(ItemType type, float amount) {
        auto stack = std::make_shared<InventoryItem>(type);
        stack->Amount = amount;
        return stack;
    }

    virtual int MaxWeight() { return maxWeight; }
    // Binds every cell to the grid, shows the stacks in order (the cells beyond them reset, the
    // stacks beyond the cells kept but not shown) and keeps copies of them as `curItems`.
    virtual void Initialize(const InventoryItemList& items);
    // Cell i shows the i-th stack of curItems; the cells beyond are reset. While redraws are
    // held, only noted: the release draws once.
    virtual void RedrawSlots();
    // Many changes in a row (a take-all) draw the cells once at the end, not after each.
    void HoldRedraws() { ++redrawsHeld_; }
    void ReleaseRedraws() {
        if (redrawsHeld_ > 0 && --redrawsHeld_ == 0 && redrawDue_) {
            redrawDue_ = false;
            RedrawSlots();
        }
    }
    // Default: the first cell of the kind takes the amount.
    virtual void ReceiveItem(ItemType kind, int amount, bool& success, int& amountBack);
    virtual void DeductAmount(const InventoryItem& record, int amount) {}
    // Lowers that cell (not below 0).
    virtual void DeductAmount(const InventoryItem& record, InventorySlot* cell, int amount);
    virtual void OnSlotClick(InventorySlot* cell) { OnSlotClicked.Invoke(cell); }
    // Units of the kind that still fit; the default logs and answers 0.
    virtual int GetAvailableSpaceLeft(ItemType kind);
    virtual InventorySlot* FindSlot(ItemType kind);
    virtual int GetMaxSlotsCount() { return 0; }
    // Writes curItems back to the profile's list of the grid's holder.
    virtual void SetAccountData() = 0;

    InventoryItemList& GetItems() { return curItems; }
    const InventoryItemList& GetItems() const { return curItems; }
    // The cell list itself.
    std::vector<engine::Ref<InventorySlot>>& InventorySlotsClone() { return InventorySlots; }

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnDisable() override { ScrollToTop(); }
    void ScrollToTop();

private:
    int redrawsHeld_ = 0;
    bool redrawDue_ = false;
};

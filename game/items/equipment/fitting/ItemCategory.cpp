/*
 * Fills a container with slots made from a template and keeps at most one of them current.
 * Callbacks installed in Initialize carry each slot's index into the handlers, which update
 * curSlot and raise the grid's own events. During a drag, SlotsEntered collects the slots the icon
 * has entered, and Update moves the selection among them by distance. Initialize has to run before
 * Refresh has any effect.
 */
#include "game/items/equipment/fitting/ItemCategory.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace Quorvale::Equipment {

// When items is shorter than amount, the remaining slots show null: amount 4 with 2 items fills
// slots 0 and 1 and leaves 2 and 3 without an item. A template without an ItemSlot ends the loop,
// so slots may hold fewer entries than amount.
void ItemCategory::Initialize(int amount, const ItemList& items, engine::Transform* dragIcon) {
    slots.clear();
    dragPart = dragIcon;
    // The callbacks look the grid up through this reference on every call and do nothing once it
    // yields null.
    const engine::Ref<ItemCategory> self(this);
    for (int i = 0; i < amount; ++i) {
        engine::GameObject* go = engine::Object::Instantiate(Prefab, Container.Get(), false);
        ItemSlot* slot = go ? go->GetComponent<ItemSlot>() : nullptr;
        if (!slot) {
            engine::Log::Error("ItemCategory: the slot template has no ItemSlot.");
            if (go) engine::Object::Destroy(go);
            break;
        }
        // The item is set before the callbacks below are attached, so this first fill cannot reach
        // the grid's handlers.
        slot->UpdateItem(i < static_cast<int>(items.size()) ? items[static_cast<std::size_t>(i)]
                                                            : nullptr);
        slots.emplace_back(slot);
        slot->OnSelectionChanged = [self, i] {
            if (ItemCategory* grid = self.Get()) grid->SelectionChanged(i);
        };
        slot->OnDroppableStateChanged = [self, i](ItemSlot::DroppableContainerState s) {
            if (ItemCategory* grid = self.Get()) grid->DroppableChanged(i, s);
        };
        slot->OnDragStarted = [self, i](engine::PointerEventData& data) {
            if (ItemCategory* grid = self.Get()) grid->DragStarted(data, i);
        };
        slot->OnDragEnded = [self] {
            if (ItemCategory* grid = self.Get()) grid->DragEnded();
        };
        slot->OnDragging = [self](engine::PointerEventData& data) {
            if (ItemCategory* grid = self.Get()) grid->Dragging(data);
        };
    }
    initialized_ = true;
}

void ItemCategory::Refresh(const ItemList& items) {
    // ItemManager::UpdateInventory refreshes every grid, including those whose Initialize has not
    // run yet; they are skipped here.
    if (!initialized_) return;
    UpdateItems(items);
}

void ItemCategory::UpdateItems(const ItemList& items) {
    // The slots set the range, not the items: with 3 slots and 5 items the last two are ignored,
    // and with 1 item slots 1 and 2 are set to null.
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (ItemSlot* slot = slots[i].Get())
            slot->UpdateItem(i < items.size() ? items[i] : nullptr);
    }
}

void ItemCategory::UpdateSlot(int index, const std::shared_ptr<ItemData>& item) {
    if (index < 0 || index >= static_cast<int>(slots.size())) return;
    if (ItemSlot* slot = slots[static_cast<std::size_t>(index)].Get()) slot->UpdateItem(item);
}

void ItemCategory::SelectSlot(int index) {
    if (index < 0 || index >= static_cast<int>(slots.size())) return;
    if (ItemSlot* previous = curSlot.Get()) previous->Deselect();
    curSlot = slots[static_cast<std::size_t>(index)];
    if (ItemSlot* slot = curSlot.Get()) slot->Select();
}

void ItemCategory::DeselectSlot(int /*index*/) {
    if (ItemSlot* slot = curSlot.Get()) slot->Deselect();
}

void ItemCategory::ResetSelection() {
    if (ItemSlot* slot = curSlot.Get()) slot->Deselect();
    curSlot = nullptr;
}

void ItemCategory::ForceQuitDragging(int index) {
    if (index < 0 || index >= static_cast<int>(slots.size())) return;
    if (ItemSlot* slot = slots[static_cast<std::size_t>(index)].Get()) slot->ForceQuitDragging();
}

void ItemCategory::SetCompatible(bool state, const std::shared_ptr<ItemData>& item) {
    for (const auto& slot : slots) {
        if (slot) slot->SetCompatible(state, item);
    }
}

void ItemCategory::SetComparison(bool state, const std::shared_ptr<ItemData>& item) {
    for (const auto& slot : slots) {
        if (slot) slot->SetComparison(state, item);
    }
}

int ItemCategory::IndexOf(const ItemSlot* slot) const {
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (slots[i].Get() == slot) return static_cast<int>(i);
    }
    return -1;
}

void ItemCategory::SelectionChanged(int index) {
    ItemSlot* slot = slots[static_cast<std::size_t>(index)].Get();
    if (!slot) return;
    if (slot->Selected()) {
        // The slot may already be current, and must not be deselected by its own selection.
        if (ItemSlot* previous = curSlot.Get(); previous && previous != slot) previous->Deselect();
        curSlot = slot;
        OnSlotSelect.Invoke(index);
    } else {
        curSlot = nullptr;
        OnSlotDeselect.Invoke();
    }
}

// Unlike SelectSlot, this raises OnSlotSelect, after curSlot has changed, so listeners already see
// the new slot. The slot must not be null.
void ItemCategory::SetCurSlot(ItemSlot* slot, int index) {
    if (ItemSlot* previous = curSlot.Get()) previous->Deselect();
    curSlot = slot;
    slot->Select();
    OnSlotSelect.Invoke(index);
}

void ItemCategory::DroppableChanged(int index, ItemSlot::DroppableContainerState s) {
    ItemSlot* slot = slots[static_cast<std::size_t>(index)].Get();
    if (!slot) return;
    switch (s) {
        case ItemSlot::DroppableContainerState::ObjectEntered:
            // The first slot entered becomes current at once; later ones are recorded, and Update
            // compares their distances.
            if (!curSlot) SetCurSlot(slot, index);
            if (std::find(SlotsEntered.begin(), SlotsEntered.end(), index) == SlotsEntered.end())
                SlotsEntered.push_back(index);
            break;
        case ItemSlot::DroppableContainerState::ObjectInside:
            if (curSlot.Get() != slot) SetCurSlot(slot, index);
            break;
        case ItemSlot::DroppableContainerState::None:
            std::erase(SlotsEntered, index);
            // Leaving a slot clears the selection only while this grid's own drag icon is active.
            // Otherwise the slot is dropped from SlotsEntered but stays current.
            if (DragItem && DragItem->gameObject()->activeSelf()) {
                if (curSlot.Get() == slot) {
                    curSlot = nullptr;
                    OnSlotDeselect.Invoke();
                }
                slot->Deselect();
            }
            break;
    }
}

void ItemCategory::Update() {
    ItemSlot* current = curSlot.Get();
    engine::Transform* icon = dragPart.Get();
    if (!current || !icon) return;
    const engine::Vector3 at = icon->position();
    // Squared distances sort the same way as real ones and need no square root.
    const float currentDistance = (current->transform()->position() - at).SqrMagnitude();
    for (int index : SlotsEntered) {
        if (index < 0 || index >= static_cast<int>(slots.size())) continue;
        ItemSlot* entered = slots[static_cast<std::size_t>(index)].Get();
        if (!entered || entered == current) continue;
        // The test is strict, so a tie keeps the current slot. The first nearer slot wins, not the
        // nearest: with the current slot 5 away and entered slots 4 and 2 away, 16 < 25 picks the
        // first, and 4 < 16 picks the second on the next frame.
        if ((entered->transform()->position() - at).SqrMagnitude() < currentDistance) {
            SetCurSlot(entered, index);
            return;
        }
    }
}

void ItemCategory::DragStarted(engine::PointerEventData& data, int index) {
    if (DragItem) {
        ItemSlot* slot = slots[static_cast<std::size_t>(index)].Get();
        // The icon takes its item before the event goes out, because ItemManager empties the
        // dragged slot in response.
        DragItem->UpdateItem(slot ? slot->CurItem : nullptr);
        DragItem->BeginDrag(data);
    }
    OnDragStarted.Invoke(index);
}

void ItemCategory::Dragging(engine::PointerEventData& data) {
    if (DragItem) DragItem->Drag(data);
}

void ItemCategory::DragEnded() {
    // Listeners run before the icon ends its drag, so they still find it in its dragging state.
    OnDragEnded.Invoke();
    if (DragItem) {
        engine::PointerEventData none;
        DragItem->EndDrag(none);
    }
}

}  // namespace Quorvale::Equipment

#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/ui/PointerEventData.h"
#include "game/items/equipment/ItemData.h"
#include "game/items/equipment/fitting/DragPart.h"
#include "game/items/equipment/fitting/ItemSlot.h"

namespace engine {
class Transform;
}

namespace Quorvale::Equipment {

// The grid of one equipment category's slots (the equipped cannons, sails or hull). It makes
// its slots once, keeps one current slot, forwards clicks and drags out of its slots, and while
// the drag icon is over its slots makes the one under it current: the first entered, then any
// entered slot nearer to the icon (checked every frame).
class ItemCategory : public engine::Behaviour {
public:
    using SelectEvent = engine::Event<int>;
    using ItemList = std::vector<std::shared_ptr<ItemData>>;

    engine::Template Prefab;  // the slot template (an ItemSlot)
    engine::Ref<engine::Transform> Container;
    engine::Ref<DragPart> DragItem;  // the icon of drags out of this grid
    SelectEvent OnSlotSelect;
    engine::Event<> OnSlotDeselect;
    engine::Event<int> OnDragStarted;
    engine::Event<> OnDragEnded;
    std::vector<engine::Ref<ItemSlot>> slots;  // empty before Initialize
    engine::Ref<ItemSlot> curSlot;
    engine::Ref<engine::Transform> dragPart;  // the icon whose distance picks the current slot
    std::vector<int> SlotsEntered;            // in entering order, no duplicates

    bool Initialized() const { return initialized_; }

    // Makes `amount` slots showing items[0..amount).
    virtual void Initialize(int amount, const ItemList& items, engine::Transform* dragIcon);
    virtual void SetCompatible(bool state, const std::shared_ptr<ItemData>& item);
    virtual void SetComparison(bool state, const std::shared_ptr<ItemData>& item);
    virtual std::shared_ptr<ItemList> SetSlotAmount(int amount) { return nullptr; }
    virtual void PreviewSlotAmount(int amount) {}
    virtual void ResetSlotPreview() {}

    // Slot i shows items[i]; nothing before Initialize.
    void Refresh(const ItemList& items);
    void UpdateItems(const ItemList& items);
    void UpdateSlot(int index, const std::shared_ptr<ItemData>& item);
    // Makes the slot current and selected, without an event.
    void SelectSlot(int index);
    // Deselects the current slot, which stays current.
    void DeselectSlot(int index);
    // Deselects and forgets the current slot, without an event.
    void ResetSelection();
    void ForceQuitDragging(int index);
    ItemSlot* CurSlot() const { return curSlot.Get(); }

protected:
    void Update() override;

private:
    void SelectionChanged(int index);
    void DroppableChanged(int index, ItemSlot::DroppableContainerState state);
    void SetCurSlot(ItemSlot* slot, int index);
    void DragStarted(engine::PointerEventData& data, int index);
    void Dragging(engine::PointerEventData& data);
    void DragEnded();
    int IndexOf(const ItemSlot* slot) const;

    bool initialized_ = false;
};

}  // namespace Quorvale::Equipment

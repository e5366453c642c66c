#pragma once

#include <memory>
#include <vector>

#include "engine/core/CloneMap.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEventData.h"
#include "game/items/equipment/ItemData.h"
#include "game/items/equipment/fitting/DragPart.h"
#include "game/presentation/text/ExternalInputScrollRect.h"
#include "game/presentation/text/MenuPart.h"
#include "game/presentation/text/PooledScrollRect.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Quorvale::Equipment {

using ItemRef = std::shared_ptr<ItemData>;

// One element of the part scroll: the item's icon, rarity border and level badge. A release
// without drag toggles the selection through the list (unless the back key ended the press);
// a press that moves far enough becomes a drag, handed to the list. The element takes the
// event system's drag itself, so the press lasts until the finger lifts.
class PartScrollItem : public UI::MenuPart<ItemRef>,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler,
                       public engine::IEndDragHandler {
public:
    static constexpr float kDragThreshold = 20.0f;  // summed squared movement, pixels²
    static constexpr int kEscapePriority = 14;

    engine::Ref<engine::Image> Icon;
    engine::Ref<engine::Image> RarityBorder;  // optional
    engine::Ref<engine::GameObject> LevelContainer;
    engine::Ref<engine::Text> Level;
    bool pointerDown = false;
    bool escapeCanceled = false;
    bool dragging = false;
    float dragValue = 0.0f;

    void SetPart(ItemRef item) override;
    void SetPart(ItemRef item, const std::vector<ItemRef>& all, int placement) override;
    void RefreshLabels() override;
    virtual void SetDraggedPosition(engine::PointerEventData& data);

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnBeginDrag(engine::PointerEventData&) override {}
    void OnDrag(engine::PointerEventData&) override {}
    void OnEndDrag(engine::PointerEventData&) override {}

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

private:
    engine::Routine DragRoutine(std::shared_ptr<engine::PointerEventData> data);
    void Release(engine::PointerEventData* data);

    std::shared_ptr<engine::PointerEventData> held_;
};

// The inventory list of the equipment screens: the items of the shown category that are not
// equipped, highest value first. A drag along the list scrolls it; once the drag has moved
// upward by more than 35 (moves of more than 3 only), the item is picked up with the drag icon.
class PartScroll : public UI::PooledScrollRect<ItemRef, PartScrollItem> {
public:
    enum class DragState : int { None = 0, ScrollRect = 1, Item = 2 };

    static constexpr float kUpwardStep = 3.0f;
    static constexpr float kPickUp = 35.0f;

    engine::Template Prefab;  // the element template, a PartScrollItem
    engine::Ref<DragPart> DragItem;
    engine::Ref<UI::ExternalInputScrollRect> _customScrollRect;
    DragState dragState = DragState::None;
    ItemRef curItem;
    float itemDrag = 0.0f;
    engine::Event<ItemRef> OnDragStarted;
    engine::Event<> OnDragEnded;

    void Initialize() override;
    void SortElements() override;
    // Shows the items and lays the new elements out at once, so a press in the next frame
    // finds each element in its place.
    void UpdateElements(std::shared_ptr<std::vector<ItemRef>> items) override;
    void OnRefresh() override {}
    void OnNewElement(PartScrollItem* element) override;

    void BeginDrag(PartScrollItem* element, engine::PointerEventData& data);
    void Drag(engine::PointerEventData& data);
    void EndDrag(engine::PointerEventData& data);

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

private:
    bool ownInitialized_ = false;
};

}  // namespace Quorvale::Equipment

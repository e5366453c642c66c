/*
 * Sorts out what a press on a list element means: toggling the selection, scrolling the list or
 * picking up the item. The element measures movement in a per-frame routine and hands a drag to
 * its list through the callbacks set in `OnNewElement`. The list first feeds the drag to the
 * scroll rect and, after enough upward movement, to the drag icon. `dragState` records which of
 * the two receives it, and the element's `Release` ends both the press and the drag.
 */
#include "game/items/equipment/fitting/PartScroll.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/items/equipment/RarityColors.h"
#include "game/presentation/menus/EscapeHandler.h"

namespace Quorvale::Equipment {

void PartScrollItem::RemapReferences(const engine::CloneMap& map) {
    Icon = map.Remap(Icon);
    RarityBorder = map.Remap(RarityBorder);
    LevelContainer = map.Remap(LevelContainer);
    Level = map.Remap(Level);
}

void PartScrollItem::SetPart(ItemRef item) {
    UI::MenuPart<ItemRef>::SetPart(std::move(item));
}

// An element looks the same whatever its neighbours or place, so both are dropped.
void PartScrollItem::SetPart(ItemRef item, const std::vector<ItemRef>& /*all*/, int /*placement*/) {
    SetPart(std::move(item));
}

void PartScrollItem::RefreshLabels() {
    const ItemRef& item = curPart;
    if (item && item->Icon && Icon) Icon->SetSprite(item->Icon->Sprite());
    // Without an item the badge and border stay as they are, since level and rarity are read from
    // it.
    if (!item) return;
    if (LevelContainer) LevelContainer->SetActive(item->Level >= 1);
    if (Level) Level->SetText(std::to_string(item->Level));
    if (RarityBorder) {
        engine::Color colour;
        if (RarityColors::For(item->Rarity, colour)) RarityBorder->SetColor(colour);
    }
}

void PartScrollItem::OnPointerDown(engine::PointerEventData& data) {
    UI::MenuPart<ItemRef>::OnPointerDown(data);
    pointerDown = true;
    // A back key during a drag leaves this flag set, because `Release` then takes the drag branch.
    // Without the reset, the next plain tap would count as cancelled and select nothing.
    escapeCanceled = false;
    SetDraggedPosition(data);
    if (auto* keys = EscapeHandler::Instance()) {
        const engine::Ref<PartScrollItem> self(this);
        keys->Register(
            kEscapePriority,
            [self] {
                if (PartScrollItem* element = self.Get()) {
                    // Must precede `Release`, which reads it to tell a cancelled press from a tap.
                    element->escapeCanceled = true;
                    element->Release(element->held_.get());
                }
            },
            this);
    }
}

void PartScrollItem::SetDraggedPosition(engine::PointerEventData& data) {
    held_ = data.weak_from_this().lock();
    if (!held_) held_ = std::make_shared<engine::PointerEventData>(data);
    // Replaces the routine of an earlier press, so that movement is summed once per frame.
    StopCoroutine("PartScrollItemDrag");
    StartCoroutine("PartScrollItemDrag", DragRoutine(held_));
}

engine::Routine PartScrollItem::DragRoutine(std::shared_ptr<engine::PointerEventData> data) {
    while (pointerDown) {
        if (!dragging) {
            dragValue += data->delta.SqrMagnitude();
            // There is no time condition here, unlike in `ItemSlot`: a single step of (4, 3) adds
            // 25 and already starts the drag.
            if (dragValue > kDragThreshold) {
                dragging = true;
                // The element stays non-interactable for the length of the drag; `Release` turns
                // it back on.
                SetInteractableValue(false);
                if (onDragStarted) onDragStarted(this, *data);
            }
        }
        if (dragging && onDragging) onDragging(*data);
        co_await engine::WaitForEndOfFrame();
    }
    dragging = false;
    dragValue = 0.0f;
}

void PartScrollItem::OnPointerUp(engine::PointerEventData& data) {
    Release(&data);
}

void PartScrollItem::Release(engine::PointerEventData* data) {
    if (data) UI::MenuPart<ItemRef>::OnPointerUp(*data);
    // A press the back key already ended: the finger's lift changes nothing.
    if (!pointerDown) return;
    if (dragging) {
        dragging = false;
        // The callback takes a reference, so it is skipped when there is no event to pass.
        if (onDragEnded && data) onDragEnded(*data);
    } else if (escapeCanceled) {
        escapeCanceled = false;
    } else {
        Select();  // the list toggles: a selected element is deselected, another selected
    }
    SetInteractableValue(true);
    pointerDown = false;
    if (auto* keys = EscapeHandler::UnSafeInstance()) keys->UnRegister(kEscapePriority, this, true);
}

void PartScroll::Initialize() {
    // Runs once: a repeated call would hide the drag icon again, even in the middle of a drag.
    if (ownInitialized_) return;
    UI::PooledScrollRect<ItemRef, PartScrollItem>::Initialize();
    Template = Prefab;
    if (DragItem) DragItem->gameObject()->SetActive(false);
    ownInitialized_ = true;
}

void PartScroll::SortElements() {
    std::sort(_scrollListData->begin(), _scrollListData->end(),
              [](const ItemRef& a, const ItemRef& b) {
                  // A null entry counts as 0, so values 5, null and 9 become 9, 5, null. The
                  // comparison must stay strict, as `std::sort` requires; the order of equal
                  // values is not fixed.
                  return (a ? a->GetValue() : 0) > (b ? b->GetValue() : 0);
              });
}

void PartScroll::UpdateElements(std::shared_ptr<std::vector<ItemRef>> items) {
    UI::PooledScrollRect<ItemRef, PartScrollItem>::UpdateElements(std::move(items));
    if (engine::ScrollRect* view = _scrollRect(); view && view->content())
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(view->content());
}

void PartScroll::OnNewElement(PartScrollItem* element) {
    const engine::Ref<PartScroll> self(this);
    element->SetDragCallbacks(
        [self](UI::MenuPart<ItemRef>* e, engine::PointerEventData& data) {
            // `e` is the `this` that the element's own routine passed in, a `PartScrollItem`, so
            // the static cast holds.
            if (PartScroll* list = self.Get())
                list->BeginDrag(static_cast<PartScrollItem*>(e), data);
        },
        [self](engine::PointerEventData& data) {
            if (PartScroll* list = self.Get()) list->EndDrag(data);
        },
        [self](engine::PointerEventData& data) {
            if (PartScroll* list = self.Get()) list->Drag(data);
        });
}

void PartScroll::BeginDrag(PartScrollItem* element, engine::PointerEventData& data) {
    // Upward movement left from an earlier drag must not count towards this pick-up.
    itemDrag = 0.0f;
    curItem = element ? element->CurPart() : nullptr;
    dragState = DragState::ScrollRect;
    if (_customScrollRect) _customScrollRect->BeginDrag(data);
}

void PartScroll::Drag(engine::PointerEventData& data) {
    // Once picked up, the item keeps the drag until release; moving back down does not return to
    // scrolling.
    if (dragState != DragState::ScrollRect) {
        if (DragItem) DragItem->Drag(data);
        return;
    }
    // Small and downward steps add nothing but do not subtract either. Upward steps of 20, 2 and
    // 16 sum to 36, so the third one passes 35 and picks the item up.
    if (data.delta.y > kUpwardStep) itemDrag += data.delta.y;
    if (itemDrag > kPickUp) {
        if (DragItem) {
            // The icon gets its item before its drag begins, so it does not start out with the
            // previous one.
            DragItem->UpdateItem(curItem);
            DragItem->BeginDrag(data);
        }
        OnDragStarted.Invoke(curItem);
        dragState = DragState::Item;
    } else if (_customScrollRect) {
        _customScrollRect->Drag(data);
    }
}

void PartScroll::EndDrag(engine::PointerEventData& data) {
    if (dragState == DragState::ScrollRect && _customScrollRect) _customScrollRect->EndDrag(data);
    // Raised after a drag that merely scrolled too, so listeners can receive it without an earlier
    // `OnDragStarted`. The drag icon is ended afterwards, so they run before its drag closes.
    OnDragEnded.Invoke();
    if (DragItem) DragItem->EndDrag(data);
}

}  // namespace Quorvale::Equipment

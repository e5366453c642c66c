/*
 * Shows an item on a slot and turns pointer events and 2D triggers into selection, drag and drop
 * notifications. A press starts a per-frame routine that sums movement until it counts as a drag;
 * `pointerDown` keeps that routine alive, and clearing it lets the routine finish. Pointer-up and
 * the back key both end the press through `Release`. The trigger callbacks separately move the
 * drop state between none, entered and inside, and only while the slot is compatible.
 */
#include "game/items/equipment/fitting/ItemSlot.h"

#include <string>
#include <utility>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/items/equipment/RarityColors.h"
#include "game/presentation/menus/EscapeHandler.h"

namespace Quorvale::Equipment {

namespace {

// `UpdateItem` and `OnPointerDown` share this test, so an item whose icon yields no sprite is
// shown as empty and cannot be dragged either.
bool HasIcon(const std::shared_ptr<ItemData>& item) {
    return item && item->Icon && item->Icon->Sprite();
}

}  // namespace

void ItemSlot::RemapReferences(const engine::CloneMap& map) {
    UI::UIButton::RemapReferences(map);
    Selection = map.Remap(Selection);
    Incompatible = map.Remap(Incompatible);
    Icon = map.Remap(Icon);
    Glow = map.Remap(Glow);
    EmptyIcon = map.Remap(EmptyIcon);
    LevelContainer = map.Remap(LevelContainer);
    Level = map.Remap(Level);
    // The drop object belongs to a running drag, not to the layout, so a clone starts without one.
    target = nullptr;
}

void ItemSlot::Awake() {
    UI::UIButton::Awake();
    if (Selection) Selection->SetActive(false);
    // `Reset` puts this sprite back, so it has to be read before the first `UpdateItem` replaces
    // it. A sprite assigned beforehand is kept.
    if (!defaultSprite && Icon) defaultSprite = Icon->sprite();
}

void ItemSlot::UpdateItem(const std::shared_ptr<ItemData>& item) {
    if (!HasIcon(item)) {
        Reset();
        return;
    }
    if (Icon) Icon->SetSprite(item->Icon->Sprite());
    CurItem = item;
    if (LevelContainer) {
        // Level 0 hides the badge; level 1 is the first one shown.
        LevelContainer->SetActive(item->Level >= 1);
        if (Level) Level->SetText(std::to_string(item->Level));
    }
    if (Glow) {
        engine::Color colour;
        if (RarityColors::For(item->Rarity, colour)) Glow->SetColor(colour);
        Glow->gameObject()->SetActive(true);
    }
    if (EmptyIcon) EmptyIcon->SetActive(false);
}

void ItemSlot::Reset() {
    if (Icon) Icon->SetSprite(defaultSprite);
    if (Glow) Glow->gameObject()->SetActive(false);
    if (EmptyIcon) EmptyIcon->SetActive(true);
    CurItem = nullptr;
    if (LevelContainer) LevelContainer->SetActive(false);
}

void ItemSlot::Select() {
    SetSelected(true);
    if (Selection) Selection->SetActive(true);
}

void ItemSlot::Deselect() {
    SetSelected(false);
    if (Selection) Selection->SetActive(false);
}

void ItemSlot::SetCompatible(bool compatible, const std::shared_ptr<ItemData>& /*item*/) {
    // An unfinished fade is stopped first, or two tweens would drive the overlay's alpha at once.
    tween.Kill();
    isCompatible = compatible;
    if (engine::Image* overlay = Incompatible.Get()) {
        tween = engine::tween::Fade(overlay, compatible ? 0.0f : kIncompatibleAlpha, kFadeSeconds)
                    .SetUpdate(true);
    }
}

engine::Vector3 ItemSlot::Position() {
    // Zero stands for "not read yet". A slot that really lies at the origin just reads its
    // position again on each call.
    if (position_ == engine::Vector3::Zero()) position_ = transform()->position();
    return position_;
}

bool ItemSlot::BoundsContains(engine::Vector3 point) {
    const engine::Vector3 p = Position();
    // The borders are outside and z is ignored: with the slot at x = 100 and an extent of 25, 76
    // is inside while 75 and 125 are not.
    return p.x - extent < point.x && point.x < p.x + extent && p.y - extent < point.y &&
           point.y < p.y + extent;
}

void ItemSlot::OnPointerDown(engine::PointerEventData& data) {
    UI::UIButton::OnPointerDown(data);
    if (!HasIcon(CurItem)) return;  // an empty slot cannot be dragged
    dragValue = 0.0f;
    // Set before the routine starts, because its loop ends as soon as it finds the flag false.
    pointerDown = true;
    startTime = engine::Time::time();
    SetDraggedPosition(data);
    if (auto* keys = EscapeHandler::Instance()) {
        const engine::Ref<ItemSlot> self(this);
        keys->Register(
            kEscapePriority,
            [self] {
                // Passing the held event lets the base button receive its pointer-up although the
                // finger has not lifted.
                if (ItemSlot* slot = self.Get()) slot->Release(slot->held_.get());
            },
            this);
    }
}

void ItemSlot::SetDraggedPosition(engine::PointerEventData& data) {
    // The event system keeps the press's data current while the pointer moves: hold it.
    held_ = data.weak_from_this().lock();
    // Data not owned by a `shared_ptr` locks to null; a copy then outlives this call.
    if (!held_) held_ = std::make_shared<engine::PointerEventData>(data);
    // Only one routine may run per slot, or the movement of a frame would be added to `dragValue`
    // twice.
    StopCoroutine("ItemSlotDrag");
    StartCoroutine("ItemSlotDrag", DragRoutine(held_));
}

engine::Routine ItemSlot::DragRoutine(std::shared_ptr<engine::PointerEventData> data) {
    while (pointerDown) {
        if (!dragging) {
            dragValue += data->delta.SqrMagnitude();
            // Both conditions must hold, but movement made during the delay still counts. Steps of
            // (4, 3) add 25 each: one gives 25, two give 50 and pass 30, yet the drag waits until
            // 0.2 s are over.
            if (dragValue > kDragThreshold && engine::Time::time() - startTime > kDragDelay) {
                dragging = true;
                if (OnDragStarted) OnDragStarted(*data);
            }
        }
        if (dragging && OnDragging) OnDragging(*data);
        co_await engine::WaitForEndOfFrame();
    }
    // `OnPointerClick` clears only `pointerDown`, so the routine clears the drag flag itself when
    // it leaves the loop.
    dragging = false;
    dragValue = 0.0f;
}

void ItemSlot::OnPointerUp(engine::PointerEventData& data) {
    Release(&data);
}

void ItemSlot::Release(engine::PointerEventData* data) {
    // Null data skips only the base button's pointer-up; the rest of the press is still wound up.
    if (data) UI::UIButton::OnPointerUp(*data);
    if (dragging) {
        dragging = false;  // a later release of the same press raises nothing more
        if (OnDragEnded) OnDragEnded();
    }
    dragValue = 0.0f;
    pointerDown = false;
    if (auto* keys = EscapeHandler::UnSafeInstance()) keys->UnRegister(kEscapePriority, this, true);
}

void ItemSlot::OnPointerClick(engine::PointerEventData& data) {
    UI::UIButton::OnPointerClick(data);
    dragValue = 0.0f;
    pointerDown = false;
    // Read after the base call, which flips the flag of a toggle button, so the mark matches the
    // new selection.
    if (Selection) Selection->SetActive(Selected());
    if (OnSelectionChanged) OnSelectionChanged();
}

void ItemSlot::ForceQuitDragging() {
    if (held_) UI::UIButton::OnPointerUp(*held_);
    // A stopped routine does not reach its own cleanup, so the flags are reset by hand below.
    StopCoroutine("ItemSlotDrag");
    pointerDown = false;
    dragging = false;
    dragValue = 0.0f;
    if (auto* keys = EscapeHandler::UnSafeInstance()) keys->UnRegister(kEscapePriority, this, true);
}

void ItemSlot::ChangeState(DroppableContainerState next) {
    // Stored before the callback, so a listener that reads `state` sees the new value.
    state = next;
    if (OnDroppableStateChanged) OnDroppableStateChanged(next);
}

void ItemSlot::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!isCompatible) return;
    target = other.transform();
    // Entering reports `ObjectEntered` even if the icon is already within the square; the next
    // stay event then moves on to `ObjectInside`.
    ChangeState(DroppableContainerState::ObjectEntered);
}

void ItemSlot::OnTriggerStay2D(engine::Collider2D& /*other*/) {
    if (!isCompatible || !target) return;
    const bool inside = BoundsContains(target->position());
    // Only a crossing of the square's border raises a change, so listeners are not called again
    // while the icon rests on one side.
    if (state == DroppableContainerState::ObjectInside && !inside) {
        ChangeState(DroppableContainerState::ObjectEntered);
    } else if (state == DroppableContainerState::ObjectEntered && inside) {
        ChangeState(DroppableContainerState::ObjectInside);
    }
}

void ItemSlot::OnTriggerExit2D(engine::Collider2D& /*other*/) {
    if (!isCompatible) return;
    target = nullptr;
    ChangeState(DroppableContainerState::None);
}

}  // namespace Quorvale::Equipment

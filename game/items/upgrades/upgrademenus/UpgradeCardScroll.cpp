/*
 * Handles the strip of upgrade cards, telling a tap from a scroll and a scroll from pulling a card
 * out. A card follows its pointer each frame and reports the drag's start, moves and end to the
 * strip through callbacks. The strip begins by scrolling and switches to dragging the card once
 * enough movement along positive y has built up. A press that never becomes a drag selects or
 * deselects the card.
 */
#include "game/items/upgrades/upgrademenus/UpgradeCardScroll.h"

#include <string>

#include "game/presentation/menus/EscapeHandler.h"

namespace Quorvale::Prototyping {

// ---- the card ----

void UpgradeCardScrollItem::SetPart(const UpgradeMaterial& card) {
    card_ = card;
    hasCard_ = true;
    RefreshLabels();
}

// Only stores the card; the labels change at the next RefreshLabels.
void UpgradeCardScrollItem::SetPart(const UpgradeMaterial& card,
                                    const std::vector<UpgradeMaterial>& /*data*/, int /*index*/) {
    card_ = card;
    hasCard_ = true;
}

void UpgradeCardScrollItem::RefreshLabels() {
    if (!hasCard_) return;
    // Tiers below 1 have no badge, so the container is hidden instead of showing "+0".
    if (card_.Tier < 1) {
        if (auto* container = LevelContainer.Get()) container->SetActive(false);
        return;
    }
    if (auto* container = LevelContainer.Get()) container->SetActive(true);
    if (auto* level = Level.Get()) level->SetText("+" + std::to_string(card_.Tier));
}

void UpgradeCardScrollItem::SetCallback(Callback onSelected, Callback onDeselected) {
    onSelected_ = std::move(onSelected);
    onDeselected_ = std::move(onDeselected);
}

// An index outside the data keeps the card shown before.
void UpgradeCardScrollItem::Setup(int index, const std::vector<UpgradeMaterial>& data) {
    index_ = index;
    if (index >= 0 && index < static_cast<int>(data.size()))
        SetPart(data[static_cast<std::size_t>(index)]);
}

void UpgradeCardScrollItem::Select() {
    if (onSelected_) onSelected_(this);
}

void UpgradeCardScrollItem::OnPointerDown(engine::PointerEventData& data) {
    UIButton::OnPointerDown(data);
    pointerDown = true;
    // Held weakly, so the card does not keep the event data alive; if it goes away, LateUpdate
    // drops the drag state.
    pointer_ = data.weak_from_this();
    last_ = data.position;
    EscapeHandler::Instance()->Register(
        BackKeyPriority,
        [this] {
            // Set before Release, so that a press which has not become a drag ends without
            // selecting anything.
            escapeCanceled = true;
            if (auto pointer = pointer_.lock()) Release(*pointer);
        },
        this);
}

void UpgradeCardScrollItem::LateUpdate() {
    const auto pointer = pointer_.lock();
    if (!pointerDown || !pointer) {
        dragging = false;
        dragValue = 0.0f;
        return;
    }
    const engine::Vector2 moved = pointer->position - last_;
    last_ = pointer->position;
    if (!dragging) {
        // Adds up the squared movement of each frame, not the distance from the start. A single
        // step of (4, 3) adds 25 and starts the drag at once, while steps of (3, 0) add 9 each and
        // need three frames. Moving back does not lower the sum.
        dragValue += moved.x * moved.x + moved.y * moved.y;
        if (dragValue > 20.0f) {
            dragging = true;
            // Off for the length of the drag; Release turns it on again.
            SetInteractableValue(false);
            if (onDragStarted) onDragStarted(this, *pointer);
        }
    } else if (onDragging) {
        onDragging(this, *pointer);
    }
}

void UpgradeCardScrollItem::OnPointerUp(engine::PointerEventData& data) {
    UIButton::OnPointerUp(data);
    Release(data);
}

// Reached from both the pointer release and the escape key. Whichever comes first clears
// pointerDown, so the other returns at once and the press is settled only once.
void UpgradeCardScrollItem::Release(engine::PointerEventData& data) {
    if (!pointerDown) return;
    if (dragging) {
        if (onDragEnded) onDragEnded(this, data);
    } else if (escapeCanceled) {
        escapeCanceled = false;
    } else if (selected_) {
        if (onDeselected_) onDeselected_(this);
    } else {
        Select();
    }
    SetInteractableValue(true);
    pointerDown = false;
    pointer_.reset();
    dragging = false;
    dragValue = 0.0f;
    EscapeHandler::Instance()->UnRegister(BackKeyPriority, this, true);
}

// Unregisters the escape handler, whose callback captures this card, and forgets the press without
// calling select or drag callbacks.
void UpgradeCardScrollItem::OnDisable() {
    if (pointerDown) EscapeHandler::Instance()->UnRegister(BackKeyPriority, this, true);
    pointerDown = false;
    pointer_.reset();
    dragging = false;
    dragValue = 0.0f;
}

// ---- the strip ----

void UpgradeCardScroll::OnSelected(UpgradeCardScrollItem* element) {
    // Read before the base call, which may change the current element. Choosing the current card
    // again is left to the base and does not raise OnCardSelected.
    const bool deselecting = CurrentElement() == element;
    if (CurrentElement() && !deselecting) CurrentElement()->MarkSelected(false);
    PooledScrollRect::OnSelected(element);
    if (deselecting) return;
    element->MarkSelected(true);
    if (OnCardSelected) OnCardSelected(element->CurPart());
}

void UpgradeCardScroll::OnDeselected(UpgradeCardScrollItem* element) {
    PooledScrollRect::OnDeselected(element);
    element->MarkSelected(false);
}

// Connects a card to this strip; the callbacks capture the strip, so it must outlive their use.
void UpgradeCardScroll::OnNewElement(UpgradeCardScrollItem* element) {
    element->onDragStarted = [this](UpgradeCardScrollItem* e, engine::PointerEventData& p) {
        BeginDrag(e, p);
    };
    element->onDragEnded = [this](UpgradeCardScrollItem*, engine::PointerEventData& p) {
        EndDrag(p);
    };
    element->onDragging = [this](UpgradeCardScrollItem*, engine::PointerEventData& p) { Drag(p); };
}

void UpgradeCardScroll::BeginDrag(UpgradeCardScrollItem* element,
                                  engine::PointerEventData& pointer) {
    itemDrag = 0.0f;
    scrollDrag = 0.0f;
    // Copies the card's part now, so the drag keeps its content even if the element is given
    // another card meanwhile.
    curItem = element ? element->CurPart() : UpgradeMaterial{};
    dragState = DragState::ScrollRect;
    if (auto* view = ScrollView.Get()) view->BeginDrag(pointer);
}

void UpgradeCardScroll::Drag(engine::PointerEventData& pointer) {
    if (dragState != DragState::ScrollRect) return;
    // Only steps above 3 along positive y count, and nothing is subtracted. Steps of 10, 2, 15 and
    // 12 bring the sum to 10, 10, 25 and 37; the last passes 35 and turns the scroll into a card
    // drag.
    if (pointer.delta.y > 3.0f) itemDrag += pointer.delta.y;
    if (itemDrag <= 35.0f) {
        if (auto* view = ScrollView.Get()) view->Drag(pointer);
        return;
    }
    if (OnDragStarted) OnDragStarted(curItem);
    // Later Drag calls return at the top, so OnDragStarted is raised once per drag.
    dragState = DragState::Item;
}

void UpgradeCardScroll::EndDrag(engine::PointerEventData& pointer) {
    if (dragState == DragState::ScrollRect) {
        if (auto* view = ScrollView.Get()) view->EndDrag(pointer);
    }
    // Raised after plain scrolls too, so a listener must accept an end without a preceding
    // OnDragStarted.
    if (OnDragEnded) OnDragEnded();
}

}  // namespace Quorvale::Prototyping

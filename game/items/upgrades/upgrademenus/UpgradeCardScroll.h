#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "game/items/upgrades/UpgradeMaterial.h"
#include "game/presentation/text/ExternalInputScrollRect.h"
#include "game/presentation/text/PooledScrollRect.h"
#include "game/presentation/text/PooledScrollRectElement.h"

namespace Quorvale::Prototyping {

// One material card of the strip, on the game's button. A press starts a watcher that, at the
// end of each frame while the pointer is down, adds up the squared movement; past 20 the card
// becomes a drag (the button goes non-interactable and the drag callbacks run every frame).
// Releasing a drag ends it; releasing a tap selects the card, or deselects it when selected. The
// back key during a press cancels the tap. The card takes the event system's drag itself (and
// hands it to the strip), so the strip's view never ends its press.
class UpgradeCardScrollItem : public Quorvale::UI::PooledScrollRectElement<UpgradeMaterial>,
                              public engine::IBeginDragHandler,
                              public engine::IDragHandler,
                              public engine::IEndDragHandler {
public:
    using DragCallback = std::function<void(UpgradeCardScrollItem*, engine::PointerEventData&)>;
    // The back key's priority while a card is pressed.
    static constexpr int BackKeyPriority = 14;

    engine::Ref<engine::GameObject> LevelContainer;
    engine::Ref<engine::Text> Level;
    bool pointerDown = false;
    bool escapeCanceled = false;
    bool dragging = false;
    float dragValue = 0.0f;  // squared pointer movement while pressed

    // The drag start, every frame of the drag, and its end.
    DragCallback onDragStarted, onDragging, onDragEnded;

    void SetPart(const UpgradeMaterial& card);
    void SetPart(const UpgradeMaterial& card, const std::vector<UpgradeMaterial>& data, int index);
    // No card: nothing; tier below 1: no label; otherwise "+tier".
    void RefreshLabels();
    void Select();
    void Deselect() override {}
    bool IsSelected() const { return selected_; }

    void SetCallback(Callback onSelected, Callback onDeselected) override;
    void Setup(int index, const std::vector<UpgradeMaterial>& data) override;
    int GetIndex() const override { return index_; }
    UpgradeMaterial CurPart() const override { return card_; }
    void SetCurPart(UpgradeMaterial value) override { card_ = value; }

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnBeginDrag(engine::PointerEventData&) override {}
    void OnDrag(engine::PointerEventData&) override {}
    void OnEndDrag(engine::PointerEventData&) override {}
    // The list's selection state of this element.
    void MarkSelected(bool selected) { selected_ = selected; }

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    void Release(engine::PointerEventData& data);

    UpgradeMaterial card_;
    bool hasCard_ = false;
    int index_ = -1;
    bool selected_ = false;
    std::weak_ptr<engine::PointerEventData> pointer_;  // the pressing pointer, while down
    engine::Vector2 last_;
    Callback onSelected_, onDeselected_;
};

// A recycling strip of material cards. A tap selects a card (OnCardSelected); an upward pull of
// more than 35 units, counted only from events that move up by more than 3, takes the card out
// of the strip (OnDragStarted) and stops the strip scrolling for the rest of the gesture; any
// other drag scrolls the strip through its forwarded-drag scroll view.
class UpgradeCardScroll
    : public Quorvale::UI::PooledScrollRect<UpgradeMaterial, UpgradeCardScrollItem> {
public:
    enum class DragState { None = 0, ScrollRect = 1, Item = 2 };

    engine::Ref<Quorvale::UI::ExternalInputScrollRect> ScrollView;
    DragState dragState = DragState::None;
    UpgradeMaterial curItem;
    float itemDrag = 0.0f;
    float scrollDrag = 0.0f;

    std::function<void(UpgradeMaterial)> OnDragStarted;
    std::function<void()> OnDragEnded;
    std::function<void(UpgradeMaterial)> OnCardSelected;

    void BeginDrag(UpgradeCardScrollItem* element, engine::PointerEventData& pointer);
    void Drag(engine::PointerEventData& pointer);
    void EndDrag(engine::PointerEventData& pointer);

    void OnSelected(UpgradeCardScrollItem* element) override;
    void OnDeselected(UpgradeCardScrollItem* element) override;
    void OnNewElement(UpgradeCardScrollItem* element) override;
};

}  // namespace Quorvale::Prototyping

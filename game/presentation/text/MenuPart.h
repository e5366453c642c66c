#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/ui/PointerEventData.h"
#include "game/presentation/text/PooledScrollRectElement.h"

namespace Quorvale::UI {

// The ready-made list element: a button that shows one data item and remembers the data index
// at which it was selected, so that the highlight follows the data and not the recycled
// object. Concrete elements override SetPart(T) to draw their item and call Select() when
// tapped.
template <class T>
class MenuPart : public PooledScrollRectElement<T> {
public:
    using Base = PooledScrollRectElement<T>;
    using typename Base::Callback;

    T curPart{};
    bool isSelected = false;
    Callback onSelected;
    Callback onDeselected;
    std::function<void(MenuPart*, engine::PointerEventData&)> onDragStarted;
    std::function<void(engine::PointerEventData&)> onDragEnded;
    std::function<void(engine::PointerEventData&)> onDragging;
    int index = 0;
    int selectedIndex = -1;  // the data index at which it was selected; -1 = none

    void SetCallback(Callback selected, Callback deselected) override {
        onSelected = std::move(selected);
        onDeselected = std::move(deselected);
    }

    void Setup(int placement, const std::vector<T>& allData) override {
        if (placement < 0 || placement >= static_cast<int>(allData.size())) return;
        SetPart(allData[static_cast<std::size_t>(placement)], allData, placement);
        if (isSelected) selectedIndex = index;
        const bool wasSelected = isSelected;
        index = placement;
        if (!wasSelected && placement == selectedIndex) {
            LocalSelect();
        } else if (wasSelected && index != selectedIndex) {
            Deselect();
        }
    }

    int GetIndex() const override { return index; }

    void Deselect() override {
        isSelected = false;
        this->SetSelected(false);
    }

    T CurPart() const override { return curPart; }
    // The item is set through SetPart.
    void SetCurPart(T) override {}

    virtual void SetPart(T part) {
        curPart = std::move(part);
        RefreshLabels();
    }
    virtual void SetPart(T part, const std::vector<T>& /*all*/, int /*placement*/) {
        SetPart(std::move(part));
    }
    virtual void RefreshLabels() {}

    // The tap: asks the list to make this element current, or to drop it when it is.
    virtual void Select() {
        if (isSelected) {
            if (onDeselected) onDeselected(this);
            selectedIndex = -1;
        } else {
            if (onSelected) onSelected(this);
            LocalSelect();
            selectedIndex = index;
        }
    }

    bool IsSelected() const { return isSelected; }
    void LocalSelect() {
        isSelected = true;
        this->SetSelected(true);
    }
    void DoDeselect() {
        if (onDeselected) onDeselected(this);
        selectedIndex = -1;
    }
    void SetDragCallbacks(std::function<void(MenuPart*, engine::PointerEventData&)> start,
                          std::function<void(engine::PointerEventData&)> end,
                          std::function<void(engine::PointerEventData&)> dragging) {
        onDragStarted = std::move(start);
        onDragEnded = std::move(end);
        onDragging = std::move(dragging);
    }

protected:
    void OnDisable() override {
        Base::OnDisable();
        selectedIndex = -1;
    }
};

}  // namespace Quorvale::UI

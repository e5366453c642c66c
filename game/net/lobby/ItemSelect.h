/*
 * Moves an index through a row of items and tells a preview object which one to hide and which to
 * show. The two buttons call the stepping methods, which work out the next index and leave the
 * deselecting, storing and selecting to ShowItem. Awake has to run before any stepping, because it
 * takes the item count; a subclass supplies that count by overriding GetItemCount.
 */
#pragma once

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "game/net/lobby/IGarageItem.h"
#include "game/presentation/widgets/UIButton.h"

namespace Tindrel::Networking {

// The lobby's carousel: one item of GetItemCount() shown at a time through the preview `T` (an
// IGarageItem), next and previous wrapping around unless clamped. The count is taken when the
// component is created. With no items (a count of 0 or less) nothing is ever shown: next and
// previous do nothing.
template <class T>
class ItemSelect : public engine::Behaviour {
public:
    int _itemCount = 0;
    engine::Ref<T> PreviewItem;
    int _currentSelectedIndex = -1;
    int _currentItemIndex = -1;
    bool clampItemSelect = false;
    engine::Ref<Quorvale::UI::UIButton> NextButton, PreviousButton;
    engine::Ref<engine::Transform> FocusPoint;
    engine::Quaternion FocusPointRotation;
    engine::Vector3 FocusPointPosition;

    int CurrentItemIndex() const { return _currentItemIndex; }
    virtual void SetCurrentItemIndex(int index) {
        _currentItemIndex = index;
        // With 5 items an index of 9 shows item 4, and ShowItem then stores 4 as the current
        // index. With no items the index stays as given.
        if (_itemCount > 0) ShowItem(std::clamp(index, 0, _itemCount - 1));
    }

    virtual void ShowItem(int index) {
        T* preview = PreviewItem.Get();
        // -1 means no item has been shown yet, so there is nothing to deselect.
        if (preview && _currentItemIndex != -1) preview->OnDeselect(_currentItemIndex);
        _currentItemIndex = index;
        if (preview) preview->OnSelect(index);
    }
    virtual void SelectItem(int index) {
        // Unlike ShowItem this deselects nothing. The range check also refuses the initial -1.
        if (index < 0 || index >= _itemCount) return;
        if (T* preview = PreviewItem.Get()) preview->OnSelect(index);
        _currentSelectedIndex = index;
        _currentItemIndex = index;
    }
    virtual void ShowNextItem() {
        if (_itemCount <= 0) return;
        int index = _currentItemIndex + 1;
        if (clampItemSelect) {
            if (index >= _itemCount) return;
        } else {
            // With 3 items, stepping on from 2 gives 3 % 3 = 0. From the initial -1 the first step
            // gives 0.
            index %= _itemCount;
        }
        ShowItem(index);
    }
    virtual void ShowPreviousItem() {
        if (_itemCount <= 0) return;
        int index = _currentItemIndex - 1;
        if (clampItemSelect) {
            if (index < 0) return;
        } else if (index < 0) {
            // With 3 items, stepping back from 0 gives -1, which becomes 2.
            index = _itemCount - 1;
        }
        ShowItem(index);
    }
    virtual void ResetFocus() {
        if (engine::Transform* focus = FocusPoint.Get()) {
            focus->SetRotation(FocusPointRotation);
            focus->SetPosition(FocusPointPosition);
        }
    }
    virtual int GetItemCount() { return 0; }

    void RemapReferences(const engine::CloneMap& map) override {
        PreviewItem = map.Remap(PreviewItem);
        NextButton = map.Remap(NextButton);
        PreviousButton = map.Remap(PreviousButton);
        FocusPoint = map.Remap(FocusPoint);
    }

protected:
    void Awake() override {
        _itemCount = GetItemCount();
        if (engine::Transform* focus = FocusPoint.Get()) {
            // ResetFocus puts back the pose kept here, whatever has moved the focus point since.
            FocusPointRotation = focus->rotation();
            FocusPointPosition = focus->position();
        }
        if (auto* next = NextButton.Get())
            next->onClick.AddListener(this, [this] { ShowNextItem(); });
        if (auto* previous = PreviousButton.Get())
            previous->onClick.AddListener(this, [this] { ShowPreviousItem(); });
    }
    void OnDestroy() override {
        // The listeners capture this, so they must be gone from the buttons before the object is.
        if (auto* next = NextButton.Get())
            next->onClick.RemoveListener(static_cast<const void*>(this));
        if (auto* previous = PreviousButton.Get())
            previous->onClick.RemoveListener(static_cast<const void*>(this));
    }
    void OnEnable() override {
        // Selects the item last shown again when the component is re-enabled; before a first item
        // there is none, and SelectItem refuses the -1.
        _currentSelectedIndex = _currentItemIndex;
        SelectItem(_currentItemIndex);
    }
};

}  // namespace Tindrel::Networking

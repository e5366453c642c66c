/*
 * Shows a long list through a few reused element objects. UpdateElements takes the data, sorts it,
 * builds the elements and runs ScrollMoved once; after that the scroll view's change event drives
 * ScrollMoved. Each run turns the scroll position into the number of rows culled before the first
 * element, sizes the spacer to match and brings the elements to the data indices that follow. Init
 * must have measured the view before that number means anything, so both entry paths call it while
 * the visible count is still -1. Element callbacks lead to OnSelected and OnDeselected, which keep
 * the selection.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/core/Vector2.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/presentation/text/PooledScrollRectElement.h"

namespace Quorvale::UI {

// A scroll view over a long list of data that keeps only the element objects that fit into
// the visible area plus one. A spacer before the elements stands for the rows scrolled out of
// view; when one row scrolls out at one end its element is moved to the other end and shown
// the data index that comes into view, and a jump of several rows sets every element up again
// in order. The list also keeps single selection (current and previous element, the current
// item) and raises OnPartSelected / OnPartDeselected.
//
// Concrete lists derive with their item type T and element type Y (a
// PooledScrollRectElement<T>), sort their data in SortElements, hook new elements in
// OnNewElement and show new data with UpdateElements. The component sits on the scroll view's
// object; the content's layout group (vertical or horizontal, as the view scrolls) stacks the
// spacer and the elements, each ElementSize long.
template <class T, class Y>
class PooledScrollRect : public engine::Behaviour {
public:
    enum class RepurposeMethod { TopGoesToBottom = 0, BottomGoesToTop = 1 };

    bool CanDeselect = true;
    float ElementSize = 0.0f;   // layout units along the scroll axis
    engine::Template Template;  // the element template, one instance per visible row

    engine::Event<T> OnPartSelected;
    engine::Event<T> OnPartDeselected;

    int _totalNumElements() const { return static_cast<int>(_scrollListData->size()); }
    // Initializes on first need, so the scroll view can be reached before OnEnable has run.
    engine::ScrollRect* _scrollRect() {
        if (!sr) Initialize();
        return sr.Get();
    }
    void SetScrollRect(engine::ScrollRect* value) { sr = value; }
    const std::vector<Y*>& ActiveElements() const { return _activeElements; }
    Y* PreviousElement() const { return prevElement; }
    Y* CurrentElement() const { return curElement; }
    const T& CurrentPart() const { return curPart; }
    const std::shared_ptr<std::vector<T>>& Data() const { return _scrollListData; }
    engine::LayoutElement* Spacer() const { return _spacer.Get(); }
    float contentAreaSize() const {
        engine::RectTransform* content = sr ? sr->content() : nullptr;
        if (!content) return 0.0f;
        return Vertical() ? content->rect().height : content->rect().width;
    }

    virtual void Initialize() {
        // OnEnable comes here at each enable; the flag keeps it to one spacer and one listener.
        // The first run takes sr from this object and replaces one given earlier through
        // SetScrollRect.
        if (initialized) return;
        sr = this->template GetComponent<engine::ScrollRect>();
        if (!_spacer) SpawnSpacer();
        if (sr) sr->onValueChanged.AddListener(this, &PooledScrollRect::ScrollMoved);
        initialized = true;
    }

    // Raises no event, unlike OnDeselected, and also sets curPart back to a default T.
    virtual void ResetSelection() {
        if (prevElement) prevElement->Deselect();
        if (curElement) curElement->Deselect();
        curElement = nullptr;
        curPart = T{};
        prevElement = nullptr;
    }

    virtual void ScrollMoved(engine::Vector2 /*delta*/) {
        if (!sr) return;
        const int total = _totalNumElements();
        // The content gets the length of the whole list and not of the elements present, so the
        // scroll range covers all data: 100 rows of 50 units make 5000.
        if (engine::RectTransform* content = sr->content()) {
            content->SetSizeWithCurrentAnchors(Vertical() ? engine::RectTransform::Axis::Vertical
                                                          : engine::RectTransform::Axis::Horizontal,
                                               ElementSize * static_cast<float>(total));
        }
        if (numElementsVisibleInScrollArea == -1) Init();
        const int culled = CulledAbove();
        AdjustSpacer(ElementSize * static_cast<float>(culled));
        const int count = static_cast<int>(_activeElements.size());
        // A full set of elements gets one element moved, which is enough for a step of one row;
        // longer jumps are put right by the index check below. A list shorter than
        // requiredElementsInList has one element per row, so it enters here at each call and only
        // OnRefresh runs.
        if (count != requiredElementsInList || culled != _lastCulledAbove) {
            if (count == requiredElementsInList) {
                RepurposeElement(culled <= _lastCulledAbove ? RepurposeMethod::BottomGoesToTop
                                                            : RepurposeMethod::TopGoesToBottom,
                                 culled);
            } else if (total >= requiredElementsInList) {
                InitializeElements(requiredElementsInList, culled);
            }
            OnRefresh();
        }
        if (!_activeElements.empty()) {
            const int n = static_cast<int>(_activeElements.size());
            // Checking both ends is enough to find a wrong set. With 10 elements on rows 10 to 19,
            // a step to 11 moves one element to row 20 and both ends fit. A jump to 14 also moves
            // just one, the front shows 11, and all ten are set up again as 14 to 23.
            if (_activeElements.front()->GetIndex() != culled ||
                culled + n != _activeElements.back()->GetIndex() + 1) {
                for (int i = 0; i < n; ++i) {
                    _activeElements[static_cast<std::size_t>(i)]->Setup(culled + i,
                                                                        *_scrollListData);
                }
                OnRefresh();
            }
        }
        _lastCulledAbove = culled;
    }

    // Shows `newList` (kept, not copied): sorts it, rebuilds the elements, scrolls and drops
    // the selection.
    virtual void UpdateElements(std::shared_ptr<std::vector<T>> newList) {
        // A null list becomes an empty one, because the other methods dereference _scrollListData
        // without a test. The vector is shared with the caller, so a SortElements that sorts it
        // changes the caller's order too.
        _scrollListData = newList ? std::move(newList) : std::make_shared<std::vector<T>>();
        SortElements();
        RefreshElements();
        if (!_scrollListData->empty()) ScrollMoved(engine::Vector2::Zero());
        ResetSelection();
    }

    virtual void SortElements() {}
    virtual void OnRefresh() {}

    virtual void OnSelected(Y* element) {
        // Selecting the current element again deselects it, or changes nothing when CanDeselect is
        // false.
        if (curElement && curElement == element) {
            OnDeselected(element);
            return;
        }
        // The element that loses the selection to another one is deselected without
        // OnPartDeselected.
        if (curElement) curElement->Deselect();
        prevElement = curElement;
        curElement = element;
        curPart = element->CurPart();
        OnPartSelected.Invoke(curPart);
    }

    virtual void OnDeselected(Y* element) {
        if (!CanDeselect) return;
        element->Deselect();
        prevElement = element;
        curElement = nullptr;
        // curPart is not cleared here, so listeners receive the item that was selected and
        // CurrentPart still returns it afterwards.
        OnPartDeselected.Invoke(curPart);
    }

    virtual void OnNewElement(Y* /*element*/) {}

    void StopMovement() {
        if (sr) sr->SetVelocity(engine::Vector2::Zero());
    }

    void RefreshElements() {
        if (numElementsVisibleInScrollArea == -1) Init();
        const int culled = CulledAbove();
        // One element more than fits, because a partly scrolled view shows a piece of a row at
        // both ends; a short list gets one per row.
        InitializeElements(std::min(numElementsVisibleInScrollArea + 1, _totalNumElements()),
                           culled);
    }

    void AdjustContentSize(float size) {
        if (engine::RectTransform* content = sr ? sr->content() : nullptr) {
            content->SetSizeWithCurrentAnchors(Vertical() ? engine::RectTransform::Axis::Vertical
                                                          : engine::RectTransform::Axis::Horizontal,
                                               size);
        }
    }

    void AdjustSpacer(float size) {
        if (!_spacer) return;
        if (Vertical()) {
            _spacer->SetMinHeight(size);
        } else {
            _spacer->SetMinWidth(size);
        }
    }

    // 0 at the top (left) end, 1 at the bottom (right) end.
    float GetScrollRectNormalizedPosition() const {
        if (!sr) return 0.0f;
        // The vertical position runs from 1 at the top to 0 at the bottom, so it is turned round:
        // 0.75 becomes 0.25. The clamp covers positions beyond the ends.
        const float position = Vertical() ? 1.0f - sr->verticalNormalizedPosition()
                                          : sr->horizontalNormalizedPosition();
        return std::clamp(position, 0.0f, 1.0f);
    }

protected:
    void OnEnable() override { Initialize(); }

    // Measures once, so the scroll view needs its final size and ElementSize its value before the
    // first call. An area of 420 with rows of 50 gives 8.4, rounded up to 9 visible rows and 10
    // required elements. Without a size the result is 0 visible and 1 required.
    void Init() {
        engine::RectTransform* own =
            sr ? sr->template GetComponent<engine::RectTransform>() : nullptr;
        scrollAreaSize = own ? (Vertical() ? own->rect().height : own->rect().width) : 0.0f;
        numElementsVisibleInScrollArea =
            ElementSize > 0.0f ? static_cast<int>(std::ceil(scrollAreaSize / ElementSize)) : 0;
        requiredElementsInList = numElementsVisibleInScrollArea + 1;
    }

    void SpawnSpacer() {
        engine::GameObject* go = engine::GameObject::Create("Spacer");
        go->template AddComponent<engine::RectTransform>();
        _spacer = go->template AddComponent<engine::LayoutElement>();
        AdjustSpacer(100.0f);
        // Parented when Initialize runs, before this class adds elements to the content, so the
        // spacer stands ahead of them. The size of 100 lasts until ScrollMoved sets the real one.
        if (sr && sr->content()) go->transform()->SetParent(sr->content(), false);
    }

    void InitializeElements(int required, int culled) {
        const int total = _totalNumElements();
        // The right number of elements is reused with new data; any other number means that all
        // are destroyed and built again.
        if (static_cast<int>(_activeElements.size()) == required) {
            for (int i = 0; i < required && culled + i < total; ++i) {
                _activeElements[static_cast<std::size_t>(i)]->Setup(culled + i, *_scrollListData);
            }
            return;
        }
        for (Y* element : _activeElements) {
            if (element) engine::Object::Destroy(element->gameObject());
        }
        _activeElements.clear();
        engine::Transform* parent = sr ? sr->content() : nullptr;
        for (int i = 0; i < required && culled + i < total; ++i) {
            engine::GameObject* go = engine::Object::Instantiate(Template, parent, false);
            Y* element = go ? go->template GetComponent<Y>() : nullptr;
            if (!element) {
                engine::Log::Error("PooledScrollRect: the element template has no element.");
                if (go) engine::Object::Destroy(go);
                // A template without a Y would fail for each row alike, so building stops at the
                // first.
                return;
            }
            // Data and callbacks are in place before OnNewElement, so a derived list can use both
            // there.
            element->Setup(culled + i, *_scrollListData);
            element->SetCallback(
                [this](PooledScrollRectElement<T>* e) { OnSelectedInternal(e); },
                [this](PooledScrollRectElement<T>* e) { OnDeselectedInternal(e); });
            _activeElements.push_back(element);
            OnNewElement(element);
        }
    }

    void OnSelectedInternal(PooledScrollRectElement<T>* element) {
        // The downcast holds because the callbacks are set only on elements found as Y in
        // InitializeElements.
        OnSelected(static_cast<Y*>(element));
    }
    void OnDeselectedInternal(PooledScrollRectElement<T>* element) {
        OnDeselected(static_cast<Y*>(element));
    }

    // Keeps _activeElements and the sibling order in step. The moved element takes the sibling
    // index of the element at the far end and not index 0, which leaves the spacer in front. With
    // culled 11 and 10 elements, the one sent to the bottom gets row 11 + 10 - 1 = 20.
    void RepurposeElement(RepurposeMethod method, int culled) {
        if (_activeElements.size() < 2) return;
        const int count = static_cast<int>(_activeElements.size());
        if (method == RepurposeMethod::TopGoesToBottom) {
            Y* moved = _activeElements.front();
            _activeElements.erase(_activeElements.begin());
            _activeElements.push_back(moved);
            Y* anchor = _activeElements[_activeElements.size() - 2];
            moved->transform()->SetSiblingIndex(anchor->transform()->GetSiblingIndex());
            moved->Setup(culled + count - 1, *_scrollListData);
        } else {
            Y* moved = _activeElements.back();
            _activeElements.pop_back();
            _activeElements.insert(_activeElements.begin(), moved);
            Y* anchor = _activeElements[1];
            moved->transform()->SetSiblingIndex(anchor->transform()->GetSiblingIndex());
            moved->Setup(culled, *_scrollListData);
        }
    }

    bool Vertical() const { return sr && sr->vertical(); }

    // Rows scrolled out of view above (left of) the first element.
    int CulledAbove() const {
        const int total = _totalNumElements();
        const int visible = numElementsVisibleInScrollArea;
        const int culled = static_cast<int>(
            std::floor(GetScrollRectNormalizedPosition() * static_cast<float>(total - visible)));
        // The upper limit keeps the last element inside the data. With 100 rows and 9 visible,
        // position 1 gives 91, cut to 90, so ten elements end at row 99; position 0.5 gives
        // floor(45.5) = 45. A list shorter than the view gives 0.
        return std::clamp(culled, 0, std::max(0, total - visible - 1));
    }

    std::shared_ptr<std::vector<T>> _scrollListData = std::make_shared<std::vector<T>>();
    engine::Ref<engine::ScrollRect> sr;
    engine::Ref<engine::LayoutElement> _spacer;
    std::vector<Y*> _activeElements;
    Y* prevElement = nullptr;
    Y* curElement = nullptr;
    T curPart{};
    // With -1 the first ScrollMoved counts as a change whatever the position is.
    int _lastCulledAbove = -1;
    bool initialized = false;
    float scrollAreaSize = 0.0f;
    // -1 means not measured yet; 0 is a valid result of Init and does not cause another
    // measurement.
    int numElementsVisibleInScrollArea = -1;
    int requiredElementsInList = 0;
};

}  // namespace Quorvale::UI

/*
 * Keeps a list of scene items of which the one at the current index is active, and tells listeners
 * when that index is set. Browsing, opening the menu and setting the index all end in ShowItem,
 * which stores the index, creates the items if there are none, switches them on or off and raises
 * the event last. Awake registers the carousel, fills the list and records the focus point's pose,
 * which MenuOpen later restores. The button listeners live only while the component is enabled.
 */
#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticState.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "game/hub/shipyard/IGarageItem.h"
#include "game/presentation/menus/MenuHooks.h"
#include "game/presentation/widgets/UIButton.h"

namespace Quorvale::Garage {

// A carousel over scene items of type T (components): one is shown at a time, the next and
// previous buttons browse (wrapping, or stopping at the ends with clampItemSelect), and every
// change of the shown item raises OnItemChanged. Carousels register by ID (the first of an id
// stays) so that other code finds them with GetInstance. The items are made by SpawnShopItems
// on creation; the current index starts at -1.
template <class T>
class ItemSelect : public engine::Behaviour, public Quorvale::UI::IMenuOpen {
public:
    std::string ID;
    std::vector<engine::Ref<T>> Items;
    engine::Event<> OnItemChanged;
    engine::Event<> OnSpawnShopItems;
    bool clampItemSelect = false;
    engine::Ref<Quorvale::UI::UIButton> NextButton;
    engine::Ref<Quorvale::UI::UIButton> PreviousButton;
    engine::Ref<engine::Transform> ItemParent;
    engine::Ref<engine::Transform> FocusPoint;
    // When set, each opening of the menu puts the focus point back to the pose recorded in Awake.
    bool ResetFocusPoint = true;
    engine::Quaternion FocusPointRotation;
    engine::Vector3 FocusPointPosition;

    // Null only for an empty list or an empty reference. The index is clamped on the way, so the
    // starting index of -1 yields item 0.
    virtual T* CurrentItem() { return Items.empty() ? nullptr : GetItem(); }
    virtual int CurrentItemIndex() const { return _currentItemIndex; }
    virtual void SetCurrentItemIndex(int value) {
        _currentItemIndex = value;
        // ShowItem stores the clamped index over the raw one: with 5 items, a value of 9 ends as
        // 4. An empty list clamps to 0.
        ShowItem(Clamp(value));
    }

    // The base only raises the event and returns no items; an override supplies them. While the
    // list stays empty, each ShowItem asks again.
    virtual std::vector<engine::Ref<T>> SpawnShopItems() {
        OnSpawnShopItems.Invoke();
        return {};
    }
    virtual bool ItemOwned(int index) { return true; }
    // Takes the index as given, without clamping. The event comes last, so a listener that reads
    // CurrentItem gets the new item with its visibility already set.
    virtual void ShowItem(int index) {
        _currentItemIndex = index;
        if (Items.empty()) Items = SpawnShopItems();
        ShowItems();
        ItemChanged();
    }
    virtual void ShowItems() {
        for (int i = 0; i < static_cast<int>(Items.size()); ++i) {
            // Compared with the unclamped index, so an index outside the list leaves all items
            // hidden.
            if (T* item = Items[static_cast<std::size_t>(i)].Get())
                item->gameObject()->SetActive(i == _currentItemIndex);
        }
    }
    virtual T* GetItem() { return GetItem(_currentItemIndex); }
    virtual T* GetItem(int index) {
        if (Items.empty()) return nullptr;
        return Items[static_cast<std::size_t>(Clamp(index))].Get();
    }
    virtual void ShowNextItem() {
        const int count = static_cast<int>(Items.size());
        if (count == 0) return;
        // Wrapping with 4 items takes index 3 to (3 + 1) % 4 = 0. With clamping, a press at the
        // last item does nothing and raises no event.
        if (!clampItemSelect)
            ShowItem((_currentItemIndex + 1) % count);
        else if (_currentItemIndex + 1 < count)
            ShowItem(_currentItemIndex + 1);
    }
    virtual void ShowPreviousItem() {
        const int count = static_cast<int>(Items.size());
        if (count == 0) return;
        // The remainder of a negative number is not positive in C++, so count is added before the
        // second remainder. With 4 items, index 0 gives -1, then 3, then 3.
        if (!clampItemSelect)
            ShowItem(((_currentItemIndex - 1) % count + count) % count);
        else if (_currentItemIndex - 1 >= 0)
            ShowItem(_currentItemIndex - 1);
    }
    void MenuOpen() override {
        // Shows the same index again on purpose: the event is raised even without a change, so
        // listeners refresh on each opening.
        ShowItem(_currentItemIndex);
        if (ResetFocusPoint) ResetFocus();
    }
    virtual void ResetFocus() {
        if (engine::Transform* focus = FocusPoint.Get()) {
            focus->SetRotation(FocusPointRotation);
            focus->SetPosition(FocusPointPosition);
        }
    }
    virtual void ItemChanged() { OnItemChanged.Invoke(); }

    // Tells the item at `index` that it is (currentItem) or is no longer shown; ignored for an
    // index outside the list.
    void SelectItem(int index, bool currentItem, bool select) {
        if (index < 0 || index >= static_cast<int>(Items.size())) return;
        T* item = Items[static_cast<std::size_t>(index)].Get();
        // T need not implement IGarageItem. The cast gives null for such items and for an empty
        // reference, and both are skipped.
        auto* garageItem = dynamic_cast<IGarageItem*>(item);
        if (!garageItem) return;
        if (currentItem)
            garageItem->OnSelect(select, index);
        else
            garageItem->OnDeselect();
    }

    // The registry is a static of the class template, so each T has its own set of ids. The
    // pointer is not owned and is valid only until that carousel's OnDestroy.
    static ItemSelect* GetInstance(const std::string& id) {
        const auto it = Registry().find(id);
        return it == Registry().end() ? nullptr : it->second;
    }

    void RemapReferences(const engine::CloneMap& map) override {
        for (auto& item : Items) item = map.Remap(item);
        NextButton = map.Remap(NextButton);
        PreviousButton = map.Remap(PreviousButton);
        ItemParent = map.Remap(ItemParent);
        FocusPoint = map.Remap(FocusPoint);
    }

protected:
    void Awake() override {
        if (!Registry().contains(ID)) Registry()[ID] = this;
        // A list that is already filled, for example in a prefab, is kept as it is.
        if (Items.empty()) Items = SpawnShopItems();
        if (engine::Transform* focus = FocusPoint.Get()) {
            FocusPointRotation = focus->rotation();
            FocusPointPosition = focus->position();
        }
    }
    void OnDestroy() override {
        const auto it = Registry().find(ID);
        // Only the registered carousel removes the entry; destroying a second one with the same ID
        // must not unregister the first.
        if (it != Registry().end() && it->second == this) Registry().erase(it);
    }
    void OnEnable() override {
        if (auto* next = NextButton.Get()) {
            // Removed before being added, so enabling twice cannot register the listener twice and
            // make one press move two items.
            next->onClick.RemoveListener(this, &ItemSelect::ShowNextItem);
            next->onClick.AddListener(this, &ItemSelect::ShowNextItem);
        }
        if (auto* previous = PreviousButton.Get()) {
            previous->onClick.RemoveListener(this, &ItemSelect::ShowPreviousItem);
            previous->onClick.AddListener(this, &ItemSelect::ShowPreviousItem);
        }
    }
    void OnDisable() override {
        if (auto* next = NextButton.Get())
            next->onClick.RemoveListener(this, &ItemSelect::ShowNextItem);
        if (auto* previous = PreviousButton.Get())
            previous->onClick.RemoveListener(this, &ItemSelect::ShowPreviousItem);
        // The item on show learns that it is deselected. At the starting index of -1 the call is
        // ignored.
        SelectItem(_currentItemIndex, false, false);
    }

    int Clamp(int index) const {
        // The upper bound is kept at 0 or more, since std::clamp needs low <= high; an empty list
        // would otherwise give -1.
        return std::clamp(index, 0, std::max(0, static_cast<int>(Items.size()) - 1));
    }

    int _currentItemIndex = -1;

private:
    // The live pieces by ID (the first awake of an ID).
    static std::map<std::string, ItemSelect*>& Registry() {
        static std::map<std::string, ItemSelect*> registry;
        SALTREIGN_RESET_LOCAL(registry, registry.clear());
        return registry;
    }
};

}  // namespace Quorvale::Garage

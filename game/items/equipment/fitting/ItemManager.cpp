/*
 * Moves items between each category's Inventory list and its Equipped list, which has one entry
 * per slot and null for an empty one. Start connects the item list, tabs, inspector and slot grids
 * to handlers that record the current selection and drag source. Equip, Unequip, Combine and the
 * drag handlers work from that record, change the lists, redraw through Refresh and then call the
 * matching On... method. Equip therefore depends on an earlier selection having set
 * curEquipmentIndex and curInventoryItem.
 */
#include "game/items/equipment/fitting/ItemManager.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace Quorvale::Equipment {

namespace {

bool SlotFilled(const std::shared_ptr<ItemData>& item) {
    return item && !item->IsEmpty();
}

}  // namespace

// The result points into Categories, as do the pointers captured in Start, so the elements must
// stay in place while these are used. Null means no category has the type.
ItemManager::Category* ItemManager::CategoryOf(EquipmentType type) {
    for (Category& category : Categories) {
        if (category.Type == type) return &category;
    }
    return nullptr;
}

int ItemManager::IndexOf(const Category* category) const {
    for (std::size_t i = 0; i < Categories.size(); ++i) {
        if (&Categories[i] == category) return static_cast<int>(i);
    }
    return -1;
}

// Equipment drags also use the item list's icon, both for the grids' distance checks and for the
// drop test on counter.
DragPart* ItemManager::DragIcon() const {
    return ItemScroll ? ItemScroll->DragItem.Get() : nullptr;
}

void ItemManager::OnEnable() {
    if (Inspector) Inspector->gameObject()->SetActive(false);
    // One selected item and one sourceSlot describe the whole drag, so a second touch is kept out
    // while this screen is enabled.
    engine::Input::SetMultiTouchEnabled(false);
}

void ItemManager::OnDisable() {
    // Once Start has connected the events, closing also runs OnInspectorReset, which clears the
    // selections held here.
    if (Inspector) Inspector->Close();
    engine::Input::SetMultiTouchEnabled(true);
}

void ItemManager::Start() {
    const engine::Ref<ItemManager> self(this);
    if (PartScroll* list = ItemScroll.Get()) {
        list->Initialize();
        list->OnPartSelected.Add(this, [self](std::shared_ptr<ItemData> item) {
            if (ItemManager* m = self.Get()) m->InventorySelected(item);
        });
        list->OnPartDeselected.Add(this, [self](std::shared_ptr<ItemData> item) {
            if (ItemManager* m = self.Get()) m->InventoryDeselected(item);
        });
        list->OnDragStarted.Add(this, [self](std::shared_ptr<ItemData> item) {
            if (ItemManager* m = self.Get()) m->InventoryDragStarted(item);
        });
        list->OnDragEnded.Add(this, [self] {
            if (ItemManager* m = self.Get()) m->InventoryDragEnded();
        });
    }
    if (UI::UISwitchMenu* tabs = CategorySwitchMenu.Get()) {
        tabs->OnIndexChanged.AddListener(this, [self](int index) {
            if (ItemManager* m = self.Get()) m->CategoryIndexChanged(index);
        });
    }
    if (ItemInspector* inspector = Inspector.Get()) {
        inspector->OnCombine.Add(this, [self] {
            if (ItemManager* m = self.Get()) m->Combine();
        });
        inspector->OnEquip.Add(this, [self] {
            if (ItemManager* m = self.Get()) m->Equip();
        });
        inspector->OnUnequip.Add(this, [self] {
            if (ItemManager* m = self.Get()) m->Unequip();
        });
        inspector->OnReset.Add(this, [self] {
            if (ItemManager* m = self.Get()) m->OnInspectorReset();
        });
        inspector->OnCombineEntered.Add(this, [self] {
            if (ItemManager* m = self.Get()) m->CombineEntered();
        });
        inspector->OnCombineExited.Add(this, [self] {
            if (ItemManager* m = self.Get()) m->CombineExited();
        });
        inspector->OnCombineOpened.Add(this, [self] {
            if (ItemManager* m = self.Get()) m->OnCombineOpened();
        });
    }
    DragPart* icon = DragIcon();
    for (std::size_t i = 0; i < Categories.size(); ++i) {
        Category* category = &Categories[i];
        const auto amount = slotAmounts.find(category->Type);
        // A category without an amount is logged and skipped. Its grid stays uninitialized and
        // ignores later refreshes.
        if (amount == slotAmounts.end()) {
            engine::Log::Error("ItemManager: no slot amount for the category of type " +
                               std::to_string(static_cast<int>(category->Type)));
            continue;
        }
        // This sizes Equipped from slotAmounts and must come before Initialize, which shows that
        // list. It rebuilds every category, so grids made in earlier passes are refreshed too.
        UpdateInventory();
        ItemCategory* grid = category->Slots.Get();
        if (!grid) continue;
        grid->Initialize(amount->second, category->Equipped, icon ? icon->transform() : nullptr);
        const int index = static_cast<int>(i);
        grid->OnSlotSelect.Add(this, [self, category, index](int slot) {
            if (ItemManager* m = self.Get()) m->EquipmentSelected(slot, category, index);
        });
        grid->OnSlotDeselect.Add(this, [self] {
            if (ItemManager* m = self.Get()) m->EquipmentDeselected();
        });
        grid->OnDragStarted.Add(this, [self, category, index](int slot) {
            if (ItemManager* m = self.Get()) m->EquipmentDragStarted(slot, category, index);
        });
        grid->OnDragEnded.Add(this, [self] {
            if (ItemManager* m = self.Get()) m->EquipmentDragEnded();
        });
    }
    // Selecting the first tab gives curInventoryCategory a value, which the handlers fall back on.
    CategoryIndexChanged(0);
}

void ItemManager::CategoryIndexChanged(int index) {
    if (index < 0 || index >= static_cast<int>(Categories.size())) return;
    curInventoryCategory = &Categories[static_cast<std::size_t>(index)];
    if (ItemScroll) ItemScroll->UpdateElements(curInventoryCategory->Inventory);
    OnCategoryChanged(curInventoryCategory);
}

void ItemManager::UpdateInventory() {
    for (Category& category : Categories) {
        // A new list is allocated on each rebuild, so anyone still holding the previous pointer
        // keeps the old contents. Items whose type has no category end up in no list.
        category.Inventory = std::make_shared<ItemList>();
        for (const auto& item : data) {
            if (item && item->Type == category.Type) category.Inventory->push_back(item);
        }
        category.Equipped = GetEquippedItems(category.Type);
        if (ItemCategory* grid = category.Slots.Get()) grid->Refresh(category.Equipped);
    }
}

void ItemManager::SetSlotAmount(EquipmentType type, int amount) {
    if (Category* category = CategoryOf(type)) {
        if (ItemCategory* grid = category->Slots.Get()) grid->SetSlotAmount(amount);
    }
}

ItemManager::ItemList ItemManager::GetEquippedItems(EquipmentType type) {
    const auto amount = slotAmounts.find(type);
    // The list holds one null per slot, so an amount of 4 gives four empty entries. A type without
    // an amount gives an empty list.
    return ItemList(amount == slotAmounts.end() ? 0 : static_cast<std::size_t>(amount->second));
}

// Redraws from the current lists without rebuilding them from data. The selected slot's category
// may differ from the open tab, so both are refreshed.
void ItemManager::Refresh() {
    if (curInventoryCategory) {
        if (ItemScroll) ItemScroll->UpdateElements(curInventoryCategory->Inventory);
        if (ItemCategory* grid = curInventoryCategory->Slots.Get())
            grid->Refresh(curInventoryCategory->Equipped);
    }
    if (curEquipmentCategory) {
        if (ItemCategory* grid = curEquipmentCategory->Slots.Get())
            grid->Refresh(curEquipmentCategory->Equipped);
    }
    if (Inspector) {
        // An empty slot reaches the inspector as an empty record instead of null, which keeps the
        // slot selected there.
        Inspector->SetEquipmentSelection(
            NullableItemData(curEquipmentItem, EquipmentType::NotAnEquip));
        Inspector->SetInventorySelection(curInventoryItem);
    }
}

std::shared_ptr<ItemData> ItemManager::NullableItemData(const std::shared_ptr<ItemData>& item,
                                                        EquipmentType type) {
    if (item) return item;
    auto empty = std::make_shared<ItemData>();
    // An explicit type wins, then the selected slot's category. The inspector compares this type
    // with the inventory item's before it offers Equip.
    empty->Type = type != EquipmentType::NotAnEquip ? type
                  : curEquipmentCategory            ? curEquipmentCategory->Type
                                                    : EquipmentType::NotAnEquip;
    return empty;
}

// With a cannon selected, the cannon grid gets the comparison and is marked compatible, while the
// other grids are marked incompatible. Switching off with the same type ends the comparison and
// marks the others compatible again; the cannon grid was never marked otherwise here.
void ItemManager::SetCompatibility(EquipmentType type, bool state,
                                   const std::shared_ptr<ItemData>& item) {
    for (Category& category : Categories) {
        ItemCategory* grid = category.Slots.Get();
        if (!grid) continue;
        if (category.Type == type) {
            grid->SetComparison(state, item);
            if (state) grid->SetCompatible(true, item);
        } else {
            grid->SetComparison(false, item);
            grid->SetCompatible(!state, item);
        }
    }
}

void ItemManager::TakeOutOfInventory(const std::shared_ptr<ItemData>& item) {
    if (!item) return;
    Category* own = CategoryOf(item->Type);
    if (!own) own = curInventoryCategory;
    if (!own) return;
    auto& list = *own->Inventory;
    // The search compares pointers, so another item with equal contents is not removed. An item
    // that is not listed leaves the list unchanged.
    const auto at = std::find(list.begin(), list.end(), item);
    if (at != list.end()) list.erase(at);
}

void ItemManager::PutIntoInventory(const std::shared_ptr<ItemData>& item) {
    // Null and empty records never enter the list, so Equip can pass on whatever the slot held.
    if (!SlotFilled(item)) return;
    Category* own = CategoryOf(item->Type);
    if (!own) own = curInventoryCategory;
    if (own) own->Inventory->push_back(item);
}

void ItemManager::InventorySelected(const std::shared_ptr<ItemData>& item) {
    if (Inspector) Inspector->SetInventorySelection(item);
    curInventoryItem = item;
    if (item) SetCompatibility(item->Type, true, item);
    OnInventorySelected(item);
}

void ItemManager::InventoryDeselected(const std::shared_ptr<ItemData>& /*item*/) {
    // The marks are cleared by the stored item's type, so this must come before curInventoryItem
    // is set to null.
    if (curInventoryItem) SetCompatibility(curInventoryItem->Type, false, nullptr);
    curInventoryItem = nullptr;
    if (Inspector) Inspector->SetInventorySelection(nullptr);
    OnInventoryDeselected();
}

void ItemManager::FollowTab(Category* category, int categoryIndex) {
    // An index of -1 asks for no tab change; a tab already showing the type is left alone too.
    if (categoryIndex == -1) return;
    if (curInventoryCategory && curInventoryCategory->Type == category->Type) return;
    if (CategorySwitchMenu) {
        CategorySwitchMenu->SetSelection(categoryIndex);
    } else {
        CategoryIndexChanged(categoryIndex);
    }
}

void ItemManager::EquipmentSelected(int index, Category* category, int categoryIndex) {
    if (!category || index < 0 || index >= static_cast<int>(category->Equipped.size())) return;
    // Only one grid may hold the equipment selection. The old one is reset before the new values
    // are stored, so nothing it triggers can overwrite them.
    if (curEquipmentCategory && curEquipmentCategory != category &&
        curEquipmentCategory->Type != EquipmentType::NotAnEquip) {
        if (ItemCategory* grid = curEquipmentCategory->Slots.Get()) grid->ResetSelection();
    }
    curEquipmentCategory = category;
    curEquipmentIndex = index;
    curEquipmentItem = category->Equipped[static_cast<std::size_t>(index)];
    if (Inspector)
        Inspector->SetEquipmentSelection(
            NullableItemData(curEquipmentItem, EquipmentType::NotAnEquip));
    OnEquipmentSelected(curEquipmentItem);
    FollowTab(category, categoryIndex);
}

void ItemManager::EquipmentDeselected() {
    if (Inspector) Inspector->SetEquipmentSelection(nullptr);
    // Index -1 marks that no slot is chosen, which the drop handlers test. With sourceSlot at -1
    // as well, a later Equip sends the displaced item to the inventory instead of swapping.
    curEquipmentIndex = -1;
    sourceSlot = -1;
    OnEquipmentDeselected();
}

void ItemManager::OnInspectorReset() {
    if (curEquipmentCategory) {
        if (ItemCategory* grid = curEquipmentCategory->Slots.Get()) grid->ResetSelection();
    }
    // The marks are cleared while curInventoryItem still supplies the type.
    if (curInventoryItem) SetCompatibility(curInventoryItem->Type, false, nullptr);
    if (ItemScroll) ItemScroll->ResetSelection();
    curEquipmentItem = nullptr;
    curInventoryItem = nullptr;
    curEquipmentIndex = -1;
}

void ItemManager::Equip() {
    // The selected slot's own list: after a tab change the shown category may be another.
    Category* slots = curEquipmentCategory ? curEquipmentCategory : curInventoryCategory;
    if (!slots || curEquipmentIndex < 0 ||
        curEquipmentIndex >= static_cast<int>(slots->Equipped.size()) || !curInventoryItem)
        return;
    const std::shared_ptr<ItemData> previous =
        slots->Equipped[static_cast<std::size_t>(curEquipmentIndex)];
    if (sourceSlot != -1) {
        // Dragged out of a slot: the two slots swap.
        if (SlotFilled(previous) && sourceSlot < static_cast<int>(slots->Equipped.size()))
            slots->Equipped[static_cast<std::size_t>(sourceSlot)] = previous;
        sourceSlot = -1;
    } else {
        PutIntoInventory(previous);
    }
    const std::shared_ptr<ItemData> equipped = curInventoryItem;
    slots->Equipped[static_cast<std::size_t>(curEquipmentIndex)] = equipped;
    // An item dragged out of a slot is not in the inventory list, so this finds nothing in that
    // case.
    TakeOutOfInventory(equipped);
    curEquipmentItem = equipped;
    // The displaced item becomes the inventory selection, so after a plain switch another Equip
    // brings it back.
    curInventoryItem = previous;
    SetCompatibility(equipped->Type, false, nullptr);
    if (ItemScroll) ItemScroll->ResetSelection();
    Refresh();
    // Called last, when the lists and the display already show the new arrangement.
    OnEquip(previous, equipped);
}

void ItemManager::Unequip() {
    if (!curEquipmentItem) return;
    Category* p = curInventoryCategory;
    if (!p || p->Type != curEquipmentItem->Type) {
        p = CategoryOf(curEquipmentItem->Type);
        if (!p) return;
        // The tab is the type's enum value minus one: a value of 3 opens tab 2. The tabs have to
        // follow the enum's order for this to match.
        const int tab = static_cast<int>(curEquipmentItem->Type) - 1;
        if (CategorySwitchMenu) {
            CategorySwitchMenu->SetSelection(tab);
        } else {
            CategoryIndexChanged(tab);
        }
    }
    if (curEquipmentIndex < 0 || curEquipmentIndex >= static_cast<int>(p->Equipped.size())) return;
    const std::shared_ptr<ItemData> item = p->Equipped[static_cast<std::size_t>(curEquipmentIndex)];
    if (SlotFilled(item)) p->Inventory->push_back(item);
    // The entry is set to null rather than erased, so the other slots keep their indexes.
    p->Equipped[static_cast<std::size_t>(curEquipmentIndex)] = nullptr;
    if (ItemCategory* grid = p->Slots.Get()) grid->Refresh(p->Equipped);
    // The removed item becomes the inventory selection while curEquipmentIndex stays, so Equip can
    // put it straight back.
    curInventoryItem = curEquipmentItem;
    curEquipmentItem = nullptr;
    Refresh();
    OnUnequip(item);
}

void ItemManager::Combine() {
    // Local copies keep both items alive, since InventoryDeselected drops curInventoryItem partway
    // through.
    const std::shared_ptr<ItemData> target = curEquipmentItem;
    const std::shared_ptr<ItemData> source = curInventoryItem;
    if (!SlotFilled(target) || !source) return;
    // The target is reported as unequipped before Upgrade changes it and as equipped afterwards,
    // so each call sees it in the matching condition.
    OnUnequip(target);
    target->Upgrade(source->GetValue());
    // The consumed item leaves the category's list first and is then passed to RemoveItem.
    TakeOutOfInventory(source);
    RemoveItem(source);
    InventoryDeselected();
    if (Inspector) Inspector->SetEquipmentSelection(target);
    Refresh();
    OnEquip(nullptr, target);
    OnCombine(source, target);
}

void ItemManager::InventoryDragStarted(const std::shared_ptr<ItemData>& item) {
    InventorySelected(item);
    if (item) SetCompatibility(item->Type, true, item);
    OnInventoryDragStarted(item);
}

void ItemManager::InventoryDragEnded() {
    // The marks are cleared up front, as every path below ends the drag.
    if (curInventoryItem) SetCompatibility(curInventoryItem->Type, false, nullptr);
    // A combine takes priority over a drop on a slot. The flag is cleared even if Combine returns
    // early.
    if (isCombining) {
        Combine();
        isCombining = false;
        return;
    }
    DragPart* icon = DragIcon();
    if (!icon || icon->counter < 1) return;
    // The drop counts only if the selected slot's category has the type of the open tab.
    if (!curEquipmentCategory || !curInventoryCategory ||
        curEquipmentCategory->Type != curInventoryCategory->Type)
        return;
    if (curEquipmentIndex == -1) {
        EquipmentDeselected();
        return;
    }
    Equip();
    // Equip leaves the displaced item as the inventory selection, and this clears it after a drop.
    InventoryDeselected();
    OnInventoryDragEnded();
}

void ItemManager::EquipmentDragStarted(int index, Category* category, int categoryIndex) {
    if (!category || index < 0 || index >= static_cast<int>(category->Equipped.size())) return;
    FollowTab(category, categoryIndex);
    // This copy is taken before the slot is emptied below; the item is then held by the selection
    // and not by either list.
    const std::shared_ptr<ItemData> item = category->Equipped[static_cast<std::size_t>(index)];
    InventorySelected(item);
    curEquipmentCategory = curInventoryCategory = category;
    // sourceSlot remembers where the item came from, so Equip can swap the two slots. Dropping it
    // back on its own slot finds that slot empty and simply refills it.
    curEquipmentIndex = sourceSlot = index;
    category->Equipped[static_cast<std::size_t>(index)] = nullptr;
    curEquipmentItem = nullptr;
    Refresh();
    OnUnequip(item);
    OnEquipmentDragStarted(item);
}

void ItemManager::EquipmentDragEnded() {
    if (curEquipmentItem) SetCompatibility(curEquipmentItem->Type, false, nullptr);
    const DragPart* icon = DragIcon();
    if (!icon || icon->counter < 1 || curEquipmentIndex == -1) {
        // Dropped off the slots: the item is unequipped and stays selected.
        const std::shared_ptr<ItemData> held = curInventoryItem;
        // The drag start took the item out of its slot, so without this it would belong to no
        // list.
        PutIntoInventory(held);
        Refresh();
        InventorySelected(held);
        return;
    }
    // curInventoryItem still holds the dragged item, and curEquipmentIndex names the slot it was
    // dropped on.
    Equip();
    InventoryDeselected();
    OnEquipmentDragEnded();
}

void ItemManager::ForceSetCategory(EquipmentType type) {
    Category* category = CategoryOf(type);
    if (!category) return;
    // The category is stored before the menu moves, so anything the menu triggers already finds
    // the new one.
    curInventoryCategory = category;
    if (CategorySwitchMenu) CategorySwitchMenu->SetSelection(IndexOf(category));
}

}  // namespace Quorvale::Equipment

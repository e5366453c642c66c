#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Ref.h"
#include "game/items/api/EquipmentType.h"
#include "game/items/equipment/ItemData.h"
#include "game/items/equipment/fitting/ItemCategory.h"
#include "game/items/equipment/fitting/ItemInspector.h"
#include "game/items/equipment/fitting/PartScroll.h"
#include "game/presentation/widgets/UISwitchMenu.h"

namespace Quorvale::Equipment {

// The equipment screen: the ship's slots in one grid per category (cannons, sails, hull),
// beside the part scroll of the shown category's items that are not equipped, and the
// inspector of the selected slot and item. Items move by the inspector's buttons or by drag and
// drop: from the list onto a slot of their type (equip) or onto the inspector's equipment slot
// (combine: the held item is fed into the equipped one), from a slot onto another slot (swap) or
// off the slots (unequip). The screen keeps everything in memory; subclasses load, save and
// price through the virtual hooks, which do nothing here.
//
// Each held item lives in exactly one list: the inventory of its own type's category or a
// slot. Taking it out of a list always takes it out of its own type's inventory, so a tab
// change while an item is held never leaves it doubled or in a list of another type.
class ItemManager : public engine::Behaviour {
public:
    using ItemList = std::vector<std::shared_ptr<ItemData>>;

    struct Category {
        EquipmentType Type = EquipmentType::NotAnEquip;
        engine::Ref<ItemCategory> Slots;
        std::shared_ptr<ItemList> Inventory = std::make_shared<ItemList>();  // not equipped
        ItemList Equipped;  // one entry per slot, none for an empty slot
    };

    std::map<EquipmentType, int> slotAmounts{
        {EquipmentType::Cannon, 6}, {EquipmentType::Sail, 6}, {EquipmentType::Hull, 1}};
    ItemList data;
    std::vector<Category> Categories;  // in type order: the index is the type − 1
    engine::Ref<PartScroll> ItemScroll;
    engine::Ref<UI::UISwitchMenu> CategorySwitchMenu;
    engine::Ref<ItemInspector> Inspector;
    Category* curEquipmentCategory = nullptr;
    Category* curInventoryCategory = nullptr;
    std::shared_ptr<ItemData> curEquipmentItem;
    std::shared_ptr<ItemData> curInventoryItem;
    int curEquipmentIndex = -1;
    bool isCombining = false;
    int sourceSlot = -1;

    virtual void UpdateInventory();
    virtual void SetSlotAmount(EquipmentType type, int amount);
    virtual ItemList GetEquippedItems(EquipmentType type);
    virtual void Combine();
    virtual void RemoveItem(const std::shared_ptr<ItemData>& item) {}
    virtual void Equip();
    virtual void Unequip();
    virtual void OnInspectorReset();
    virtual void InventorySelected(const std::shared_ptr<ItemData>& item);
    virtual void InventoryDragEnded();
    virtual void EquipmentSelected(int index, Category* category, int categoryIndex);
    virtual void EquipmentDragStarted(int index, Category* category, int categoryIndex);
    virtual void SetCompatibility(EquipmentType type, bool state,
                                  const std::shared_ptr<ItemData>& item);
    virtual std::shared_ptr<ItemData> NullableItemData(const std::shared_ptr<ItemData>& item,
                                                       EquipmentType type);

    virtual void OnCategoryChanged(Category* category) {}
    virtual void OnEquipmentSelected(const std::shared_ptr<ItemData>& item) {}
    virtual void OnEquipmentDeselected() {}
    virtual void OnEquipmentDragStarted(const std::shared_ptr<ItemData>& item) {}
    virtual void OnEquipmentDragEnded() {}
    virtual void OnInventorySelected(const std::shared_ptr<ItemData>& item) {}
    virtual void OnInventoryDeselected() {}
    virtual void OnInventoryDragStarted(const std::shared_ptr<ItemData>& item) {}
    virtual void OnInventoryDragEnded() {}
    virtual void OnEquip(const std::shared_ptr<ItemData>& previous,
                         const std::shared_ptr<ItemData>& current) {}
    virtual void OnUnequip(const std::shared_ptr<ItemData>& item) {}
    virtual void OnCombine(const std::shared_ptr<ItemData>& source,
                           const std::shared_ptr<ItemData>& target) {}
    virtual void OnCombineOpened() {}

    void CategoryIndexChanged(int index);
    void Refresh();
    void InventoryDeselected(const std::shared_ptr<ItemData>& item = nullptr);
    void InventoryDragStarted(const std::shared_ptr<ItemData>& item);
    void EquipmentDeselected();
    void EquipmentDragEnded();
    void CombineEntered() { isCombining = true; }
    void CombineExited() { isCombining = false; }
    void ForceSetCategory(EquipmentType type);

    // The category of that type, or nullptr.
    Category* CategoryOf(EquipmentType type);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    // Takes the item out of the inventory of its own type's category.
    void TakeOutOfInventory(const std::shared_ptr<ItemData>& item);
    void PutIntoInventory(const std::shared_ptr<ItemData>& item);
    void FollowTab(Category* category, int categoryIndex);
    int IndexOf(const Category* category) const;
    DragPart* DragIcon() const;
};

}  // namespace Quorvale::Equipment

#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "game/items/equipment/EquipmentStats.h"
#include "game/items/equipment/fitting/ItemCategory.h"
#include "game/items/equipment/fitting/ItemManager.h"

class PlayerShipData;
class ShipStats;

namespace Quorvale::Equipment {

// A grid of the harbour's equipment screen whose usable slots follow the ship: slots from the
// limit on are hidden and hand back what they showed.
class EquipmentCategory : public ItemCategory {
public:
    int curSlots = 0;  // the slots shown

    std::shared_ptr<ItemList> SetSlotAmount(int amount) override;
};

// The harbour's equipment screen (the menu "ShipYard_Upgrades"): the framework over the owned
// items of the profile and the fitted items of the current ship's record. Loading on enable
// reads both (three starter items when nothing is owned), empties slots past the ship's limit
// into the list and sets the two stat panels; combining pays the fed item's price in gold;
// leaving stores the fitted texts into the ship's record and every owned text into the profile.
// The screen's first start opens its tutorial page once; while the screen is open the harbour's
// tutorial button opens that page too.
class EquipmentManager : public ItemManager {
public:
    static constexpr const char* kMenu = "ShipYard_Upgrades";
    static constexpr const char* kTutorialSeen = "ShipyardTutorial";

    std::string TutorialMenu;  // the tutorial page's menu id; none when empty
    // One-shots on the effects channel.
    std::shared_ptr<engine::AudioClip> SelectInventory, DeselectInventory, SelectSlot,
        UnequipDeselectSlot, EquipCannon, EquipSail, EquipHull, Switch, Merge;

    engine::Ref<EquipmentStats> Stats;            // takes the previews
    engine::Ref<EquipmentStats> ShipSelectStats;  // kept equal to Stats, no previews
    std::shared_ptr<ItemData> curInventory;
    std::shared_ptr<ItemData> curEquipment;
    int lastCount = -1;  // owned texts at the last load, -1 before the first
    std::string lastShip;
    PlayerShipData* curShipData = nullptr;
    std::shared_ptr<ShipStats> curSaveData;
    int baseSlots = 1;  // usable cannon and sail slots
    bool dataChanged = false;
    bool initialized = false;
    bool backHandled = false;
    ItemList _equipmentSaveData;  // the fitted entries of curSaveData, in stored order

    virtual bool InitOnEnable() const { return true; }
    virtual void InitEquipment();
    virtual ItemList GetEquipment(const std::shared_ptr<ShipStats>& saveData);
    virtual bool PurchaseItem(const std::shared_ptr<ItemData>& item);

    ItemList GetEquippedItems(EquipmentType type) override;
    void Combine() override;
    void InventorySelected(const std::shared_ptr<ItemData>& item) override;
    std::shared_ptr<ItemData> NullableItemData(const std::shared_ptr<ItemData>& item,
                                               EquipmentType type) override;
    void OnInspectorReset() override;
    void OnEquipmentSelected(const std::shared_ptr<ItemData>& item) override;
    void OnEquipmentDeselected() override;
    void OnInventorySelected(const std::shared_ptr<ItemData>& item) override;
    void OnInventoryDeselected() override;
    void OnEquip(const std::shared_ptr<ItemData>& previous,
                 const std::shared_ptr<ItemData>& current) override;
    void OnUnequip(const std::shared_ptr<ItemData>& item) override;
    void OnCombine(const std::shared_ptr<ItemData>& source,
                   const std::shared_ptr<ItemData>& target) override;
    void OnCombineOpened() override;
    virtual void RegisterTutorial();

    // Saves the fitted and owned items and closes the screen's menu.
    void Back();

    // Usable cannon and sail slots for the fifth maximum-upgrade row's Min: round(Min x 6),
    // halves to even, at least 1.
    static int BaseSlotsFor(float min);
    // The type of a stored entry by its position: 0-5 cannon, 6-11 sail, 12 hull, then extra.
    static EquipmentType TypeAt(int position);
    // Damage, health and speed of `target` minus those of `source` (either may be none).
    static std::array<int, 3> GetDeltaStats(const std::shared_ptr<ItemData>& source,
                                            const std::shared_ptr<ItemData>& target);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void Load();
    void SetSlotAmounts();
    void AddDeltaToStats(const std::shared_ptr<ItemData>& previous,
                         const std::shared_ptr<ItemData>& current, int modifier);
    void UpdatePreview();
    void OpenTutorial() const;

    std::shared_ptr<ShipStats> readFrom_;  // the record _equipmentSaveData was read from
};

}  // namespace Quorvale::Equipment

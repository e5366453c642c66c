#pragma once

#include <algorithm>
#include <memory>
#include <utility>

#include "game/foundation/content/StatsModifierData.h"
#include "game/items/upgrades/BaseUpgradeItemData.h"
#include "game/items/upgrades/SkillUpgradeItemData.h"
#include "game/profile/save/SecurePlayerPrefs.h"

// An equipment, first-mate or skill upgrade item: its content data and its total tier, which
// is kept in the save store under the data's id. Only what the profile uses exists so far; the
// tier curve, materials and stat records come with the upgrade screens.
class BaseUpgradeItem {
public:
    // Takes the saved tier when it is above `tier`.
    BaseUpgradeItem(std::shared_ptr<BaseUpgradeItemData> data, int player, int tier)
        : Player(player), TotalTier(tier), _data(std::move(data)) {
        if (_data) TotalTier = std::max(TotalTier, SecurePlayerPrefs::GetInt(_data->ID, 0));
    }
    virtual ~BaseUpgradeItem() = default;

    const std::shared_ptr<BaseUpgradeItemData>& UpgradeItemData() const { return _data; }
    UpgradeSlot SlotNumber() const { return _data ? _data->SlotNumber : UpgradeSlot::None; }

    // The item's total multiplier over its soft cap.
    virtual float NormalizedMultiplier() const { return 0.0f; }
    // A new combined record of the item's current stat records.
    virtual std::shared_ptr<StatsModifierData> GetStats() const {
        return std::make_shared<StatsModifierData>();
    }
    // Writes the total tier under the data's id.
    void Save() const {
        if (_data) SecurePlayerPrefs::SetInt(_data->ID, TotalTier);
    }

    int Player = 0;  // 1 for the player's own items
    int TotalTier = 0;

protected:
    std::shared_ptr<BaseUpgradeItemData> _data;
};

class EquipmentUpgradeItem : public BaseUpgradeItem {
public:
    using BaseUpgradeItem::BaseUpgradeItem;
};

class FirstMateUpgradeItem : public BaseUpgradeItem {
public:
    using BaseUpgradeItem::BaseUpgradeItem;
};

class SkillUpgradeItem : public BaseUpgradeItem {
public:
    SkillUpgradeItem(std::shared_ptr<SkillUpgradeItemData> data, int player, int tier)
        : BaseUpgradeItem(data, player, tier), _skill(std::move(data)) {}

    const std::shared_ptr<SkillUpgradeItemData>& SkillData() const { return _skill; }

private:
    std::shared_ptr<SkillUpgradeItemData> _skill;
};

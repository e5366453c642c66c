#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/foundation/content/StatsModifierBaseData.h"
#include "game/foundation/content/StatsModifierData.h"
#include "game/items/api/BaseUpgradeItemData.h"
#include "game/items/api/SkillUpgradeItemData.h"

// One improvable possession of the player: a ship-equipment slot (cannon, hull, sail), a first
// mate or a captain skill. Its whole progress is its total tier, the number of forges done on
// it, kept in the save store (ItemsProfile) under the asset's ID. One power curve with the
// exponent 2.3 turns the total tier into the material levels and the gold the next forge
// needs, a rarity band, a tier within the band and the multipliers its stat records carry.
//
// All curve arithmetic is in 32-bit floats, rounded to nearest with halves to even. Cumulative
// levels and costs are 64-bit: they pass the 32-bit range from total tier 280 (costs) on, and
// the per-forge figures made from them are capped at the largest int.
class BaseUpgradeItem {
public:
    static constexpr float LevelsPerTierCoefficient = 2.3f;
    static constexpr float GoldCostPerTierCoefficient = 2.3f;
    static constexpr float EntityStatScaleCoefficient = 2.3f;
    static constexpr int TierPerRarity = 5;
    static constexpr int SoftCapItemLevel = 15000;
    static constexpr int SoftCapTotalTier = 20;
    static constexpr int SoftCapCummulativeCosts = 5000000;
    static constexpr int SoftCapEntityLevel = 500;

    // Starts at `tier`, then takes the saved tier when that is higher (loading never lowers a
    // tier). `player` is 1 for the player's own items.
    BaseUpgradeItem(std::shared_ptr<BaseUpgradeItemData> data, int player, int tier);
    virtual ~BaseUpgradeItem() = default;

    // ---- the curve ----
    // Material levels from total tier 0 up to `totalTier`: round((t / 20)^2.3 x 15000).
    static std::int64_t TotalLevelsForTier(int totalTier);
    // Gold of every forge up to `totalTier`: 0 below 1, else round((t / 20)^2.3 x 5000000).
    static std::int64_t CummulativeCostsForTotalTier(int totalTier);
    // Negative `useDRMultiplier`: levels x ceil(t / 5); otherwise the saturating curve with
    // that maximum over the levels.
    static float CalculateTotalItemMultiplier(int totalTier, int useDRMultiplier);
    // (1 - e^(-level / 7500)) x MaxMultiplier.
    static float CalculateDRmultiplierAtUpgradeLevel(int MaxMultiplier, std::int64_t level);
    // The multiplier of a tier-20 item (60000), worked out once.
    static float SoftCapMultiplier();
    // (level / 500)^2.3 x SoftCapMultiplier: a combat level of 500 is a tier-20 item.
    static float CalculateTotalItemMultiplierAtCombatLevel(int level);
    // The saturating curve at the combat level mapped onto upgrade levels (500 -> 15000).
    static float CalculateDRmultiplierAtCombatLevel(int MaxMultiplier, int level);

    // ---- the item ----
    const std::shared_ptr<BaseUpgradeItemData>& UpgradeItemData() const { return _data; }
    UpgradeSlot SlotNumber() const { return _data ? _data->SlotNumber : UpgradeSlot::None; }
    // TotalTier mod 5, or 5 when that is 0 (a new item reads 5).
    int Tier() const;
    // ceil(TotalTier / 5): 0 for a new item, 1 for tiers 1..5, 2 for 6..10, ...
    int Rarity() const;
    float TotalItemMultiplier();
    // TotalItemMultiplier over SoftCapMultiplier: 1 at total tier 20, above 1 beyond it.
    virtual float NormalizedMultiplier();
    bool CanUpgrade(int materialLevel) const { return materialLevel >= MaxLevel; }
    // The gold of the next forge (capped at the largest int).
    virtual int UpgradeCosts();
    // Forges once: the tier goes up by one and is saved. Returns what the given material
    // levels had beyond the forge's need (the caller refunds it as cards).
    int Upgrade(int materialLevel);
    // Rebuilds CurrentStats from the asset's modifiers at the current total tier.
    void SetStats();
    // A fresh combined record of CurrentStats (cannon count 1).
    virtual std::shared_ptr<StatsModifierData> GetStats();
    // A plain item of the same asset and total tier.
    virtual std::shared_ptr<BaseUpgradeItem> GetClone() const;
    virtual void Save() const;
    virtual void Load();
    void DoUpdate();

    int Player = 0;
    int Level = 0;     // material levels in the current preview; 0 outside one
    int MaxLevel = 0;  // material levels from this total tier to the next
    int TotalTier = 0;
    std::vector<std::shared_ptr<StatsModifierBaseData>> CurrentStats;

protected:
    std::shared_ptr<BaseUpgradeItemData> _data;

private:
    void CalculateMaxLevel();
    float totalItemMultiplier_ = -1.0f;  // -1: not yet computed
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

/*
 * Derives an upgrade item's level span, costs and stats from its total tier along one power curve.
 * The constructor loads the saved tier and then runs DoUpdate, which refreshes the cached
 * multiplier, MaxLevel and CurrentStats; Upgrade raises the tier, saves it and runs DoUpdate
 * again. The static functions apply the curve to tiers and combat levels alike, with
 * SoftCapMultiplier as the shared yardstick.
 */
#include "game/items/upgrades/BaseUpgradeItem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Mathf.h"
#include "engine/core/StaticState.h"
#include "game/items/goods/ItemsProfile.h"
#include "game/ships/api/SpeedModifierData.h"

namespace {

// (t / over)^2.3 in single precision.
float Curve(float t, float over) {
    // Half of the cap gives 0.5^2.3, about 0.2, so most of the growth lies near the top.
    return static_cast<float>(
        std::pow(static_cast<double>(t / over),
                 static_cast<double>(BaseUpgradeItem::LevelsPerTierCoefficient)));
}

// Nearest whole number (halves to even), held within the 64-bit range.
std::int64_t RoundToInt64(float value) {
    // True for NaN alone, which a negative tier produces through the fractional power; casting it
    // to an integer would be undefined.
    if (!(value == value)) return 0;
    const double rounded = engine::Mathf::Round(static_cast<double>(value));
    // The bound lies just under 2^63, about 9.223e18, so the cast below cannot overflow.
    if (rounded >= 9.2e18) return std::numeric_limits<std::int64_t>::max();
    if (rounded <= -9.2e18) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(rounded);
}

int Saturated(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

// Negative means not worked out yet; SoftCapMultiplier fills it on first use.
float g_softCap = -1.0f;
SALTREIGN_RESET_STATIC(g_softCap, g_softCap = -1.0f);

// The total tier after the next forge (the last tier has no next one).
int Next(int totalTier) {
    // Staying put at the largest int avoids overflow and makes the next cost and level span 0.
    return totalTier < std::numeric_limits<int>::max() ? totalTier + 1 : totalTier;
}

}  // namespace

BaseUpgradeItem::BaseUpgradeItem(std::shared_ptr<BaseUpgradeItemData> data, int player, int tier)
    : Player(player), TotalTier(tier), _data(std::move(data)) {
    // Load may raise TotalTier, so it has to come before the values derived from it.
    Load();
    DoUpdate();
}

// ---- the curve ----

std::int64_t BaseUpgradeItem::TotalLevelsForTier(int totalTier) {
    return RoundToInt64(Curve(static_cast<float>(totalTier), SoftCapTotalTier) *
                        static_cast<float>(SoftCapItemLevel));
}

std::int64_t BaseUpgradeItem::CummulativeCostsForTotalTier(int totalTier) {
    if (totalTier < 1) return 0;
    return RoundToInt64(Curve(static_cast<float>(totalTier), SoftCapTotalTier) *
                        static_cast<float>(SoftCapCummulativeCosts));
}

float BaseUpgradeItem::CalculateTotalItemMultiplier(int totalTier, int useDRMultiplier) {
    const std::int64_t levels = TotalLevelsForTier(totalTier);
    // A negative useDRMultiplier selects the unbounded form, levels times the rarity band;
    // otherwise it is the ceiling of the flattening curve.
    if (useDRMultiplier < 0) {
        const auto bands = static_cast<std::int64_t>(
            std::ceil(static_cast<float>(totalTier) / static_cast<float>(TierPerRarity)));
        return static_cast<float>(static_cast<double>(levels) * static_cast<double>(bands));
    }
    return CalculateDRmultiplierAtUpgradeLevel(useDRMultiplier, levels);
}

float BaseUpgradeItem::CalculateDRmultiplierAtUpgradeLevel(int MaxMultiplier, std::int64_t level) {
    // The result nears MaxMultiplier without passing it: level 7500 gives an exponent of -1, so a
    // maximum of 40 yields about 25.3.
    const float exponent = static_cast<float>(level) * -0.00013333333f;
    const auto e = static_cast<float>(std::exp(static_cast<double>(exponent)));
    return (1.0f - e) * static_cast<float>(MaxMultiplier);
}

float BaseUpgradeItem::SoftCapMultiplier() {
    if (g_softCap < 0.0f) g_softCap = CalculateTotalItemMultiplier(SoftCapTotalTier, -1);
    return g_softCap;
}

float BaseUpgradeItem::CalculateTotalItemMultiplierAtCombatLevel(int level) {
    // At SoftCapEntityLevel the curve is 1, so the result equals the multiplier of an item at
    // SoftCapTotalTier.
    return Curve(static_cast<float>(level), SoftCapEntityLevel) * SoftCapMultiplier();
}

float BaseUpgradeItem::CalculateDRmultiplierAtCombatLevel(int MaxMultiplier, int level) {
    // Linear, unlike the curve: half the entity cap maps to half of SoftCapItemLevel.
    const float share = static_cast<float>(level) / static_cast<float>(SoftCapEntityLevel);
    return CalculateDRmultiplierAtUpgradeLevel(
        MaxMultiplier, RoundToInt64(share * static_cast<float>(SoftCapItemLevel)));
}

// ---- the item ----

int BaseUpgradeItem::Tier() const {
    const int tier = TotalTier % TierPerRarity;
    // Tiers count from 1 within a rarity. With a TierPerRarity of 5, total tier 10 is tier 5 of
    // rarity 2 and total tier 11 is tier 1 of rarity 3.
    return tier == 0 ? TierPerRarity : tier;
}

int BaseUpgradeItem::Rarity() const {
    return static_cast<int>(
        std::ceil(static_cast<float>(TotalTier) / static_cast<float>(TierPerRarity)));
}

float BaseUpgradeItem::TotalItemMultiplier() {
    if (totalItemMultiplier_ < 0.0f)
        totalItemMultiplier_ = CalculateTotalItemMultiplier(TotalTier, -1);
    return totalItemMultiplier_;
}

float BaseUpgradeItem::NormalizedMultiplier() {
    return TotalItemMultiplier() / SoftCapMultiplier();
}

int BaseUpgradeItem::UpgradeCosts() {
    // The price of one step is the difference of two running totals: 100 and 160 give 60.
    return Saturated(CummulativeCostsForTotalTier(Next(TotalTier)) -
                     CummulativeCostsForTotalTier(TotalTier));
}

int BaseUpgradeItem::Upgrade(int materialLevel) {
    // Read before DoUpdate replaces it with the next tier's span. A materialLevel of 12 against 10
    // needed returns 2; a negative result means it fell short, though the tier has still risen.
    const int needed = MaxLevel;
    Level = 0;
    TotalTier = Next(TotalTier);
    Save();
    DoUpdate();
    return materialLevel - needed;
}

void BaseUpgradeItem::SetStats() {
    CurrentStats.clear();
    if (!_data) return;
    const float total = TotalItemMultiplier();
    for (const auto& modifier : _data->Modifiers) {
        auto stats = modifier ? modifier->GetStats() : nullptr;
        if (!stats) continue;
        // Speed follows the flattening curve with a ceiling of 40, so its normalized value is a
        // share of 40. Other stats grow with the unbounded multiplier, scaled by their
        // LevelEffect, and are normalized against the soft cap.
        if (dynamic_cast<SpeedModifierData*>(stats.get())) {
            stats->SetMultiplier(stats->Multiplier() + CalculateTotalItemMultiplier(TotalTier, 40));
            stats->SetNormalized(stats->Multiplier() / 40.0f);
        } else {
            stats->SetMultiplier(stats->Multiplier() + total * stats->LevelEffect());
            stats->SetNormalized(total / SoftCapMultiplier());
        }
        CurrentStats.push_back(std::move(stats));
    }
}

std::shared_ptr<StatsModifierData> BaseUpgradeItem::GetStats() {
    SetStats();
    return std::make_shared<StatsModifierData>(CurrentStats, 1);
}

std::shared_ptr<BaseUpgradeItem> BaseUpgradeItem::GetClone() const {
    // The clone's constructor loads the profile too, so it takes the saved tier if that is higher.
    // Level is not carried over.
    return std::make_shared<BaseUpgradeItem>(_data, Player, TotalTier);
}

void BaseUpgradeItem::Save() const {
    // Only the tier is stored, under the data's ID; Level is not.
    if (_data) ItemsProfile::Get().SetInt(_data->ID, TotalTier);
}

void BaseUpgradeItem::Load() {
    // A saved tier can raise the given one but not lower it: 1 with 4 saved becomes 4, and 6 stays
    // 6.
    if (_data) TotalTier = std::max(TotalTier, ItemsProfile::Get().GetInt(_data->ID, 0));
}

void BaseUpgradeItem::DoUpdate() {
    // Refreshed before SetStats, which reads this cache and would otherwise use the former tier's
    // value.
    totalItemMultiplier_ = CalculateTotalItemMultiplier(TotalTier, -1);
    CalculateMaxLevel();
    SetStats();
}

void BaseUpgradeItem::CalculateMaxLevel() {
    // The span is the levels between this tier and the next: totals of 40 and 55 give 15.
    MaxLevel = Saturated(TotalLevelsForTier(Next(TotalTier)) - TotalLevelsForTier(TotalTier));
}

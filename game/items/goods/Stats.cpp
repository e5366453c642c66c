/*
 * Builds StatsModifierData records from ship data, upgrade items and profile values. Two builders
 * gather modifier records and let the record combine them, while the multiplayer preview computes
 * its bases directly from tuning values. The low-level bonus is a separate factor that these
 * builders do not apply.
 */
#include "game/items/goods/Stats.h"

#include <algorithm>

#include "game/foundation/content/ShipDataObject.h"
#include "game/items/goods/ItemsProfile.h"
#include "game/items/upgrades/BaseUpgradeItem.h"
#include "game/items/upgrades/StatsModifierHelper.h"

std::shared_ptr<StatsModifierData> Stats::GenerateEntityStatsForLevel(
    int level, const ShipDataObject* shipData) {
    // The floor applies to every later use of the level: a request for level 1 takes the
    // multipliers of level 2 and a level bonus base of 1.
    level = std::max(level, 2);
    const StatsModifierData::DataList records =
        shipData ? StatsModifierHelper::GetModifierData(shipData->StatsModifiers)
                 : StatsModifierData::DataList{};
    const float multiplier = BaseUpgradeItem::CalculateTotalItemMultiplierAtCombatLevel(level);
    const int cannons = shipData ? shipData->NetworkStats.Cannons : 3;
    auto stats = std::make_shared<StatsModifierData>(records, cannons);
    // The multipliers are added to what the modifier records already gave, not put in their place.
    stats->SetDamageMultiplier(stats->DamageMultiplier() + multiplier);
    stats->SetHealthMultiplier(stats->HealthMultiplier() + multiplier);
    stats->SetSpeedMultiplier(stats->SpeedMultiplier() +
                              BaseUpgradeItem::CalculateDRmultiplierAtCombatLevel(30, level));
    stats->SetDynamicDifficultyMultiplier(ItemsProfile::Get().DynamicDifficulty());
    stats->SetLevelBonusBase(static_cast<float>(std::max(level - 1, 0)));
    // Comes after the setters so that the power level is worked out with the values set above.
    stats->ReCalcPowerLevel();
    return stats;
}

std::shared_ptr<StatsModifierData> Stats::GetShipStats(
    const std::vector<std::shared_ptr<BaseUpgradeItem>>& equipment, const ShipDataObject& shipData,
    bool /*isPlayer*/) {
    StatsModifierData::DataList records;
    for (const auto& item : equipment) {
        // Empty equipment slots and items without a stat record are skipped, so the list holds no
        // null from the equipment.
        if (auto stats = item ? item->GetStats() : nullptr) records.push_back(std::move(stats));
    }
    for (auto& record : StatsModifierHelper::GetModifierData(shipData.StatsModifiers)) {
        records.push_back(std::move(record));
    }
    return std::make_shared<StatsModifierData>(records, shipData.NetworkStats.Cannons);
}

float Stats::GetPlayerLowLevelBonus(int EndLevel, float MaxBonus) {
    float t = 0.0f;
    // Guards the division below. The casts keep the fraction, which integer division would cut to
    // 0.
    if (EndLevel != 0) {
        const int level = ItemsProfile::Get().Level();
        t = std::clamp(static_cast<float>(EndLevel - level) / static_cast<float>(EndLevel), 0.0f,
                       1.0f);
    }
    // With EndLevel 10, MaxBonus 1.5 and player level 4, t is 0.6 and the result 1.3. At level 12,
    // t would be -0.2 but is clamped to 0, giving 1.
    return 1.0f + (MaxBonus - 1.0f) * t;
}

std::shared_ptr<StatsModifierData> Stats::GetNetworkStats(const NetworkEntityStatsMod& values,
                                                          const StatsModifierData& mods) {
    const auto power = static_cast<float>(values.Power);
    const auto cannons = static_cast<float>(values.Cannons);
    // With DPSMod 1, power 100, damage multiplier 1, cooldown 2 and 3 cannons this is 10 x 6 = 60.
    const float damage =
        values.DPSMod * power * mods.DamageMultiplier() * 0.1f * (mods.Cooldown() * cannons);
    const float health =
        values.SurfaceArea * (values.HealthMod * power * mods.HealthMultiplier() * 3.0f);
    // The 30 is a base that no factor scales: SpeedMod 1, power 100 and multiplier 1 give 15 + 30
    // = 45.
    const float speed = values.SpeedMod * power * mods.SpeedMultiplier() * 0.15f + 30.0f;
    // The record derives its own cooldown from the cannon count and its power level from the
    // bases, so the reload time worked out here only travels along as the unused argument.
    const float cooldown =
        mods.Cooldown() * cannons / (values.SpeedMod * 100.0f * mods.SpeedMultiplier() * 0.05f) +
        0.5f;
    return std::make_shared<StatsModifierData>(damage, health, speed, cooldown, power,
                                               values.Cannons);
}

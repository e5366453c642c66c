#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/JsonRecordFwd.h"
#include "game/foundation/core/MinMax.h"
#include "game/hub/api/UpgradeSlotType.h"
#include "game/items/api/ItemStats.h"
#include "game/items/api/ItemType.h"
#include "game/ships/api/StructureExperience.h"

// The balance asset: the designer's tuning of the economy and the ship upgrades. The content
// catalogue holds the one instance (Database::GlobalStats); nothing writes it at run time.
// Lookups never fail: a missing row gives 0 or none.
class GlobalStats : public engine::ContentRecord {
public:
    // The upgrade tuning of one ship stat slot.
    struct ShipStatistics {
        UpgradeSlotType Type = UpgradeSlotType::Hull;
        float Value = 0.0f;           // the slot's full-scale base value
        float CommanderBoost = 0.0f;  // worth of one commander boost point in the slot
        SALTREIGN_RECORD("ShipStatistics", Type, Value, CommanderBoost)
    };

    static constexpr int MaxUpgradeLevel = 4;

    std::vector<::ItemStats> ItemStats;  // one row per goods kind
    std::vector<StructureExperience> StructureStats;
    std::vector<float> GlobalUpgradeValues;  // price factor per ship-upgrade level
    engine::AnimationCurve Affinity;         // market price factor by faction affinity 0..1
    int CommanderPrice = 0;
    Quorvale::Tools::MinMax CrewPrice;  // per recruit: Max at crew share 0 down to Min at 1
    float CrewSpeedBonus = 10.0f;
    float CrewReloadBonus = 10.0f;
    float FlagsMaxPrice = 0.0f;
    float SailsMaxPrice = 0.0f;
    float SailsUpgradeMaxPrice = 0.0f;
    float SailsUpgradeStrength = 0.0f;
    float AmmoMaxPrice = 0.0f;
    float GunsMaxUpgradePrice = 0.0f;
    float GunsUpgradeStrength = 0.0f;
    int StackMinutes = 60;                          // seconds between market stock units
    int GlobalStackSize = 250;                      // market stock unit
    Quorvale::Tools::MinMax WarehouseMaxStackSize;  // Min is the starting warehouse stack size
    Quorvale::Tools::MinMax ShipInventorySpace;     // cargo slots by the ship's share
    int CombinedPurchaseCost = 0;                   // gold per unit of a ship's purchase cost
    engine::AnimationCurve UpgradeCurve;            // growth of a stat slot by level share
    std::vector<ShipStatistics> ShipStats;          // one per upgrade slot, in the ships' order

    SALTREIGN_RECORD("GlobalStats", ItemStats, StructureStats, GlobalUpgradeValues, Affinity,
                     CommanderPrice, CrewPrice, CrewSpeedBonus, CrewReloadBonus, FlagsMaxPrice,
                     SailsMaxPrice, SailsUpgradeMaxPrice, SailsUpgradeStrength, AmmoMaxPrice,
                     GunsMaxUpgradePrice, GunsUpgradeStrength, StackMinutes, GlobalStackSize,
                     WarehouseMaxStackSize, ShipInventorySpace, CombinedPurchaseCost, UpgradeCurve,
                     ShipStats)

    // BasePrice of the kind's first row; 0 without one.
    int GetItemGoldStats(::ItemType type) const {
        for (const auto& row : ItemStats) {
            if (row.ItemType == type) return row.BasePrice;
        }
        return 0;
    }
    // The slot's first row; none without one.
    const ShipStatistics* GetShipStats(UpgradeSlotType type) const {
        for (const auto& row : ShipStats) {
            if (row.Type == type) return &row;
        }
        return nullptr;
    }
    // The factor at the level clamped to the table; 0 for an empty table.
    float GetGlobalUpgradeValues(int level) const {
        if (GlobalUpgradeValues.empty()) return 0.0f;
        return GlobalUpgradeValues[Clamped(level, GlobalUpgradeValues.size())];
    }
    // The entry at the level clamped to the table; 0 for an empty table.
    float GetStructureExperience(int level) const {
        if (StructureStats.empty()) return 0.0f;
        return StructureStats[Clamped(level, StructureStats.size())].UpgradeLevel;
    }

private:
    static std::size_t Clamped(int level, std::size_t size) {
        return static_cast<std::size_t>(std::clamp(level, 0, static_cast<int>(size) - 1));
    }
};

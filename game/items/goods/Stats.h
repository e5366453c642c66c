#pragma once

#include <memory>
#include <vector>

#include "game/foundation/content/StatsModifierData.h"
#include "game/items/api/NetworkEntityStatsMod.h"

class BaseUpgradeItem;
class ShipDataObject;

// The combat stat formulas: content and progress turned into the entity stat record every
// fighting ship uses for damage, health, speed, reload and power level.
class Stats {
public:
    Stats() = delete;

    // The stats of an AI ship at a combat level (at least 2): the form's own modifier records
    // (none without ship data), with the combat level's item multiplier added to damage and
    // health, the saturating speed curve (maximum 30) added to speed, the profile's dynamic
    // difficulty, and one percent of damage and health per level above 1. Cannons from the
    // form's multiplayer stats, 3 without ship data.
    static std::shared_ptr<StatsModifierData> GenerateEntityStatsForLevel(
        int level, const ShipDataObject* shipData);
    // The stats of a ship from upgrade items: every item's record, then the ship's own
    // modifier records, with the ship's cannon count. isPlayer is not used.
    static std::shared_ptr<StatsModifierData> GetShipStats(
        const std::vector<std::shared_ptr<BaseUpgradeItem>>& equipment,
        const ShipDataObject& shipData, bool isPlayer);
    // 1 + (MaxBonus - 1) x the share of EndLevel the player's level still lacks: MaxBonus at
    // level 0, 1 from EndLevel on (and for an EndLevel of 0).
    static float GetPlayerLowLevelBonus(int EndLevel, float MaxBonus);
    // The multiplayer shipyard's preview of a ship: bases from its tuning and the profile's
    // multiplayer factors (plain factors of 1 and more, not percents).
    static std::shared_ptr<StatsModifierData> GetNetworkStats(const NetworkEntityStatsMod& values,
                                                              const StatsModifierData& mods);
};

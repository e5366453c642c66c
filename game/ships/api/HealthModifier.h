#pragma once

#include "game/foundation/content/StatsModifierBase.h"
#include "game/ships/api/HealthModifierData.h"

// The health kind of stat-modifier asset.
class HealthModifier : public StatsModifierBase {
public:
    // A new HealthModifierData: HealthBase = Base, HealthMultiplier = Modifier, LevelEffect =
    // LevelEffect.
    std::shared_ptr<StatsModifierBaseData> GetStats() const override {
        return MakeStats<HealthModifierData>();
    }

    SALTREIGN_RECORD_DERIVED("HealthModifier", StatsModifierBase)
};

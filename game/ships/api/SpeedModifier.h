#pragma once

#include "game/foundation/content/StatsModifierBase.h"
#include "game/ships/api/SpeedModifierData.h"

// The speed kind of stat-modifier asset.
class SpeedModifier : public StatsModifierBase {
public:
    // A new SpeedModifierData: SpeedBase = Base, SpeedMultiplier = Modifier, LevelEffect =
    // LevelEffect.
    std::shared_ptr<StatsModifierBaseData> GetStats() const override {
        return MakeStats<SpeedModifierData>();
    }

    SALTREIGN_RECORD_DERIVED("SpeedModifier", StatsModifierBase)
};

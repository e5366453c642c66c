#pragma once

#include "game/foundation/content/DamageModifierData.h"
#include "game/foundation/content/StatsModifierBase.h"

// The damage kind of stat-modifier asset.
class DamageModifier : public StatsModifierBase {
public:
    // A new DamageModifierData: DamageBase = Base, DamageMultiplier = Modifier, LevelEffect =
    // LevelEffect; its normalised value stays 0.
    std::shared_ptr<StatsModifierBaseData> GetStats() const override {
        return MakeStats<DamageModifierData>();
    }

    SALTREIGN_RECORD_DERIVED("DamageModifier", StatsModifierBase)
};

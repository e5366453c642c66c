#pragma once

#include <memory>

#include "engine/core/JsonRecordFwd.h"
#include "game/foundation/content/StatsModifierBaseData.h"

// A stat-modifier asset: authored base, multiplier (percent) and level effect of one stat.
// GetStats makes a new stat record of the asset's kind; the base kind makes none.
class StatsModifierBase : public engine::ContentRecord {
public:
    float Base = 0.0f;
    float Modifier = 0.0f;  // percent
    float LevelEffect = 0.0f;

    virtual std::shared_ptr<StatsModifierBaseData> GetStats() const { return nullptr; }

    SALTREIGN_RECORD("StatsModifierBase", Base, Modifier, LevelEffect)

protected:
    // Copies the asset's three values into a new single-stat record of type T.
    template <class T>
    std::shared_ptr<StatsModifierBaseData> MakeStats() const {
        auto data = std::make_shared<T>();
        data->SetBase(Base);
        data->SetMultiplier(Modifier);
        data->SetLevelEffect(LevelEffect);
        return data;
    }
};

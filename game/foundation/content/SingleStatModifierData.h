#pragma once

#include "game/foundation/content/StatsModifierBaseData.h"

// The stat record of a single-stat modifier (damage, health or speed): it stores one base, one
// multiplier, one normalised value and a level effect. Each kind maps its own stat's three
// properties onto these; every other stat keeps the base behaviour and reads 0.
class SingleStatModifierData : public StatsModifierBaseData {
public:
    float Base() const override { return _Base; }
    void SetBase(float value) override { _Base = value; }
    float Multiplier() const override { return _Multiplier; }
    void SetMultiplier(float value) override { _Multiplier = value; }
    float Normalized() const override { return _Normalized; }
    void SetNormalized(float value) override { _Normalized = value; }
    float LevelEffect() const override { return Effect; }
    void SetLevelEffect(float value) override { Effect = value; }

    float _Base = 0.0f;
    float _Multiplier = 0.0f;  // percent
    float _Normalized = 0.0f;
    float Effect = 0.0f;
};

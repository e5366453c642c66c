#pragma once

#include "game/foundation/content/SingleStatModifierData.h"

// The stat record of a speed modifier: the speed names read and write the generic values.
class SpeedModifierData : public SingleStatModifierData {
public:
    float SpeedBase() const override { return Base(); }
    void SetSpeedBase(float value) override { SetBase(value); }
    float SpeedMultiplier() const override { return Multiplier(); }
    void SetSpeedMultiplier(float value) override { SetMultiplier(value); }
    float SpeedNormalized() const override { return Normalized(); }
    void SetSpeedNormalized(float value) override { SetNormalized(value); }
};

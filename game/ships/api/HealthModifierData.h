#pragma once

#include "game/foundation/content/SingleStatModifierData.h"

// The stat record of a health modifier: the health names read and write the generic values.
class HealthModifierData : public SingleStatModifierData {
public:
    float HealthBase() const override { return Base(); }
    void SetHealthBase(float value) override { SetBase(value); }
    float HealthMultiplier() const override { return Multiplier(); }
    void SetHealthMultiplier(float value) override { SetMultiplier(value); }
    float HealthNormalized() const override { return Normalized(); }
    void SetHealthNormalized(float value) override { SetNormalized(value); }
};

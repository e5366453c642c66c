#pragma once

#include "game/foundation/content/SingleStatModifierData.h"

// The stat record of a damage modifier: the damage names read and write the generic three
// values; health and speed stay 0.
class DamageModifierData : public SingleStatModifierData {
public:
    float DamageBase() const override { return Base(); }
    void SetDamageBase(float value) override { SetBase(value); }
    float DamageMultiplier() const override { return Multiplier(); }
    void SetDamageMultiplier(float value) override { SetMultiplier(value); }
    float DamageNormalized() const override { return Normalized(); }
    void SetDamageNormalized(float value) override { SetNormalized(value); }
};

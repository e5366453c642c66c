/*
 * Works out effective stats through the virtual readers, so a kind's overrides feed these
 * formulas.
 */
#include "game/foundation/content/StatsModifierBaseData.h"

float StatsModifierBaseData::Scaled(float base, float multiplier) const {
    const float levelled = base * (1.0f + LevelBonusBase() / 100.0f);
    // Base 100, level bonus 10 and multiplier 50 give 110, then 165; a buff of 0.5 makes 247.5.
    const float sum = levelled + levelled * (multiplier / 100.0f);
    return sum * DynamicDifficultyMultiplier() * (1.0f + BuffMultiplier());
}

float StatsModifierBaseData::Damage() const {
    return Scaled(DamageBase(), DamageMultiplier());
}

float StatsModifierBaseData::Health() const {
    return Scaled(HealthBase(), HealthMultiplier());
}

float StatsModifierBaseData::Speed() const {
    const float s = SpeedBase();
    return s + s * (SpeedMultiplier() / 100.0f);
}

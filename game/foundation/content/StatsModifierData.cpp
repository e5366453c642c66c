/*
 * Folds several stat records into one and rates the result as a power level. Both constructors set
 * the weights and bases before ReCalcPowerLevel, which reads them. Later setter calls leave the
 * stored power level stale until PowerLevel is next read.
 */
#include "game/foundation/content/StatsModifierData.h"

StatsModifierData::StatsModifierData(const DataList& datas, int cannons) {
    SetWeights(cannons);
    SetCooldown(CalculateCooldown(cannons));
    // Only a list without entries gets bases of 1; one holding just nulls keeps them at 0.
    if (datas.empty()) {
        SetDamageBase(1.0f);
        SetHealthBase(1.0f);
        SetSpeedBase(1.0f);
    }
    for (const auto& data : datas) {
        if (!data) continue;
        SetDamageBase(DamageBase() + data->DamageBase());
        // Percentages add up rather than compound: two parts of 10 give 20, not 21.
        SetDamageMultiplier(DamageMultiplier() + data->DamageMultiplier());
        SetDamageNormalized(DamageNormalized() + data->DamageNormalized());
        SetHealthBase(HealthBase() + data->HealthBase());
        SetHealthMultiplier(HealthMultiplier() + data->HealthMultiplier());
        SetHealthNormalized(HealthNormalized() + data->HealthNormalized());
        SetSpeedBase(SpeedBase() + data->SpeedBase());
        SetSpeedMultiplier(SpeedMultiplier() + data->SpeedMultiplier());
        SetSpeedNormalized(SpeedNormalized() + data->SpeedNormalized());
    }
    ReCalcPowerLevel();
}

StatsModifierData::StatsModifierData(float damage, float health, float speed, float /*cooldown*/,
                                     float /*powerlevel*/, int cannons) {
    SetDamageBase(damage);
    SetHealthBase(health);
    SetSpeedBase(speed);
    SetWeights(cannons);
    SetCooldown(CalculateCooldown(cannons));
    ReCalcPowerLevel();
}

void StatsModifierData::SetWeights(int cannons) {
    // Damage counts once per cannon, so with 0 cannons it adds nothing to the power level.
    _DamageStatValue = static_cast<float>(cannons);
    _HealthStatValue = 3.0f;
    _SpeedStatValue = 0.15f;
}

float StatsModifierData::PowerLevel() const {
    ReCalcPowerLevel();
    return _PowerLevel;
}

void StatsModifierData::ReCalcPowerLevel() const {
    _PowerLevel =
        Damage() * DamageStatValue() + Health() * HealthStatValue() + Speed() * SpeedStatValue();
}

float StatsModifierData::CalculateCooldown(int cannons) const {
    // A count of 0 would divide 0 by 0; it is treated like the other small counts.
    if (cannons <= 10) return 0.5f;
    const float n = static_cast<float>(cannons);
    // Twenty cannons give (5 + 2.5) / 20 = 0.375; at ten the formula would give 0.5, so the two
    // branches meet.
    return (5.0f + 0.25f * (n - 10.0f)) / n;
}

#pragma once

#include <memory>
#include <vector>

#include "engine/serial/Fields.h"
#include "game/foundation/content/StatsModifierBaseData.h"

// The combined stat record of one ship, enemy, upgrade item or match ship: the sum of a list of
// stat records, with the reload cooldown derived from the cannon count and the power level from
// the effective stats.
class StatsModifierData : public StatsModifierBaseData {
public:
    using DataList = std::vector<std::shared_ptr<StatsModifierBaseData>>;

    StatsModifierData() = default;
    // Sums the damage, health and speed bases, multipliers and normalised values of `datas` (an
    // empty list gives bases of 1); nothing else of the parts is taken over.
    StatsModifierData(const DataList& datas, int cannons);
    // Sets the three bases. `cooldown` and `powerlevel` are not used: the cooldown always
    // follows the cannon count and the power level the stats.
    StatsModifierData(float damage, float health, float speed, float cooldown, float powerlevel,
                      int cannons);

    float DamageBase() const override { return _DamageBase; }
    void SetDamageBase(float value) override { _DamageBase = value; }
    float HealthBase() const override { return _HealthBase; }
    void SetHealthBase(float value) override { _HealthBase = value; }
    float SpeedBase() const override { return _SpeedBase; }
    void SetSpeedBase(float value) override { _SpeedBase = value; }

    float DamageMultiplier() const override { return _DamageMod; }
    void SetDamageMultiplier(float value) override { _DamageMod = value; }
    float HealthMultiplier() const override { return _HealthMod; }
    void SetHealthMultiplier(float value) override { _HealthMod = value; }
    float SpeedMultiplier() const override { return _SpeedMod; }
    void SetSpeedMultiplier(float value) override { _SpeedMod = value; }

    float DamageNormalized() const override { return _DamageNormalized; }
    void SetDamageNormalized(float value) override { _DamageNormalized = value; }
    float HealthNormalized() const override { return _HealthNormalized; }
    void SetHealthNormalized(float value) override { _HealthNormalized = value; }
    float SpeedNormalized() const override { return _SpeedNormalized; }
    void SetSpeedNormalized(float value) override { _SpeedNormalized = value; }

    // Recomputes the power level from the current stats, then returns it.
    float PowerLevel() const override;
    float Cooldown() const override { return _Cooldown; }

    float DynamicDifficultyMultiplier() const override { return _DynamicDifficultyMultiplier; }
    void SetDynamicDifficultyMultiplier(float value) override {
        _DynamicDifficultyMultiplier = value;
    }
    float LevelBonusBase() const override { return _LevelBonusBase; }
    void SetLevelBonusBase(float value) override { _LevelBonusBase = value; }

    float Base() const override { return 0.0f; }
    void SetBase(float value) override {}
    float Multiplier() const override { return 0.0f; }
    void SetMultiplier(float value) override {}
    float Normalized() const override { return 0.0f; }
    void SetNormalized(float value) override {}

    // PowerLevel = Damage * damage weight + Health * health weight + Speed * speed weight.
    virtual void ReCalcPowerLevel() const;
    // Seconds per cannon: 0.5 up to ten cannons; above ten a full broadside takes 5 s plus
    // 0.25 s for each cannon beyond the tenth. Counts below 1 give 0.5 (0 has no defined
    // cooldown of its own).
    virtual float CalculateCooldown(int cannons) const;

    float _DamageBase = 0.0f;
    float _DamageMod = 0.0f;  // percent
    float _DamageNormalized = 0.0f;
    float _HealthBase = 0.0f;
    float _HealthMod = 0.0f;  // percent
    float _HealthNormalized = 0.0f;
    float _SpeedBase = 0.0f;
    float _SpeedMod = 0.0f;  // percent
    float _SpeedNormalized = 0.0f;
    float _Cooldown = 0.5f;  // seconds per cannon
    mutable float _PowerLevel = 0.0f;
    float _DynamicDifficultyMultiplier = 1.0f;
    float _LevelBonusBase = 0.0f;  // percent
    float _DamageStatValue = 0.0f;
    float _HealthStatValue = 3.0f;
    float _SpeedStatValue = 0.15f;

    SALTREIGN_FIELDS(_DamageBase, _DamageMod, _DamageNormalized, _HealthBase, _HealthMod,
                     _HealthNormalized, _SpeedBase, _SpeedMod, _SpeedNormalized, _Cooldown,
                     _PowerLevel, _DynamicDifficultyMultiplier, _LevelBonusBase, _DamageStatValue,
                     _HealthStatValue, _SpeedStatValue)

protected:
    void SetPowerLevel(float value) override { _PowerLevel = value; }
    void SetCooldown(float value) override { _Cooldown = value; }

private:
    float DamageStatValue() const { return _DamageStatValue; }
    float HealthStatValue() const { return _HealthStatValue; }
    float SpeedStatValue() const { return _SpeedStatValue; }
    void SetWeights(int cannons);
};

#pragma once

// The stat record base: the effective damage, health and speed of a ship, enemy or item, worked
// out from a set of virtual properties so that each kind of record only says where its numbers
// are kept. Every reader returns 0 and every writer ignores its value unless a kind overrides
// it; PowerLevel and Cooldown read 1 and the difficulty factor reads 1. BuffMultiplier and
// LevelBonusBase are stored here.
//
// All arithmetic is in 32-bit floats, in the order the formulas are written, so that results
// match the balance tables bit for bit.
class StatsModifierBaseData {
public:
    virtual ~StatsModifierBaseData() = default;

    // Effective values (read-only).
    // Damage = B * (1 + L/100) * (1 + M/100) * D * (1 + F), computed as
    // (B * (1 + L/100) + B * (1 + L/100) * (M/100)) * D * (1 + F);
    // B base, L level bonus (percent), M multiplier (percent), D difficulty, F buff (fraction).
    virtual float Damage() const;
    // The same formula on the health values.
    virtual float Health() const;
    // Speed = S + S * (M/100): no level bonus, difficulty or buff.
    virtual float Speed() const;

    virtual float DamageBase() const { return 0.0f; }
    virtual void SetDamageBase(float value) {}
    virtual float HealthBase() const { return 0.0f; }
    virtual void SetHealthBase(float value) {}
    virtual float SpeedBase() const { return 0.0f; }
    virtual void SetSpeedBase(float value) {}

    // Multipliers, in percent.
    virtual float DamageMultiplier() const { return 0.0f; }
    virtual void SetDamageMultiplier(float value) {}
    virtual float HealthMultiplier() const { return 0.0f; }
    virtual void SetHealthMultiplier(float value) {}
    virtual float SpeedMultiplier() const { return 0.0f; }
    virtual void SetSpeedMultiplier(float value) {}

    virtual float DamageNormalized() const { return 0.0f; }
    virtual void SetDamageNormalized(float value) {}
    virtual float HealthNormalized() const { return 0.0f; }
    virtual void SetHealthNormalized(float value) {}
    virtual float SpeedNormalized() const { return 0.0f; }
    virtual void SetSpeedNormalized(float value) {}

    virtual float PowerLevel() const { return 1.0f; }
    virtual float Cooldown() const { return 1.0f; }  // seconds per cannon
    virtual float LevelEffect() const { return 0.0f; }
    virtual void SetLevelEffect(float value) {}

    virtual float DynamicDifficultyMultiplier() const { return 1.0f; }
    virtual void SetDynamicDifficultyMultiplier(float value) {}
    // A fraction: 0.5 adds half.
    virtual float BuffMultiplier() const { return BuffMultiplier_; }
    virtual void SetBuffMultiplier(float value) { BuffMultiplier_ = value; }
    // Percent on damage and health.
    virtual float LevelBonusBase() const { return LevelBonusBase_; }
    virtual void SetLevelBonusBase(float value) { LevelBonusBase_ = value; }

    // Hooks for update, enable and disable; nothing uses them yet.
    virtual void OnUpdate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}

    // The three values of a single-stat kind, reached without knowing which stat it is.
    virtual float Base() const = 0;
    virtual void SetBase(float value) = 0;
    virtual float Multiplier() const = 0;
    virtual void SetMultiplier(float value) = 0;
    virtual float Normalized() const = 0;
    virtual void SetNormalized(float value) = 0;

protected:
    virtual void SetPowerLevel(float value) {}
    virtual void SetCooldown(float value) {}

    // B * (1 + L/100) * (1 + M/100) * D * (1 + F), in the order the balance tables use.
    float Scaled(float base, float multiplier) const;

    float BuffMultiplier_ = 0.0f;
    float LevelBonusBase_ = 0.0f;
};

#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Mathf.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "game/ships/api/ProjectileType.h"
#include "game/ships/api/SlotType.h"

namespace engine {
class AudioClip;
}
class CharacterShip;
class Gun;
class Health;
class ProjectileData;

// One weapon group: the guns of one side of a ship, on the ship's own object. A salvo
// (FireGuns) fires the guns one after another in waves with short random pauses, one pooled
// projectile per muzzle. The ship builds the groups from its gun slots (CharacterShip); the
// player's, mortar, enemy and multiplayer groups derive from this one.
//
// Timing: the first wave fires inside Attack; the pauses and the reload run on game time.
class Projectile;

class Fireable : public engine::Behaviour {
public:
    ::SlotType SlotType = ::SlotType::Front;
    ::ProjectileType ProjectileType = ::ProjectileType::None;  // None: no ammunition record
    ProjectileData* projectile = nullptr;                      // the catalogue's record
    engine::Ref<CharacterShip> Controller;
    engine::Ref<engine::Transform> controller;  // the owner's placement, cached at the first salvo
    std::vector<engine::Ref<Gun>> Guns;
    engine::Ref<engine::Transform> shell;  // template root of the shot
    float _reloadSpeed = -1.0f;            // seconds; -1 = not yet computed
    float _damage = 0.0f;                  // per shot
    float damageMultiplier = 1.0f;
    float range = 0.0f;
    float damageIncrease = 0.0f;  // temporary flat bonus per shot
    float scale = 1.0f;           // of every projectile
    std::shared_ptr<engine::AudioClip> FireClip;
    int barrelAmount = 0;                                     // muzzles over all guns
    int FireLayer = 0;                                        // layer mask
    float _lastAttackTime = engine::Mathf::NegativeInfinity;  // game time of the last salvo
    engine::Ref<engine::Transform> curTarget;                 // none: fire straight out
    engine::Vector3 _up;
    bool fireing = false;
    bool changedBullet = false;
    ::ProjectileType buffer = ::ProjectileType::None;
    int gunCount = 0;
    int waveCount = 1;  // guns fired between two pauses

    // Reload seconds, computed once: max(Cooldown x muzzles, Cooldown) of the owner's stats.
    virtual float ReloadSpeed();
    // Ammunition record, template and gun counts from ProjectileType and Guns.
    virtual void OnMyGunUpdated();
    virtual void FireCommand() { OnFireCommand(true); }
    // MortarBall raises EventManager::FireSpecial only; anything else attacks.
    virtual void OnFireCommand(bool noSpread);
    virtual void Attack(bool noSpread);
    virtual engine::Routine FireGuns();
    // A copy of Guns in random order.
    virtual std::vector<Gun*> GetGunsToFire();
    virtual float GetActiveReloadTime() { return 0.0f; }
    virtual void AttackDone() {}
    virtual void OnAttackComplete() {}
    // The world direction of the side (zero for Mortar and Range).
    virtual engine::Vector3 GetDirection() const;
    // Not while the ship's own health is dead; else strictly after the reload interval.
    virtual bool CanAttack();
    virtual float GetModifiedFireRate() { return ReloadSpeed(); }
    virtual void PlaySound(float volume, float pitch) {}
    virtual void OnGunFired() {}
    // Concrete groups take a shot from the pool; the base logs and gives none.
    virtual engine::Transform* SpawnProjectile();
    virtual void SetLayer(engine::GameObject* instance) {}

    float Damage() const { return _damage * damageMultiplier; }
    void SetDamage(float value) { _damage = value; }
    float LastAttackTime() const { return _lastAttackTime; }
    void SetLastAttackTime(float value) { _lastAttackTime = value; }
    int GunCount() const { return static_cast<int>(Guns.size()); }
    // damage, fire rate (not kept), range, damage multiplier.
    void SetGunValues(float d, float f, float r, float m);
    void IncreaseDamage(float amount, float time);
    void ResetDamage() { damageIncrease = 0.0f; }
    void ResetCooldown();
    // Keeps an aim within 0.1 of the muzzle's facing sideways and not far behind it.
    static engine::Vector3 ClampDirection(const engine::Vector3& forward, const engine::Vector3& v);
    void OnHitEnemy(engine::Vector3 point) {}

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Awake() override;
    // A pooled copy of `shell` put on the group's layer (SetLayer); none without a pool.
    engine::Transform* SpawnPooledShell();
    // Puts a shot and its children on the player side's layer "PlayerFire".
    static void SetPlayerFireLayer(engine::GameObject* instance);
    // Puts a shot and its children on the enemy side's layer "EnemyFire".
    static void SetEnemyFireLayer(engine::GameObject* instance);
    // Sends a shot from this muzzle at the point `aimAt`, its direction kept within the muzzle's
    // clamp (ClampDirection), with this damage and the group's projectile type.
    void AimShot(Projectile& shot, engine::Transform* muzzle, const engine::Vector3& aimAt,
                 float damage);
    // The projectile record of ProjectileType and its shell template; false (nothing changed)
    // for no type or when the database has no such projectile.
    bool LoadShell();
    // The fire positions of all these guns together.
    template <class G>
    static int BarrelCount(const std::vector<engine::Ref<G>>& guns) {
        int barrels = 0;
        for (const auto& gun : guns) {
            if (gun) barrels += static_cast<int>(gun->FirePositions.size());
        }
        return barrels;
    }
    void Start() override;

    engine::Transform* _transform = nullptr;
    engine::Ref<Health> _health;
    bool _hasHealth = false;
};

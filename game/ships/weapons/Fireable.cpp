/*
 * Fires salvos from a group of guns. Attack asks CanAttack about life and reload, starts the
 * FireGuns coroutine and stamps the time from which the next reload is measured. FireGuns depends
 * on the record, shell and counts that OnMyGunUpdated prepares; Start calls it once, and a later
 * change of guns or projectile type needs another call. Shots come from the virtual
 * SpawnProjectile, which derived groups supply, and leave along GetDirection or, with a target,
 * through AimShot.
 */
#include "game/ships/weapons/Fireable.h"

#include <algorithm>
#include <utility>

#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/foundation/content/Database.h"
#include "game/foundation/content/StatsModifierData.h"
#include "game/foundation/core/UtilityFunctions.h"
#include "game/foundation/events/EventManager.h"
#include "game/ships/api/ProjectileData.h"
#include "game/ships/core/CharacterShip.h"
#include "game/ships/damage/Health.h"
#include "game/ships/weapons/Gun.h"
#include "game/ships/weapons/Projectile.h"
#include "game/ships/weapons/TemplateRoots.h"

using engine::Mathf;
using engine::Vector3;

void Fireable::Awake() {
    // The name must match the string that IncreaseDamage passes to Invoke and CancelInvoke.
    engine::Messages::Register<Fireable>("ResetDamage", &Fireable::ResetDamage);
    _transform = transform();
    if (!Controller) Controller = GetComponent<CharacterShip>();
}

void Fireable::Start() {
    _up = Vector3(0.0f, 2.0f, 0.0f);
    OnMyGunUpdated();
    _health = GetComponent<Health>();
    _hasHealth = static_cast<bool>(_health);
}

// The first call fixes the result, so later changes to the stats or guns have no effect while
// _reloadSpeed differs from -1. A cooldown of 2 with 3 muzzles gives 6 seconds; with no muzzles
// the max keeps it at 2.
float Fireable::ReloadSpeed() {
    if (_reloadSpeed == -1.0f) {
        float cooldown = 0.5f;  // the stat record's own default
        if (Controller) {
            if (auto stats = Controller->EntityStats()) cooldown = stats->Cooldown();
        }
        const int positions = BarrelCount(Guns);
        _reloadSpeed = std::max(cooldown * static_cast<float>(positions), cooldown);
    }
    return _reloadSpeed;
}

bool Fireable::LoadShell() {
    if (ProjectileType == ::ProjectileType::None) return false;
    Database* db = Database::Instance();
    // A failed lookup leaves the record null, and FireGuns then plays the guns' flashes without
    // spawning shots.
    projectile = db ? db->GetProjectile(ProjectileType) : nullptr;
    if (!projectile) return false;
    shell = TemplateRoot(projectile->Shell());
    return true;
}

void Fireable::OnMyGunUpdated() {
    if (!LoadShell()) return;
    barrelAmount = BarrelCount(Guns);
    gunCount = static_cast<int>(Guns.size());
    // One gun per wave below 20 guns, 2 from 20, 3 from 30 and at most 4 from 40 up.
    waveCount = Mathf::Clamp(gunCount / 10, 1, 4);
}

void Fireable::OnFireCommand(bool noSpread) {
    if (ProjectileType == ::ProjectileType::MortarBall) {
        EventManager::FireSpecial();
        return;
    }
    Attack(noSpread);
}

void Fireable::Attack(bool /*noSpread*/) {
    if (!CanAttack()) return;
    // The coroutine runs up to its first pause before the time is stamped, so the reload interval
    // includes the salvo's pauses.
    StartCoroutine(FireGuns());
    _lastAttackTime = engine::Time::time();
    OnAttackComplete();
}

bool Fireable::CanAttack() {
    // _hasHealth remembers what Start found: a ship that never had a Health may fire, while one
    // whose Health has since gone counts as dead.
    if (_hasHealth && (!_health || !_health->IsAlive())) return false;
    return _lastAttackTime + GetModifiedFireRate() < engine::Time::time();
}

// Sorting by a random key shuffles the guns. Empty entries stay in the list as null; FireGuns
// skips them, yet they still count towards a wave.
std::vector<Gun*> Fireable::GetGunsToFire() {
    std::vector<std::pair<float, Gun*>> keyed;
    for (const auto& gun : Guns) keyed.emplace_back(engine::Random::Range(0.0f, 1.0f), gun.Get());
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Gun*> out;
    for (const auto& [key, gun] : keyed) out.push_back(gun);
    return out;
}

Vector3 Fireable::GetDirection() const {
    switch (SlotType) {
        case ::SlotType::Front:
            return transform()->forward();
        case ::SlotType::Right:
            return transform()->right();
        case ::SlotType::Back:
            return -transform()->forward();
        case ::SlotType::Left:
            return -transform()->right();
        default:
            return Vector3();
    }
}

// Returning null makes FireGuns skip the muzzle, so gunFired stays false and no sound is played.
engine::Transform* Fireable::SpawnProjectile() {
    engine::Log::Error("You cant use this, override it");
    return nullptr;
}

engine::Transform* Fireable::SpawnPooledShell() {
    engine::Transform* instance = EventManager::RequestSpawnProjectile(shell.Get());
    if (instance) SetLayer(instance->gameObject());
    return instance;
}

void Fireable::SetPlayerFireLayer(engine::GameObject* instance) {
    Quorvale::Utility::UtilityFunctions::SetLayerRecursively(
        instance, engine::LayerMask::NameToLayer("PlayerFire"), -1);
}

void Fireable::SetEnemyFireLayer(engine::GameObject* instance) {
    Quorvale::Utility::UtilityFunctions::SetLayerRecursively(
        instance, engine::LayerMask::NameToLayer("EnemyFire"), -1);
}

void Fireable::AimShot(Projectile& shot, engine::Transform* muzzle, const Vector3& aimAt,
                       float damage) {
    // The shot is given a point about one unit ahead of the muzzle, not the target itself, so only
    // the clamped direction matters. Unlike an untargeted shot it carries no ship inertia.
    const Vector3 aim =
        ClampDirection(muzzle->forward(), (aimAt - muzzle->position()).Normalized());
    shot.SetProjectile(
        muzzle, muzzle->position() + aim, Vector3(), damage, ProjectileType, transform(),
        [this](Vector3 p) { OnHitEnemy(p); }, Vector3());
}

// A damage or multiplier that brings the product to zero or less makes the next salvo take its
// damage from the owner's stats.
void Fireable::SetGunValues(float d, float /*f*/, float r, float m) {
    _damage = d;
    range = r;
    damageMultiplier = m;
}

void Fireable::IncreaseDamage(float amount, float time) {
    // The bonus replaces an earlier one instead of adding to it: 5 followed by 3 leaves 3.
    damageIncrease = amount;
    // A new bonus runs its own time: the reset of an earlier one must not end it.
    CancelInvoke("ResetDamage");
    Invoke("ResetDamage", time);
}

void Fireable::ResetCooldown() {
    // Puts the last salvo one full reload into the past, so CanAttack's strict comparison passes
    // once game time moves on.
    _lastAttackTime = engine::Time::time() - ReloadSpeed();
}

// Works on world axes: x is held on both sides, z only from below, and y passes unchanged. With
// forward (0, 0, 1), the aim (0.6, 0, 0.8) becomes (0.1, 0, 0.9), which is not normalised again.
Vector3 Fireable::ClampDirection(const Vector3& forward, const Vector3& v) {
    return Vector3(Mathf::Clamp(v.x, forward.x - 0.1f, forward.x + 0.1f), v.y,
                   std::max(v.z, forward.z - 0.1f));
}

engine::Routine Fireable::FireGuns() {
    if (_damage * damageMultiplier <= 0.0f || ReloadSpeed() <= 0.0f) {
        std::shared_ptr<StatsModifierData> stats = Controller ? Controller->EntityStats() : nullptr;
        _damage = stats ? stats->Damage() : 0.0f;
    }
    bool gunFired = false;
    fireing = true;
    // Worked out once, so a bonus that ends during the salvo still counts for its remaining shots.
    // The flat bonus is not multiplied: 10 x 1.5 + 5 = 20, and a MortarBall group of 3 guns raises
    // that to 120.
    float dam = _damage * damageMultiplier + damageIncrease;
    if (ProjectileType == ::ProjectileType::MortarBall) dam *= 2.0f * static_cast<float>(gunCount);
    std::vector<Gun*> gunsToFire = GetGunsToFire();
    if (!controller && Controller) controller = Controller->transform();
    const float guns = static_cast<float>(gunCount);
    // More guns mean shorter pauses: 20 guns wait 0.1 to 0.2 seconds, while 5 guns hit the upper
    // limits of 0.3 and 0.5.
    const float minWait = Mathf::Clamp(2.0f / guns, 0.01f, 0.3f);
    const float maxWait = Mathf::Clamp(4.0f / guns, 0.05f, 0.5f);
    // Far enough in the past for the first gun that fires to pass the sound check.
    float lastFireTime = -5.0f;
    float randomWait = engine::Random::Range(0.1f, 0.25f);
    int count = 0;
    const bool nullCheck = projectile != nullptr && projectile->Shell().IsValid();

    while (!gunsToFire.empty()) {
        Gun* gun = gunsToFire.front();
        if (gun) {
            const Vector3 side = GetDirection() * 100.0f;
            const Vector3 inertia =
                Controller ? Controller->transform()->forward() * Controller->CurrentSpeed()
                           : Vector3();
            if (nullCheck) {
                for (const auto& muzzle : gun->FirePositions) {
                    if (!muzzle) continue;
                    engine::Transform* instance = SpawnProjectile();
                    if (!instance) continue;
                    Projectile* shot = instance->GetComponent<Projectile>();
                    instance->SetPosition(muzzle->position());
                    instance->SetLocalScale(Vector3(scale, scale, scale));
                    if (!shot) continue;
                    if (!curTarget) {
                        // Measured from the gun, not the muzzle, so all muzzles of one gun aim at
                        // the same point 100 units out and 1 up.
                        const Vector3 target =
                            gun->transform()->position() + side + Vector3(0, 1, 0);
                        shot->SetProjectile(
                            muzzle.Get(), target, inertia, dam, ProjectileType, _transform,
                            [this](Vector3 p) { OnHitEnemy(p); }, Vector3());
                    } else {
                        AimShot(*shot, muzzle.Get(), curTarget->position() + _up, dam);
                    }
                    gunFired = true;
                }
            }
            gun->Fire();
            const float now = engine::Time::time();
            // Guns of one wave share the same game time, so at most one of them triggers the
            // sound; later waves stay silent until randomWait has passed.
            if (gunFired && now >= lastFireTime + randomWait) {
                OnGunFired();
                PlaySound(1.0f, 1.0f);
                lastFireTime = now;
                randomWait = engine::Random::Range(0.1f, 0.25f);
            }
        }
        gunsToFire.erase(gunsToFire.begin());
        // A full last wave also pauses here, which delays AttackDone by that wait.
        if (++count == waveCount) {
            count = 0;
            co_await engine::WaitForSeconds(engine::Random::Range(minWait, maxWait));
        }
    }
    fireing = false;
    AttackDone();
}

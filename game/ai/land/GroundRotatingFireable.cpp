/*
 * Carries a fire request from the lead point to the shells. FireCommand finds the player, checks
 * the throttle and picks the target point; OnFireCommand hands the turrets their angles; Attack
 * starts one Salvo coroutine for each gun with a clear view. `player` is shared by all these steps
 * and may become null between them, so each step that uses it checks again.
 */
#include "game/ai/land/GroundRotatingFireable.h"

#include <cmath>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "game/ai/land/GunRotating.h"
#include "game/foundation/events/EventManager.h"
#include "game/ships/core/Ship.h"
#include "game/ships/weapons/Projectile.h"

using engine::Vector3;

void GroundRotatingFireable::OnEnable() {
    EventManager::OnRegisterPlayer.Add(this, &GroundRotatingFireable::OnRegisterPlayer);
}

void GroundRotatingFireable::OnDisable() {
    EventManager::OnRegisterPlayer.Remove(this, &GroundRotatingFireable::OnRegisterPlayer);
}

void GroundRotatingFireable::OnRegisterPlayer(engine::Transform* ship) {
    // Null, or a ship without the component, clears the player; the next FireCommand then asks for
    // one.
    player = ship ? ship->GetComponent<::Ship>() : nullptr;
}

void GroundRotatingFireable::OnMyGunUpdated() {
    // If the shell cannot be loaded, the barrel count keeps its earlier value.
    if (LoadShell()) barrelAmount = BarrelCount(RotatingGuns);
}

bool GroundRotatingFireable::CanAttack() {
    // One second per gun, strictly exceeded: 4 guns that last attacked at 10 may attack again just
    // after 14.
    return LastAttackTime() + static_cast<float>(RotatingGuns.size()) < engine::Time::time();
}

void GroundRotatingFireable::FireCommand() {
    if (!player) {
        engine::Transform* answer = EventManager::RequestPlayer();
        player = answer ? answer->GetComponent<::Ship>() : nullptr;
    }
    // Checked before aiming, so turrets get new angles only when the throttle is open; in between
    // they finish turning to the last ones.
    if (!player || !CanAttack()) return;
    engine::Transform* ship = player->transform();
    const float now = engine::Time::time();
    if (ship->gameObject()->CompareTag("Player") && now - projectTime >= kLeadRefresh) {
        const float distance = Vector3::Distance(ship->position(), transform()->position());
        // At distance 175 and speed 10 the lead is 10 x 0.5 x 1.5 = 7.5 units ahead of the ship.
        const float lead = player->CurrentSpeed() * (distance / kLeadDistanceScale) * kLeadFactor;
        projectedPosition = ship->position() + ship->forward() * lead;
        projectTime = now;
    }
    // The zero vector stands for "no lead point yet".
    const Vector3 target = projectedPosition != Vector3() ? projectedPosition : ship->position();
    OnFireCommand(target, nullptr, false);
}

void GroundRotatingFireable::OnFireCommand(Vector3 targetPosition, engine::Transform* target,
                                           bool noSpread) {
    if (ProjectileType == ::ProjectileType::None) return;
    const Vector3 own = transform()->position();
    const Vector3 offset = targetPosition - own;
    // Yaw is measured from +z towards +x, hence x before z: a target straight along +x gives 90.
    const float yaw = std::atan2(offset.x, offset.z) * engine::Mathf::Rad2Deg;
    // The offset times this sign never points upward, so the pitch is read on the same side of
    // level in both cases, and the second multiplication restores up or down.
    const float sign = own.y >= targetPosition.y ? 1.0f : -1.0f;
    float pitch = 0.0f;
    // A zero offset has no direction to look along, so the pitch stays 0.
    if (offset != Vector3()) {
        pitch =
            sign *
            engine::Quaternion::LookRotation(offset * sign, transform()->forward()).EulerAngles().x;
    }
    for (const auto& gun : RotatingGuns) {
        // Only stores the wanted angles. The turret turns in its own Update, so the sight test in
        // Attack below still looks along the barrels as they stand now.
        if (gun) gun->Rotate(yaw, pitch);
    }
    Attack(targetPosition, target, noSpread);
}

void GroundRotatingFireable::Attack(Vector3 /*targetPosition*/, engine::Transform* /*target*/,
                                    bool noSpread) {
    // Shared over every barrel of the battery, not just those that fire: 120 over 6 barrels is 20
    // a shot, so a lone two-barrel gun deals 40.
    const float dam =
        barrelAmount > 0 ? (Damage() + damageIncrease) / static_cast<float>(barrelAmount) : 0.0f;
    bool started = false;
    for (const auto& gun : RotatingGuns) {
        if (!gun || !CanAttack(gun.Get())) continue;
        StartCoroutine(Salvo(gun, dam, noSpread));
        started = true;
    }
    if (started) {
        // Set only when a salvo started, so a battery without a clear view can try again on the
        // next request.
        SetLastAttackTime(engine::Time::time());
        OnGunFired();
    }
}

bool GroundRotatingFireable::CanAttack(GunRotating* gun) {
    if (!player) return false;
    return CanSeeTarget(player->transform()->root(), gun);
}

bool GroundRotatingFireable::CanSeeTarget(engine::Transform* target, GunRotating* gun) {
    if (!gun || !target) return false;
    for (const auto& muzzle : gun->FirePositions) {
        if (!muzzle) continue;
        engine::RaycastHit hit;
        if (!engine::Physics::Raycast(muzzle->position(), muzzle->forward(), hit, kSightRange))
            continue;
        // Roots are compared, so a hit on any part of the ship counts. One clear barrel is enough,
        // and Salvo then fires all of the gun's barrels.
        if (hit.transform() && hit.transform()->root() == target) return true;
    }
    return false;
}

engine::Routine GroundRotatingFireable::Salvo(engine::Ref<GunRotating> gun, float damage,
                                              bool /*noSpread*/) {
    co_await engine::WaitForSeconds(engine::Random::Range(kMinSalvoDelay, kMaxSalvoDelay));
    // The turret may have been destroyed during the delay; the reference taken by value lets that
    // show as null.
    if (!gun) co_return;
    for (const auto& muzzle : gun->FirePositions) {
        if (!muzzle) continue;
        engine::Transform* instance = SpawnProjectile();
        if (!instance) continue;
        instance->SetPosition(muzzle->position());
        Projectile* shot = instance->GetComponent<Projectile>();
        if (!shot) continue;
        // Uses the ship's position now, not the lead point, which only steers the turrets. If the
        // player has gone, the muzzle's own position stands in.
        const Vector3 aimAt = player ? player->transform()->position() + _up : muzzle->position();
        AimShot(*shot, muzzle.Get(), aimAt, damage);
    }
    gun->Fire();
}

engine::Transform* GroundRotatingFireable::SpawnProjectile() {
    return SpawnPooledShell();
}

void GroundRotatingFireable::SetLayer(engine::GameObject* instance) {
    SetEnemyFireLayer(instance);
}

void GroundRotatingFireable::RemapReferences(const engine::CloneMap& map) {
    Fireable::RemapReferences(map);
    for (auto& gun : RotatingGuns) gun = map.Remap(gun);
    player = map.Remap(player);
}

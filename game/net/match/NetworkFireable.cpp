/*
 * Plays a weapon group's broadside as a timed routine. NetworkAttack stores the stamp and starts
 * the base attack; FireGuns then draws guns at random, spawns and aims their shells, and spreads
 * the salvo out with short pauses. The salvo's progress lives in members, so a group can play only
 * one at a time. The ship has to set isMaster and the falloff distance beforehand, since they
 * decide the layer, the guns-fired notice and the range handed to the shells.
 */
#include "game/net/match/NetworkFireable.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/foundation/content/Database.h"
#include "game/foundation/content/ShipDataObject.h"
#include "game/foundation/content/StatsModifierData.h"
#include "game/foundation/core/UtilityFunctions.h"
#include "game/foundation/events/EventManager.h"
#include "game/net/match/NetworkFiringCone.h"
#include "game/net/match/NetworkPlayerShip.h"
#include "game/net/match/NetworkStraightShell.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/ships/api/ProjectileData.h"
#include "game/ships/core/CharacterShip.h"
#include "game/ships/weapons/Gun.h"

namespace Tindrel::Networking {

using engine::Vector3;

// The member ProjectileType hides the enum of the same name, hence the leading :: on the value.
NetworkFireable::NetworkFireable() {
    ProjectileType = ::ProjectileType::NetworkCannonball;
}

void NetworkFireable::Awake() {
    Fireable::Awake();
    // Set again after the base Awake, so the group ends up with this type whatever the base step
    // leaves in the field.
    ProjectileType = ::ProjectileType::NetworkCannonball;
}

void NetworkFireable::Start() {
    Fireable::Start();
    gunAimLocations.clear();
    firingCone = engine::Ref<NetworkFiringCone>(GetComponentInChildren<NetworkFiringCone>(true));
}

float NetworkFireable::ReloadSpeed() {
    // -1 marks a value not yet worked out. The first call fixes the result, so later changes to
    // the stats or the hull record are not picked up.
    if (_reloadSpeed == -1.0f) {
        float cooldown = 1.0f;
        int cannons = 1;
        if (Controller) {
            if (auto stats = Controller->EntityStats()) cooldown = stats->Cooldown();
            if (Controller->Data) cannons = Controller->Data->NetworkStats.Cannons;
        } else if (const auto* ship = GetComponent<NetworkPlayerShip>()) {
            // The match ship's own stats stand for its entity stats (one cannon).
            cooldown = ship->stats.ReloadSpeed / 1000.0f;
        }
        // A cooldown of 4 s with 3 cannons gives 12 s. A record with zero cannons counts as one,
        // so the reload cannot drop to zero that way.
        _reloadSpeed = cooldown * static_cast<float>(std::max(cannons, 1));
    }
    return _reloadSpeed;
}

void NetworkFireable::NetworkAttack(std::int64_t timeStamp) {
    // Stored before the attack starts, because FireGuns reads it for each shell it spawns.
    lastTimeStamp = timeStamp;
    Attack(true);
}

// Returns a fresh list that FireGuns can empty without touching Guns. Empty references come
// through as null and are skipped there.
std::vector<Gun*> NetworkFireable::GetGunsToFire() {
    std::vector<Gun*> guns;
    for (const auto& gun : Guns) guns.push_back(gun.Get());
    return guns;
}

int NetworkFireable::GunsPerRipple(int guns) {
    // Adding 5 before dividing rounds up. 12 guns: 17 / 6 = 2, raised to 3 ripples, 4 guns each.
    // 20 guns: 25 / 6 = 4 ripples of 5. 2 guns: 2 / 3 = 0.
    const int ripples = std::max((guns + 5) / 6, 3);
    return guns / ripples;
}

engine::Routine NetworkFireable::FireGuns() {
    gunsToFire_ = GetGunsToFire();
    gunCount_ = static_cast<int>(gunsToFire_.size());
    perRipple_ = GunsPerRipple(gunCount_);
    rippleCounter_ = 0;
    // Far enough in the past that the first gun of a salvo raises the notice at once; later ones
    // wait out randomWait.
    lastFireTime = -5.0f;
    randomWait = engine::Random::Range(0.1f, 0.25f);
    const bool shells = projectile != nullptr && projectile->Shell().IsValid();
    const int falloff = ProjectileFalloffDistance;
    while (!gunsToFire_.empty()) {
        const int pick = engine::Random::Range(0, static_cast<int>(gunsToFire_.size()));
        gun_ = gunsToFire_[static_cast<std::size_t>(pick)];
        // Removed before the null check, so the list shrinks on each pass and the loop ends even
        // when a gun is missing.
        gunsToFire_.erase(gunsToFire_.begin() + pick);
        if (!gun_) continue;
        if (shells) {
            for (const auto& muzzle : gun_->FirePositions) {
                if (!muzzle) continue;
                engine::Transform* instance = SpawnProjectile();
                if (!instance) continue;
                instance->SetPosition(muzzle->position());
                auto* shell = instance->GetComponent<NetworkStraightShell>();
                if (!shell) continue;
                // The range is handed over squared, for example 60 becomes 3600. Both factors are
                // cast first, so the product is not formed in int.
                shell->SetNetworkValues(lastTimeStamp,
                                        static_cast<float>(falloff) * static_cast<float>(falloff));
                Vector3 aim;
                if (!curTarget) {
                    // Without a target the shell aims at a point 100 units along the firing
                    // direction and 1 up, measured from the gun and not from the muzzle.
                    aim = gun_->transform()->position() + GetDirection() * 100.0f +
                          Vector3(0.0f, 1.0f, 0.0f);
                } else {
                    // With a target, the direction to a point _up above it is passed through
                    // ClampDirection against the muzzle's forward, so the muzzle's facing has a
                    // say in the aim.
                    aim = muzzle->position() +
                          ClampDirection(
                              muzzle->forward(),
                              (curTarget->position() + _up - muzzle->position()).Normalized());
                }
                shell->SetProjectile(muzzle.Get(), aim, Vector3(), 0.0f, ProjectileType,
                                     transform(), nullptr, Vector3());
            }
        }
        gun_->Fire();
        const float now = engine::Time::time();
        if (now >= lastFireTime + randomWait) {
            OnGunFired();
            lastFireTime = now;
            randomWait = engine::Random::Range(0.1f, 0.25f);
        }
        // Counted before comparing, so a ripple size of 0 never matches. With 10 guns the size is
        // 3: pauses follow guns 3, 6 and 9, and the tenth ends the salvo without one.
        if (++rippleCounter_ == perRipple_) {
            rippleCounter_ = 0;
            PlaySound(1.0f, 1.0f);
            co_await engine::WaitForSeconds(engine::Random::Range(0.01f, 0.075f));
        }
    }
    gun_ = nullptr;
    // Cleared only once the last gun has fired, and before AttackDone, so that step already sees
    // the group as no longer firing.
    fireing = false;
    AttackDone();
}

void NetworkFireable::OnGunFired() {
    if (!isMaster) return;
    // A reload of 2.4 s gives 0.2; 12 s would give 1 and is held to 0.25, and 0.6 s would give
    // 0.05 and is raised to 0.1.
    EventManager::GunsFired(engine::Mathf::Clamp(ReloadSpeed() / 12.0f, 0.1f, 0.25f));
}

void NetworkFireable::PlaySound(float volume, float pitch) {
    if (!FireClip) return;
    if (auto* audio = Quorvale::Audio::AudioManager::Instance())
        audio->PlayOneShot(FireClip, volume, Quorvale::Audio::SoundType::FX, pitch);
}

engine::Transform* NetworkFireable::SpawnProjectile() {
    return SpawnPooledShell();
}

void NetworkFireable::SetLayer(engine::GameObject* instance) {
    Quorvale::Utility::UtilityFunctions::SetLayerRecursively(
        instance, engine::LayerMask::NameToLayer(isMaster ? "PlayerFire" : "EnemyFire"), -1);
}

}  // namespace Tindrel::Networking

/*
 * Aims and fires a strike that is a child of the ship. Touches place the marker, Update and DoPath
 * keep its reachability and colour current, and the fire command hands the strike to the Mortar
 * script. isActive gates touches and updates, canReachLocation from the latest DoPath gates
 * firing, and fireing holds the aim still while a strike is on its way.
 */
#include "game/ships/weapons/MortarFireable.h"

#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/core/Providers.h"
#include "game/foundation/events/EventManager.h"
#include "game/presentation/api/IScreens.h"
#include "game/ships/core/CharacterShip.h"
#include "game/ships/core/ShipProfile.h"
#include "game/ships/weapons/Gun.h"
#include "game/ships/weapons/Mortar.h"

using engine::Vector3;

namespace {
constexpr const char* kMortarUsed = "mortar_used";
}

void MortarFireable::Start() {
    groundLayer = engine::LayerMask::NameToLayer("Ground");
    PlayerMortarFireable::Start();
    if (_mortar) {
        _mortarScript = _mortar->GetComponent<Mortar>();
        _mortarTransform = _mortar->transform();
        _mortar->SetActive(false);
        // About 30 units from the ship lies inside the default DeadZone of 50, so the marker
        // starts out of reach until it is moved farther away.
        _mortarTransform->SetLocalPosition({0.0f, 0.5f, 30.0f});
        target = _mortarTransform->position();
    }
    if (_mortarScript) _mortarScript->SetReachableColor(canReachLocation);
}

void MortarFireable::ShowStrike(bool shown) {
    if (_mortar) _mortar->SetActive(shown);
}

void MortarFireable::Update() {
    if (!isActive) return;
    const Vector3 ship = transform()->position();
    if (fireing && target == lastPostion &&
        (ship.x == lastShipPosition.x || ship.z == lastShipPosition.z)) {
        return;
    }
    // With MovesWithShip the parent transform carries the marker along and a touch places it once;
    // without it the marker is put back on its world position here.
    if (!MovesWithShip) AimSpecial();
    // Impact hides the strike when it lands, so this brings it back as the aiming marker.
    ShowStrike(true);
    DoPath();
    lastPostion = target;
    lastShipPosition = ship;
}

void MortarFireable::AimSpecial() {
    if (_mortarTransform)
        _mortarTransform->SetPosition({target.x, isGround ? target.y : 0.5f, target.z});
}

void MortarFireable::DoPath() {
    if (!_mortarTransform) return;
    // The marker is a child of the ship, so the length of its local position is the distance
    // between them. Both limits count as reachable: local (30, 0, 40) gives exactly 50 and passes.
    const float m = _mortarTransform->localPosition().Magnitude();
    canReachLocation = DeadZone <= m && m <= Distance;
    if (_mortarScript) _mortarScript->SetReachableColor(CanAttack());
}

bool MortarFireable::CanAttack() {
    return canReachLocation && Fireable::CanAttack();
}

void MortarFireable::EventManager_OnTouchPanelInput(Vector3 screenPoint) {
    // The Mortar reads its own position at impact, so a touch accepted in flight would move the
    // point of impact.
    if (!isActive || fireing) return;
    ShowStrike(true);
    engine::GameObject* hitObject = nullptr;
    if (!AimAtTouch(screenPoint, layerMask, hitObject)) return;
    // Must be set before AimSpecial, which picks the marker's height from it.
    isGround = hitObject && hitObject->layer() == groundLayer;
    if (CanSnapOnEnemy) FollowTouched(hitObject);
    if (MovesWithShip) AimSpecial();
}

void MortarFireable::EventManager_OnFireSpecial() {
    if (!CanAttack()) return;
    for (const auto& gun : Guns) {
        if (gun) gun->Fire();
    }
    PlaySound(4.0f, engine::Random::Range(0.9f, 1.1f));
    if (_mortarScript) {
        // No target is passed because the strike already stands on the aim point. With damage 10
        // and an increase of 2 it deals up to 96 before fall-off.
        _mortarScript->Fire(hittableMask, (Damage() + damageIncrease) * 8.0f, nullptr, 0.6f, 15.0f);
    }
    fireing = true;
    // Slightly longer than the 0.6 s flight, so aiming opens again after the impact.
    engine::tween::Tweens::DelayedCall(0.65f, [this] { fireing = false; }).SetTarget(this);
    if (MuzzleFlash) {
        MuzzleFlash->SetActive(true);
        engine::Ref<engine::GameObject> flash = MuzzleFlash;
        engine::tween::Tweens::DelayedCall(4.5f, [flash] {
            if (flash) flash->SetActive(false);
        }).SetTarget(this);
    }
    EventManager::AmmoUsed(::ProjectileType::MortarBall, 1);
    ShipProfile::Get().IncrementStat(kMortarUsed, 1);
    _lastAttackTime = engine::Time::time();
}

void MortarFireable::PlaySound(float volume, float pitch) {
    if (!FireClip) return;
    providers::Provider<IScreens>::Get().PlayEffectSound(FireClip, volume, pitch);
    for (float delay : {0.15f, 0.3f}) {
        engine::tween::Tweens::DelayedCall(delay, [clip = FireClip] {
            providers::Provider<IScreens>::Get().PlayEffectSound(clip, 4.0f,
                                                                 engine::Random::Range(0.9f, 1.1f));
        }).SetTarget(this);
    }
}

void MortarFireable::EventManager_OnAmmoTypeChanged(::ProjectileType type) {
    isActive = type == ::ProjectileType::MortarBall;
    ShowStrike(isActive);
}

// Accepts whatever type is sent and leaves showing the strike to the next Update.
void MortarFireable::EventManager_OnUseSpecialWeapon(::ProjectileType /*type*/) {
    isActive = true;
}

void MortarFireable::RemapReferences(const engine::CloneMap& map) {
    PlayerMortarFireable::RemapReferences(map);
    _mortar = map.Remap(_mortar);
    _mortarScript = map.Remap(_mortarScript);
    _mortarTransform = map.Remap(_mortarTransform);
    MuzzleFlash = map.Remap(MuzzleFlash);
}

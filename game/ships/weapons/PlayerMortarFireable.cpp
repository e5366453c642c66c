/*
 * Supplies the common half of a touch-aimed mortar: hub subscriptions, the ammunition count, the
 * ray from touch to world point, and the choice of a ship to follow. Derived classes decide when
 * to aim and fire by overriding the four abstract handlers; from a touch they can call AimAtTouch
 * and pass the object it finds to FollowTouched.
 */
#include "game/ships/weapons/PlayerMortarFireable.h"

#include "engine/core/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/foundation/events/EventManager.h"

// The handlers are registered by their base names, yet a call reaches the derived override because
// they are virtual. Every Add here needs its matching Remove in OnDisable, or a disabled mortar
// would go on answering events.
void PlayerMortarFireable::OnEnable() {
    EventManager::OnAmmoUsed.Add(this, &PlayerMortarFireable::EventManager_OnAmmoUsed);
    EventManager::OnUseSpecialWeapon.Add(this,
                                         &PlayerMortarFireable::EventManager_OnUseSpecialWeapon);
    EventManager::OnTouchPanelInput.Add(this,
                                        &PlayerMortarFireable::EventManager_OnTouchPanelInput);
    EventManager::OnFireSpecial.Add(this, &PlayerMortarFireable::EventManager_OnFireSpecial);
    EventManager::OnAmmoTypeChanged.Add(this,
                                        &PlayerMortarFireable::EventManager_OnAmmoTypeChanged);
}

void PlayerMortarFireable::OnDisable() {
    EventManager::OnAmmoUsed.Remove(this, &PlayerMortarFireable::EventManager_OnAmmoUsed);
    EventManager::OnUseSpecialWeapon.Remove(this,
                                            &PlayerMortarFireable::EventManager_OnUseSpecialWeapon);
    EventManager::OnTouchPanelInput.Remove(this,
                                           &PlayerMortarFireable::EventManager_OnTouchPanelInput);
    EventManager::OnFireSpecial.Remove(this, &PlayerMortarFireable::EventManager_OnFireSpecial);
    EventManager::OnAmmoTypeChanged.Remove(this,
                                           &PlayerMortarFireable::EventManager_OnAmmoTypeChanged);
}

void PlayerMortarFireable::Start() {
    // Set before the base start so that it already sees mortar balls; EventManager_OnAmmoUsed
    // later compares reports with this field.
    ProjectileType = ::ProjectileType::MortarBall;
    curAmmo = EventManager::RequestAmmoAmount(::ProjectileType::MortarBall);
    Fireable::Start();
    lastShipPosition = transform()->position();
}

bool PlayerMortarFireable::AimAtTouch(engine::Vector3 screenPoint, int mask,
                                      engine::GameObject*& hitObject) {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return false;
    engine::RaycastHit hit;
    // The ray has no length limit, so mask alone decides what a touch can hit. On a miss target
    // keeps the last point aimed at.
    if (!engine::Physics::Raycast(cam->ScreenPointToRay(screenPoint), hit, engine::Mathf::Infinity,
                                  mask)) {
        return false;
    }
    target = hit.point;
    hitObject = hit.collider ? hit.collider->gameObject() : nullptr;
    return true;
}

void PlayerMortarFireable::FollowTouched(engine::GameObject* hitObject) {
    // The tag is read from the hit object itself, not from its root. A null object, as from a hit
    // without a collider, also ends the following.
    if (hitObject && hitObject->CompareTag("Enemy")) {
        targetedShip = hitObject->transform();
        hasShipTarget = true;
    } else {
        targetedShip = nullptr;
        hasShipTarget = false;
    }
}

void PlayerMortarFireable::EventManager_OnAmmoUsed(::ProjectileType type, int count) {
    // Subtracts the full reported count and stops at zero: 2 held and 3 reported leaves 0.
    if (type == ProjectileType) curAmmo = engine::Mathf::Max(curAmmo - count, 0);
}

engine::Transform* PlayerMortarFireable::SpawnProjectile() {
    return SpawnPooledShell();
}

void PlayerMortarFireable::SetLayer(engine::GameObject* instance) {
    SetPlayerFireLayer(instance);
}

void PlayerMortarFireable::RemapReferences(const engine::CloneMap& map) {
    // The base remaps its own references first; an override further down has to call this one in
    // turn to keep targetedShip mapped.
    Fireable::RemapReferences(map);
    targetedShip = map.Remap(targetedShip);
}

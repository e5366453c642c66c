#pragma once

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "game/ships/weapons/Fireable.h"

// What both player mortars share: while enabled they answer the hub's ammunition, special
// weapon, touch and special-fire events; they count the mortar units held, aim at a target
// point that may follow a touched enemy ship, and fire pooled shells on the player's side.
class PlayerMortarFireable : public Fireable {
public:
    int curAmmo = 0;  // mortar units held
    engine::Vector3 target;
    engine::Vector3 lastPostion;
    engine::Vector3 lastShipPosition;
    engine::Ref<engine::Transform> targetedShip;
    bool canReachLocation = false;
    bool hasShipTarget = false;

    engine::Transform* SpawnProjectile() override;
    void SetLayer(engine::GameObject* instance) override;

    void EventManager_OnAmmoUsed(::ProjectileType type, int count);
    virtual void EventManager_OnUseSpecialWeapon(::ProjectileType type) = 0;
    virtual void EventManager_OnTouchPanelInput(engine::Vector3 screenPoint) = 0;
    virtual void EventManager_OnFireSpecial() = 0;
    virtual void EventManager_OnAmmoTypeChanged(::ProjectileType type) = 0;

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    // Mortar balls, the held count, the base start, and the ship's position at start.
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    // Casts the main camera's ray through a touch against the layers of `mask`: on a hit,
    // `target` becomes the point hit and `hitObject` what was hit (none when it has no
    // collider). False with nothing changed when there is no main camera or nothing was hit.
    bool AimAtTouch(engine::Vector3 screenPoint, int mask, engine::GameObject*& hitObject);
    // An enemy ship under the touch becomes the followed target; anything else clears it.
    void FollowTouched(engine::GameObject* hitObject);
};

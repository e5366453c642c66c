#pragma once

#include "engine/core/Vector2.h"
#include "game/ships/weapons/Fireable.h"

// The weapon group of the player's ship: fires the ammunition the player picked, counts it
// (every salvo costs one unit, whatever the number of guns), reports salvos to the profile and
// the camera, and aims at the ship in the firing cone when there is one. An ammunition change
// during a salvo waits for the salvo's end.
class PlayerFireable : public Fireable {
public:
    engine::Vector2 screenPos;  // the targeting position reported by the input side
    int curAmmo = 0;            // units left of the current ammunition; -1 = unlimited
    int lastSalvoCost = 0;
    bool fastReload = false;  // halves the reload interval
    bool unlimitedFireballs = false;
    float ActiveReloadTime = 0.0f;  // seconds taken off the reload interval

    std::vector<Gun*> GetGunsToFire() override;
    float GetActiveReloadTime() override { return ActiveReloadTime; }
    void AttackDone() override;
    void OnAttackComplete() override;
    bool CanAttack() override;
    float GetModifiedFireRate() override;
    void OnGunFired() override;
    engine::Transform* SpawnProjectile() override;
    void SetLayer(engine::GameObject* instance) override;

    void EventManager_OnAmmoTypeChanged(::ProjectileType type);
    void EventManager_OnAmmoUsed(::ProjectileType type, int count);
    void EventManager_OnShipInFiringRange(engine::Transform* target, float size);
    void EventManager_OnNoShipInFiringRange();

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
};

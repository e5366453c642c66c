#pragma once

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "game/ships/weapons/PlayerMortarFireable.h"

class Mortar;

// The player's touch-aimed mortar. While mortar ammunition is selected the strike's ring stands
// on the sea where the player touched (or 30 units ahead at first) and travels with the ship;
// it shows the reachable colour while the marker lies 50 to 500 units from the ship and the
// weapon is ready. The special-fire command launches a strike of 8 x the per-shot damage that
// lands 0.6 s later with radius 15. Ready 5 s after the last strike; a strike in flight blocks
// re-aiming for 0.65 s of real time.
class MortarFireable : public PlayerMortarFireable {
public:
    bool isActive = false;  // mortar ammunition selected
    bool CanSnapOnEnemy = true;
    bool MovesWithShip = true;
    engine::LayerMask hittableMask;           // what the strike damages
    engine::Ref<engine::GameObject> _mortar;  // the strike, a child of the ship
    engine::Ref<Mortar> _mortarScript;        // found at start
    engine::Ref<engine::Transform> _mortarTransform;
    float Distance = 500.0f;  // farthest reachable marker distance
    float DeadZone = 50.0f;   // nearest
    engine::Ref<engine::GameObject> MuzzleFlash;
    bool isGround = false;
    engine::LayerMask layerMask;  // of the aiming ray
    int groundLayer = 0;

    bool IsActive() const { return isActive; }
    float ReloadSpeed() override { return 5.0f; }
    // Reachable, and the base test (alive, 5 s since the last strike).
    bool CanAttack() override;
    void PlaySound(float volume, float pitch) override;
    // Moves the strike to the target (at its height on the ground, else 0.5).
    void AimSpecial();
    // Reachability and its colour.
    void DoPath();

    void EventManager_OnUseSpecialWeapon(::ProjectileType type) override;
    void EventManager_OnTouchPanelInput(engine::Vector3 screenPoint) override;
    void EventManager_OnFireSpecial() override;
    void EventManager_OnAmmoTypeChanged(::ProjectileType type) override;

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Start() override;
    void Update() override;

private:
    void ShowStrike(bool shown);
};

#pragma once

#include "engine/core/Ref.h"
#include "game/ships/weapons/Fireable.h"

class BehaviorEventListener;
class Ship;

// The weapon group of an AI ship, one per gun slot type. It fires on the tree's attack order
// (its ship's BehaviorEventListener) and on the cone firing's commands, at its current target
// or straight out of its side. Shots go on layer "PlayerFire" when the group's object is on
// layer "Ally", else on "EnemyFire".
//
// The player's ship is held by handle and looked up again ("Player" tag) whenever the handle
// reads empty, so a replaced player ship is found.
class EnemyFireable : public Fireable {
public:
    engine::Ref<BehaviorEventListener> BehaviorAgent;
    engine::Ref<Ship> player;

    using Fireable::FireCommand;
    // Fires as the cone firing does; `target` does not aim the shots.
    virtual void FireCommand(engine::Transform* target);
    // true clears the target; false aims at the player's ship.
    void SetTarget(bool reset);

    engine::Transform* SpawnProjectile() override;
    void SetLayer(engine::GameObject* instance) override;

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
};

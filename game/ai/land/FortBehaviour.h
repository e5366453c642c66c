#pragma once

#include "engine/core/AuthoredEvent.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class Health;

// Turns a structure into the allied fort of a fort defence: on start its GroundEnemy takes the
// player's level, its health is made full and invulnerable, it announces itself as an ally and
// its object with all children (except the guns) goes on layer "Ally", so that its weapon
// groups shoot at the enemies. The fort never reports its own loss (`iskilled` is set at
// once). Put it before the GroundEnemy on the fort's object, so the level is set before the
// structure takes its stats.
class FortBehaviour : public engine::Behaviour {
public:
    engine::AuthoredEvent<> OnKilled;  // raised by no operation; scene content may bind it
    bool iskilled = false;
    engine::Ref<::Health> health;  // the object's Health, found on first use

    ::Health* Health();

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Start() override;
};

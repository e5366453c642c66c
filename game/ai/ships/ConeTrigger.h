#pragma once

#include "engine/core/AuthoredEvent.h"
#include "engine/core/Behaviour.h"

// A firing-cone volume's binding: raises OnPlayerEnter when a collider of the player's ship
// (a root tagged "Player") enters the trigger and OnPlayerExit when it leaves. The ship's
// template binds them to its cone operations (Enemy "OnPlayerEnteredCone" with the cone's slot
// type, "OnPlayerExitedCone").
class ConeTrigger : public engine::Behaviour {
public:
    engine::AuthoredEvent<> OnPlayerEnter;
    engine::AuthoredEvent<> OnPlayerExit;

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    // A copied volume's bindings call the copied ship.
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

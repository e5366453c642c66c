#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

// Places the player's ship from a template at its own place at start, announces it
// (EventManager::RegisterPlayer) and lets it go free of the spawner; with useShipOverride the
// ship's top speed is the spawner's Speed.
class PlayerSpawner : public engine::Behaviour {
public:
    engine::Template PlayerTemplate;
    bool playerSpawned = false;
    bool useShipOverride = false;
    float Speed = 25.0f;
    engine::Ref<engine::GameObject> playerObject;

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Start() override;
};

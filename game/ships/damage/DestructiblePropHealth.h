#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/ships/damage/Health.h"

namespace engine {
class ParticleSystem;
}

// The health of a destructible prop: an intact and a destroyed look, effects at its death,
// and its death counted like a killed enemy (EventManager::EnemyKilled).
class DestructiblePropHealth : public Health {
public:
    engine::Ref<engine::GameObject> PropAlive;
    engine::Ref<engine::GameObject> PropDestroyed;
    std::vector<engine::Ref<engine::ParticleSystem>> destroyFX;

    using Health::ResetHealth;
    // Full health, the intact look, and every particle system of the prop as its effects.
    void ResetHealth() override;

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Death() override;
};

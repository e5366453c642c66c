#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"

namespace Quorvale::Effects {

// Advances the particle system on its object by real time, so it animates in paused menus.
class ParticleSystemUnscaledTime : public engine::Behaviour {
public:
    engine::Ref<engine::ParticleSystem> ParticleSystem;

protected:
    void Awake() override { ParticleSystem = gameObject()->GetComponent<engine::ParticleSystem>(); }
    void Update() override {
        if (ParticleSystem && ParticleSystem->IsAlive(true))
            ParticleSystem->Simulate(engine::Time::unscaledDeltaTime(), true, false);
    }
};

}  // namespace Quorvale::Effects

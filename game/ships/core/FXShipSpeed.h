#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/ParticleSystem.h"

class IShipSpeed;

// Particles that play while the ship above them sails faster than Treshold (a speed exactly
// at the threshold changes nothing). AI ships never show them: on one the effect switches
// itself off.
class FXShipSpeed : public engine::Behaviour {
public:
    IShipSpeed* ship = nullptr;  // found among the parents
    engine::Ref<engine::ParticleSystem> ps;
    float Treshold = 20.0f;  // world units per second

    bool IsPlayingEffect() const { return playing_; }

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine Watch();
    engine::Coroutine routine_;
    bool playing_ = false;
};

#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
class AudioClip;
class ParticleSystem;
}  // namespace engine

// The launch of an AI mortar shot: each activation puts the shell at sea level under the effect,
// plays the sound and the smoke, and lifts the shell 3 units a frame up to height 1000. Once
// the shell is up and the smoke has played, the effect deactivates itself (the salvo task counts
// an inactive launch as done).
class AIFireMortar : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> mortarBall;  // the rising shell
    engine::Ref<engine::ParticleSystem> smoke;
    std::shared_ptr<engine::AudioClip> sound;
    engine::Vector3 mortarBallPosition;
    bool destroyCheck = false;

    static constexpr float kTop = 1000.0f;        // height, units
    static constexpr float kRisePerFrame = 3.0f;  // units

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnEnable() override;
    void Update() override;
};

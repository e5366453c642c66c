#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
class AudioClip;
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

// The impact of an AI mortar shot, on its own: each activation shows a marker on the water that
// grows from 1 to 3 times its size and turns from green to red over `secondsBeforeImpact` while
// a shell falls from height 1000 to -5. In the first frame that begins with the shell below -2
// the splash plays, the marker hides and, when this object is less than 20 units from `target`,
// the target's `PlayerHealth` takes `damage` as a mortar hit. When the splash has played the
// effect deactivates itself.
class EnemyMortarAnimation : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> mortar;  // the falling shell
    engine::Ref<engine::ParticleSystem> splash;
    engine::Ref<engine::ParticleSystem> hit;
    engine::Ref<engine::GameObject> mortarTarget;  // the marker
    std::shared_ptr<engine::AudioClip> sound;
    engine::Ref<engine::GameObject> target;  // the ship that can be hit
    float damage = 0.0f;
    float secondsBeforeImpact = 0.0f;
    engine::Ref<engine::SpriteRenderer> mortarTargetSprite;
    engine::Vector3 mortarPosition;
    bool destroyCheck = false;
    float startTime = 0.0f;
    engine::Color green;
    engine::Color red;

    static constexpr float kHitRange = 20.0f;  // units

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void Splash();
};

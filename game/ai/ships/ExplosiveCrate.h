#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
class ParticleSystem;
}  // namespace engine

// A floating mine an AI ship drops: armed while its fuse (`timeActive` seconds) runs, it goes off
// when the fuse runs out (harmlessly) or when something other than the dropping ship (`self`)
// touches it; the first contact deals the dropping ship's `ExplosiveCrateDamage` to the `Health`
// of what touched it (on its object or a parent). Once its blast has played it deactivates
// itself, ready to be reused by the dropping task (activation rearms it).
//
// `self` is a handle: a dropping ship that is gone deals no damage.
class ExplosiveCrate : public engine::Behaviour {
public:
    engine::Ref<engine::ParticleSystem> explosion;
    engine::Ref<engine::GameObject> targetRange;  // the danger-zone marker
    engine::Ref<engine::GameObject> crate;        // the floating model
    engine::Ref<engine::ParticleSystem> splash;
    engine::Ref<engine::ParticleSystem> smoke;
    std::shared_ptr<engine::AudioClip> explosionSound;
    engine::Ref<engine::GameObject> self;  // the dropping ship's object
    float timeActive = 0.0f;               // fuse, seconds
    float currentTime = 0.0f;              // fuse left, seconds
    bool explode = false;
    bool destroy = false;  // the blast has started

    void SetCurrentActiveTime(float time);

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void GoOff();
    bool BlastPlays() const;
};

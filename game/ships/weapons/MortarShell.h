#pragma once

#include <functional>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Behaviour.h"
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"

namespace engine {
class AudioSource;
}

// A shell that flies along given points (a straight path through them in full 3D over a set
// time, eased by CustomEase) and calls back when it lands: it hides itself, shows a pooled HitFX
// where it came down, calls the callback and plays FireClip.
class MortarShell : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> HitFX;  // effect template root
    std::function<void()> OnCompleteCallback;
    engine::Ref<engine::Transform> _transform;
    engine::Ref<engine::GameObject> _object;
    engine::AnimationCurve CustomEase;
    engine::Ref<engine::AudioSource> FireClip;  // played at landing
    bool init = false;

    void SetProjectile(const std::vector<engine::Vector3>& points, float time,
                       std::function<void()> callback);
    // Caches the own placement and object.
    void Init();

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void Landed();
};

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Cloth.h"
#include "engine/tween/Tween.h"

// Restarts a flag's cloth when the flag is created or enabled, which clears the tangles of a
// teleported or re-activated flag: a running cloth is switched off for 0.5 s of real time (also
// while the game is paused), a cloth that is off is switched on. Nothing on the world map.
class FlagGlitchFix : public engine::Behaviour {
public:
    engine::Ref<engine::Cloth> cloth;

    void ResetCloth();

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    engine::tween::TweenHandle restart_;
};

#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"

// The tutorial's closing card: `FadeOut` waits 4 s, fades the card out over 1 s (both on real
// time) and then hides it.
class TutoriaJourneyEndsUI : public engine::Behaviour {
public:
    static constexpr float kDelay = 4.0f;     // s, real time
    static constexpr float kFadeTime = 1.0f;  // s, real time

    engine::Ref<engine::CanvasGroup> CanvasGroup;

    void FadeOut();

    engine::Component* CloneInto(engine::GameObject& target) const override;
    void RemapReferences(const engine::CloneMap& map) override;
};

/*
 * Moves the target's scale each frame towards a cosine wave around the scale that Ini stored.
 */
#include "game/presentation/widgets/YoyoScale.h"

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "game/presentation/widgets/UIButton.h"

namespace Quorvale::UI {

void YoyoScale::Ini() {
    if (Target) defaultScale = Target->localScale();
}

void YoyoScale::Update() {
    engine::Transform* t = Target.Get();
    if (!t || !pulse || !UIButton || !UIButton->Interactable()) return;
    // At a fadeInSpeed of 0.1 the blend takes ten seconds to climb from 0 to 1.
    fadeTime = engine::Mathf::Clamp01(fadeTime + engine::Time::unscaledDeltaTime() * fadeInSpeed);
    const engine::Vector3 amplitude = UIButton->Selected() ? SelectedScale : NormalScale;
    const float wave = engine::Mathf::Cos(engine::Time::unscaledTime() * speed);
    // A default of 1 with amplitude 0.3 swings between 0.7 and 1.3.
    const engine::Vector3 goal = defaultScale + amplitude * wave;
    workingScale = engine::Vector3::Lerp(t->localScale(), goal, fadeTime);
    t->SetLocalScale(workingScale);
}

}  // namespace Quorvale::UI

/*
 * Drives the wave properties of one material, either at once through the setters or over time
 * through tweens whose steps call those setters. Colour and strength share the single
 * "_wave_Settings" vector, so each is remembered in a field and multiplied with the other on a
 * write. The tween callbacks hold an engine::Ref to the component and do nothing once it is gone.
 * Restart empties a slot before a new tween is stored in it, so a slot has one running tween at
 * most.
 */
#include "game/economy/core/WaveFx.h"

#include "engine/core/Mathf.h"
#include "engine/core/Vector4.h"
#include "engine/tween/Tweens.h"

namespace Quorvale::ShaderFx {

using engine::tween::Tween;
using engine::tween::Tweens;

namespace {
engine::Vector3 Lerp(engine::Vector3 a, engine::Vector3 b, float t) {
    return a + (b - a) * t;
}
engine::Color Lerp(engine::Color a, engine::Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}
}  // namespace

// The colour is kept even without a material. Colour (1, 0.5, 0) at strength 0.5 is written as
// (0.5, 0.25, 0, 0).
void WaveFx::SetColor(engine::Vector3 color) {
    waveColor = color;
    if (!WaveMaterial) return;
    const engine::Vector3 v = color * waveAlpha;
    WaveMaterial->SetVector("_wave_Settings", engine::Vector4(v.x, v.y, v.z, 0.0f));
}

void WaveFx::SetAlpha(float value) {
    if (!WaveMaterial) return;
    waveAlpha = value;
    const engine::Vector3 v = waveColor * value;
    WaveMaterial->SetVector("_wave_Settings", engine::Vector4(v.x, v.y, v.z, 0.0f));
}

void WaveFx::SetBackgroundColor(engine::Color color) {
    if (WaveMaterial) WaveMaterial->SetColor("_Color", color);
}

void WaveFx::SetScale(float value) {
    if (WaveMaterial) WaveMaterial->SetFloat("_scale", value);
}

void WaveFx::SetSpeed(float value) {
    if (WaveMaterial) WaveMaterial->SetFloat("_timeSpeed", value);
}

// The tweens are stopped before the defaults are written, or a running one would overwrite them on
// its next step. SetColor still multiplies by the old strength; SetAlpha comes last and writes the
// final product.
void WaveFx::Reset() {
    for (Tween* t :
         {&fadeTween, &backgroundTween, &colorTween, &scaleTween, &speedTween, &alphaTween})
        Restart(*t);
    SetColor(DefaultWaveColor);
    SetBackgroundColor(DefaultBackground);
    SetScale(DefaultScale);
    SetSpeed(DefaultSpeed);
    SetAlpha(DefaultAlpha);
}

void WaveFx::OnDestroy() {
    for (Tween* t :
         {&fadeTween, &backgroundTween, &colorTween, &scaleTween, &speedTween, &alphaTween})
        Restart(*t);
}

void WaveFx::Restart(Tween& slot) {
    if (slot.IsActive()) slot.Kill();
    slot = Tween();
}

Tween WaveFx::TweenBackground(engine::Color from, engine::Color to, float duration) {
    Restart(backgroundTween);
    const engine::Ref<WaveFx> self(this);
    backgroundTween = Tweens::Float(0.0f, 1.0f, duration, [self, from, to](float t) {
        if (WaveFx* fx = self.Get()) fx->SetBackgroundColor(Lerp(from, to, t));
    });
    return backgroundTween;
}

Tween WaveFx::Fade(float to, float duration) {
    Restart(fadeTween);
    const engine::Ref<WaveFx> self(this);
    fadeTween = Tweens::Float(0.0f, 1.0f, duration, [self, to](float t) {
        WaveFx* fx = self.Get();
        if (!fx || !fx->WaveMaterial) return;
        engine::Color c = fx->WaveMaterial->GetColor("_Color");
        // Starting from the alpha already reached makes the curve run ahead of a linear one: from
        // 0 to 1, a step at t 0.5 gives 0.5 and the next at 0.75 gives 0.5 + 0.5 x 0.75 = 0.875.
        // At t 1 it lands on `to`.
        c.a = c.a + (to - c.a) * t;
        fx->SetBackgroundColor(c);
    });
    fadeTween.OnComplete([self] {
        if (WaveFx* fx = self.Get()) fx->fadeTween = Tween();
    });
    return fadeTween;
}

Tween WaveFx::TweenColor(engine::Vector3 from, engine::Vector3 to, float duration) {
    Restart(colorTween);
    const engine::Ref<WaveFx> self(this);
    colorTween = Tweens::Float(0.0f, 1.0f, duration, [self, from, to](float t) {
        if (WaveFx* fx = self.Get()) fx->SetColor(Lerp(from, to, t));
    });
    return colorTween;
}

// Reads the scale before the running tween is stopped, so the new movement carries on from where
// the old one stands.
Tween WaveFx::TweenScale(float to, float duration) {
    const float from = WaveMaterial ? WaveMaterial->GetFloat("_scale") : 0.0f;
    return TweenScale(from, to, duration);
}

Tween WaveFx::TweenScale(float from, float to, float duration) {
    Restart(scaleTween);
    const engine::Ref<WaveFx> self(this);
    scaleTween = Tweens::Float(from, to, duration, [self](float v) {
        if (WaveFx* fx = self.Get()) fx->SetScale(v);
    });
    return scaleTween;
}

Tween WaveFx::TweenSpeed(float from, float to, float duration) {
    Restart(speedTween);
    const engine::Ref<WaveFx> self(this);
    speedTween = Tweens::Float(from, to, duration, [self](float v) {
        if (WaveFx* fx = self.Get()) fx->SetSpeed(v);
    });
    return speedTween;
}

Tween WaveFx::FadeAlpha(float to, float duration) {
    return TweenAlpha(waveAlpha, to, duration);
}

Tween WaveFx::TweenAlpha(float from, float to, float duration) {
    Restart(alphaTween);
    const engine::Ref<WaveFx> self(this);
    alphaTween = Tweens::Float(from, to, duration, [self](float v) {
        if (WaveFx* fx = self.Get()) fx->SetAlpha(v);
    });
    return alphaTween;
}

}  // namespace Quorvale::ShaderFx

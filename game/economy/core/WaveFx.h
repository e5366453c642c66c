#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/render/Material.h"
#include "engine/tween/Tween.h"

namespace Quorvale::ShaderFx {

// The moving-wave background of the prize wheel: writes the wave colour and strength
// ("_wave_Settings"), the background colour ("_Color"), the scale ("_scale") and the speed
// ("_timeSpeed") of one material, and animates each of them with a tween of its own. Without a
// material nothing is written. Every tween operation stops the running tween of its channel
// first and returns the new one for the caller to time (the wheel runs them on real time).
class WaveFx : public engine::Behaviour {
public:
    std::shared_ptr<engine::Material> WaveMaterial;
    engine::Vector3 DefaultWaveColor{1.0f, 1.0f, 1.0f};
    engine::Color DefaultBackground{0.0f, 0.0f, 0.0f, 1.0f};
    float DefaultScale = 0.0f;
    float DefaultSpeed = 15.0f;
    float DefaultAlpha = 0.0f;

    void SetColor(engine::Vector3 color);
    void SetAlpha(float value);
    void SetBackgroundColor(engine::Color color);
    void SetScale(float value);
    void SetSpeed(float value);
    // Stops all six tweens and writes the defaults (also when created).
    void Reset();

    engine::tween::Tween TweenBackground(engine::Color from, engine::Color to, float duration);
    // Moves the background's alpha toward `to`, each step from the colour the material holds.
    engine::tween::Tween Fade(float to, float duration);
    engine::tween::Tween TweenColor(engine::Vector3 from, engine::Vector3 to, float duration);
    // From the material's current scale (0 without a material).
    engine::tween::Tween TweenScale(float to, float duration);
    engine::tween::Tween TweenScale(float from, float to, float duration);
    engine::tween::Tween TweenSpeed(float from, float to, float duration);
    engine::tween::Tween FadeAlpha(float to, float duration);
    engine::tween::Tween TweenAlpha(float from, float to, float duration);

    engine::Vector3 WaveColor() const { return waveColor; }
    float WaveAlpha() const { return waveAlpha; }

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Awake() override { Reset(); }
    void OnDestroy() override;

private:
    static void Restart(engine::tween::Tween& slot);

    engine::tween::Tween fadeTween, backgroundTween, colorTween, scaleTween, speedTween, alphaTween;
    engine::Vector3 waveColor{1.0f, 1.0f, 1.0f};
    float waveAlpha = 0.0f;
};

}  // namespace Quorvale::ShaderFx

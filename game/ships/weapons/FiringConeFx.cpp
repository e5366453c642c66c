/*
 * Drives the look of the firing cones through one material and passes their trigger events on to
 * its own listeners. Awake prepares the material and binds each cone with its trigger; OnDestroy
 * undoes the subscriptions. SetCone picks the sector that SetFadeValue measures the camera angle
 * against, and the resulting opacity is kept in _currentAlpha. Each Update, Pulse mixes that
 * opacity with the tweened _pulseAlpha into "_Color", while the fill methods write their own
 * properties.
 */
#include "game/ships/weapons/FiringConeFx.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/Tweens.h"

using engine::Mathf;

void FiringConeFx::Awake() {
    // Must come before the Bind calls, which hand the copied material to the cone renderers;
    // otherwise they would keep the shared original.
    Initialize();
    Bind(FrontCone, FrontTrigger, true);
    Bind(BackCone, BackTrigger, true);
    Bind(LeftCone, LeftTrigger, true);
    Bind(RightCone, RightTrigger, true);
}

void FiringConeFx::Initialize() {
    if (ConeMaterial) ConeMaterial = std::make_shared<engine::Material>(*ConeMaterial);
    // The fill tint starts invisible until SetFillActive(true) raises its alpha.
    FillColor.a = 0.0f;
    if (ConeMaterial) ConeMaterial->SetColor("_FillColor", FillColor);
    coneColor = Color1;
}

void FiringConeFx::Bind(const engine::Ref<engine::GameObject>& cone,
                        const engine::Ref<TriggerEvents>& trigger, bool bind) {
    if (!cone) return;
    if (bind) {
        cone->SetActive(false);
        if (auto* rend = cone->GetComponent<engine::Renderer>(); rend && ConeMaterial) {
            rend->SetMaterial(ConeMaterial);
        }
    }
    if (!trigger) return;
    // Removing first keeps a repeated bind from subscribing twice, and the same two lines serve
    // the unbinding.
    trigger->OnObjectEnteredTriggerEvent.Remove(this, &FiringConeFx::OnObjectEntered);
    trigger->OnObjectExitedTriggerEvent.Remove(this, &FiringConeFx::OnObjectExit);
    if (!bind) return;
    trigger->OnObjectEnteredTriggerEvent.Add(this, &FiringConeFx::OnObjectEntered);
    trigger->OnObjectExitedTriggerEvent.Add(this, &FiringConeFx::OnObjectExit);
}

void FiringConeFx::OnDestroy() {
    Bind(FrontCone, FrontTrigger, false);
    Bind(BackCone, BackTrigger, false);
    Bind(LeftCone, LeftTrigger, false);
    Bind(RightCone, RightTrigger, false);
    // The pulse tween's callbacks capture this object, so it must not outlive it.
    _pulseTweener.Kill();
    _fillTween.Kill();
}

void FiringConeFx::RemapReferences(const engine::CloneMap& map) {
    for (auto* cone : {&FrontCone, &BackCone, &LeftCone, &RightCone}) *cone = map.Remap(*cone);
    for (auto* trigger : {&FrontTrigger, &BackTrigger, &LeftTrigger, &RightTrigger}) {
        *trigger = map.Remap(*trigger);
    }
}

// A slot other than these four hides every cone.
void FiringConeFx::SetCone(::SlotType slot) {
    _curFireDirection = slot;
    if (FrontCone) FrontCone->SetActive(slot == ::SlotType::Front);
    if (BackCone) BackCone->SetActive(slot == ::SlotType::Back);
    if (LeftCone) LeftCone->SetActive(slot == ::SlotType::Left);
    if (RightCone) RightCone->SetActive(slot == ::SlotType::Right);
}

float FiringConeFx::GetConeFadeValue(float angle, float low, float high) {
    // The lower ramp is tested first. Sectors are 90 degrees wide, so the two 50 degree ramps
    // overlap: the middle of the right sector, 90, gives (90 - 45) / 50 = 0.9.
    if (angle < low + 50.0f) return Mathf::Clamp01((angle - low) / 50.0f);
    if (angle > high - 50.0f) return Mathf::Clamp01((high - angle) / 50.0f);
    return 1.0f;
}

float FiringConeFx::SetFadeValue(float angle) {
    float low = 0.0f;
    float high = 0.0f;
    switch (_curFireDirection) {
        case ::SlotType::Front:
            low = -45.0f;
            high = 45.0f;
            // The front sector crosses zero, so angles just below 360 are moved up a turn along
            // with the lower bound. 350 becomes 710 and gives (710 - 675) / 50 = 0.7, the same as
            // 10 on the other side.
            if (angle > 310.0f) {
                angle += 360.0f;
                low = 675.0f;
                high = 405.0f;
            }
            break;
        case ::SlotType::Right:
            low = 45.0f;
            high = 135.0f;
            break;
        case ::SlotType::Back:
            low = 135.0f;
            high = 225.0f;
            break;
        case ::SlotType::Left:
            low = 225.0f;
            high = 315.0f;
            break;
        default:
            // Slots without a sector keep the last opacity.
            return _currentAlpha;
    }
    _currentAlpha = GetConeFadeValue(angle, low, high);
    return _currentAlpha;
}

void FiringConeFx::Update() {
    if (!ConeMaterial) return;
    const float t = engine::Time::time();
    // The zero test avoids fmod by zero, which gives NaN. With Min 0.2 and Max 1, a time of 3.7
    // gives 0.9.
    ConeMaterial->SetFloat("_PulseOffset", Min + (Max != 0.0f ? std::fmod(t, Max) : 0.0f));
    Pulse();
}

void FiringConeFx::Pulse() {
    // The cosine is mapped to 0..1 and floored at 0.5, so a full pulse swings between halfway to
    // Color2 and Color2 itself. At _pulseAlpha 0 the plain coneColor shows.
    const float p =
        Mathf::Clamp((std::cos(engine::Time::time() * PulseSpeed) + 1.0f) * 0.5f, 0.5f, 1.0f);
    const engine::Color colour = engine::Color::Lerp(coneColor, Color2, p * _pulseAlpha);
    pulseColor = colour;
    pulseColor.a = 0.0f;
    // Both ends differ only in alpha, so this scales the opacity: alpha 0.8 at _currentAlpha 0.5
    // gives 0.4.
    currentColor = engine::Color::Lerp(pulseColor, colour, _currentAlpha);
    if (ConeMaterial) ConeMaterial->SetColor("_Color", currentColor);
}

void FiringConeFx::SetPulse(bool on) {
    if (on == _pulse) return;
    _pulse = on;
    _pulseTweener.Kill();
    // Starts from the current _pulseAlpha, so switching halfway through turns back without a jump.
    _pulseTweener = engine::tween::Tweens::To<float>([this] { return _pulseAlpha; },
                                                     [this](float v) { _pulseAlpha = v; },
                                                     on ? 1.0f : 0.0f, 1.0f);
    _pulseTweener.SetTarget(this);
}

void FiringConeFx::SetFill(float value) {
    if (ConeMaterial) ConeMaterial->SetFloat("_Fill", value);
}

// The caller holds this tween; SetFillActive and OnDestroy do not stop it. Without a material the
// returned tween is empty.
engine::tween::Tween FiringConeFx::DoFill(float value, float duration) {
    if (!ConeMaterial) return {};
    engine::tween::Tween tween = engine::tween::FloatTo(ConeMaterial, "_Fill", value, duration);
    tween.SetEase(engine::tween::Ease::Linear);
    return tween;
}

void FiringConeFx::SetFillActive(bool on) {
    _fillTween.Kill();
    if (!ConeMaterial) return;
    // Starting from the material's own colour means that only the alpha is animated.
    engine::Color target = ConeMaterial->GetColor("_FillColor");
    target.a = on ? 1.0f : 0.0f;
    _fillTween = engine::tween::ColorTo(ConeMaterial, "_FillColor", target, 1.0f);
}

void FiringConeFx::OnObjectEntered(engine::GameObject* obj) {
    OnObjectEnteredTriggerEvent.Invoke(obj);
}

void FiringConeFx::OnObjectExit(engine::GameObject* obj) {
    OnObjectExitedTriggerEvent.Invoke(obj);
}

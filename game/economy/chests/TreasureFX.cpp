/*
 * Drives a chest's look by switching objects, tweening the lid and glow, and writing to material
 * copies. Awake turns the lid to its closed angle and makes those copies, so tint and alpha calls
 * have no material to write to before it has run. UnlockTreasure tweens between closed and
 * unlocked, while OpenTreasure leaves the opening to the animator. EmptyFx and SetAlpha share one
 * alpha factor, so their effects multiply.
 */
#include "game/economy/chests/TreasureFX.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace Quorvane::MiniGames::Treasury {

void TreasureFX::RemapReferences(const engine::CloneMap& map) {
    for (auto& r : TreasureMesh) r = map.Remap(r);
    for (auto& g : GoldMesh) g = map.Remap(g);
    for (auto& p : ParticleSystem) p = map.Remap(p);
    OpenGlow = map.Remap(OpenGlow);
    UnlockGlow = map.Remap(UnlockGlow);
    Animator = map.Remap(Animator);
}

// Null with fewer than two meshes or an unset element 1, so callers test the result.
engine::Transform* TreasureFX::Lid() const {
    return TreasureMesh.size() > 1 && TreasureMesh[1] ? TreasureMesh[1]->transform() : nullptr;
}

// An animator already set wins; otherwise a successful lookup is kept, and a failed one is tried
// again on the next call.
engine::Animator* TreasureFX::FindAnimator() {
    if (!Animator) Animator = gameObject()->GetComponent<engine::Animator>();
    return Animator.Get();
}

void TreasureFX::Awake() {
    if (GlowMaterial) {
        _glowMaterial = std::make_shared<engine::Material>(*GlowMaterial);
        engine::Color c = _glowMaterial->GetColor("_Color");
        c.a = 0;
        _glowMaterial->SetColor("_Color", c);
    }
    if (engine::Transform* lid = Lid()) lid->SetLocalEulerAngles(CloseRotation);
    if (OpenGlow) OpenGlow->SetActive(false);
    if (UnlockGlow) UnlockGlow->SetActive(false);
    if (FxMaterial) {
        // One copy is shared by this chest's meshes, so a tint covers them together without
        // changing the source material.
        _fxMaterial = std::make_shared<engine::Material>(*FxMaterial);
        for (auto& r : TreasureMesh)
            if (r) r->SetMaterial(_fxMaterial);
    }
}

void TreasureFX::Update() {
    for (auto& p : ParticleSystem)
        if (p) p->main().useUnscaledTime = true;
}

void TreasureFX::OpenTreasure() {
    if (engine::Animator* animator = FindAnimator()) animator->SetBool("OpenChest", true);
    for (auto& gold : GoldMesh)
        if (gold) gold->SetActive(true);
}

void TreasureFX::UnlockTreasure(bool value) {
    if (value == _unlockTreasure) return;
    _unlockTreasure = value;
    // Stopped first, or a quick reversal would leave two tweens pulling at the same lid and glow.
    _lidRotation.Kill();
    _lidPosition.Kill();
    _glowTween.Kill();
    engine::Transform* lid = Lid();
    auto glowTo = [this](float alpha) {
        // The lambdas hold the material itself, not `this`, so it lives as long as the tween does.
        auto material = _glowMaterial;
        if (!material) return engine::tween::Tween();
        return engine::tween::Tween(
            engine::tween::Tweens::To<float>([material] { return material->GetColor("_Glow").a; },
                                             [material](float a) {
                                                 engine::Color c = material->GetColor("_Glow");
                                                 c.a = a;
                                                 material->SetColor("_Glow", c);
                                             },
                                             alpha, 1.0f));
    };
    if (value) {
        if (UnlockGlow) UnlockGlow->SetActive(true);
        if (lid) {
            _lidRotation = engine::tween::LocalRotate(lid, UnlockRotation, 1.0f).SetUpdate(true);
            _lidPosition = engine::tween::LocalMove(lid, UnlockPosition, 1.0f);
        }
        _glowTween = glowTo(1.0f);
        _glowTween.SetDelay(0.5f).SetUpdate(true);
    } else {
        if (lid) {
            _lidRotation = engine::tween::LocalRotate(lid, CloseRotation, 1.0f).SetUpdate(true);
            _lidPosition = engine::tween::LocalMove(lid, ClosePosition, 1.0f);
        }
        engine::Ref<engine::GameObject> glow = UnlockGlow;
        _glowTween = glowTo(0.0f);
        // The glow object stays on until its fade has ended.
        _glowTween.SetUpdate(true).OnComplete([glow] {
            if (glow) glow->SetActive(false);
        });
    }
}

void TreasureFX::EmptyFx(bool empty) {
    if (_fxMaterial) _fxMaterial->SetFloat("_BlackAndWhite", empty ? 1.0f : 0.0f);
    _emptyFxAlpha = empty ? 0.7f : 1.0f;
    // This also undoes an earlier SetAlpha fade.
    SetAlpha(1.0f);
}

// The empty factor multiplies the request: on an empty chest 0.5 becomes 0.7 * 0.5 = 0.35, on a
// full one it stays 0.5.
void TreasureFX::SetAlpha(float a) {
    _treasureColor.a = std::clamp(_emptyFxAlpha * a, 0.0f, 1.0f);
    if (_fxMaterial) _fxMaterial->SetColor("_Color", _treasureColor);
}

// The argument is the enabled state itself: false switches the animator off.
void TreasureFX::DisableAnimtions(bool enabled) {
    if (engine::Animator* animator = FindAnimator()) animator->SetEnabled(enabled);
}

}  // namespace Quorvane::MiniGames::Treasury

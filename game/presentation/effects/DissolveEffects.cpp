/*
 * Runs two timed effects on tweens: a model that dissolves along with its trails, and child images
 * that flash in sequence. DissolveMaterial collects its renderers and materials in Start, so
 * Disolve has something to change only after that. ChildAffector collects its images in Init and
 * paces them with delays; its delayed callbacks check that the component still exists before using
 * it.
 */
#include "game/presentation/effects/DissolveEffects.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"

namespace {

constexpr const char* kDissolve = "_Dissolve";

void SetAlpha(const std::shared_ptr<engine::Material>& material, float alpha) {
    engine::Color c = material->color();
    c.a = alpha;
    material->SetColor(c);
}

}  // namespace

void DissolveMaterial::Start() {
    skinnedRenderers.clear();
    trailRenderers.clear();
    for (auto* mesh : GetComponentsInChildren<engine::SkinnedMeshRenderer>(true)) {
        skinnedRenderers.emplace_back(mesh);
    }
    for (auto* trail : GetComponentsInChildren<engine::TrailRenderer>(true)) {
        trailRenderers.emplace_back(trail);
    }
    // The first renderer's material is given to all the others, so a single property change
    // reaches the whole model. Different materials on later renderers are replaced.
    if (!skinnedRenderers.empty()) disolveMaterial = skinnedRenderers.front()->material();
    if (!trailRenderers.empty()) trailMaterial = trailRenderers.front()->material();
    for (auto& mesh : skinnedRenderers) mesh->SetSharedMaterial(disolveMaterial);
    for (auto& trail : trailRenderers) trail->SetSharedMaterial(trailMaterial);
    if (disolveMaterial) disolveMaterial->SetFloat(kDissolve, 1.0f);
    if (trailMaterial) SetAlpha(trailMaterial, 0.8f);
}

void DissolveMaterial::OnDestroy() {
    dissolve_.Kill();
    trailFade_.Kill();
}

void DissolveMaterial::Disolve() {
    if (disolveMaterial) {
        disolveMaterial->SetFloat(kDissolve, 1.0f);
        // The running tween is stopped before a new one starts, so two never write the same
        // property; a repeated call begins again from 1.
        dissolve_.Kill();
        dissolve_ =
            engine::tween::FloatTo(disolveMaterial, kDissolve, -1.0f, 20.0f).SetUpdate(true);
    }
    if (trailMaterial) {
        SetAlpha(trailMaterial, 0.8f);
        trailFade_.Kill();
        trailFade_ = engine::tween::Fade(trailMaterial, 0.0f, 2.0f).SetUpdate(true);
    }
}

void ChildAffector::Awake() {
    Init();
    if (PlayOnAwake) Play();
}

void ChildAffector::Init() {
    images.clear();
    // Direct children without an image are skipped, so the stagger index counts images, not
    // children.
    for (engine::Transform* child : transform()->children()) {
        if (auto* image = child->gameObject()->GetComponent<engine::Image>()) {
            images.emplace_back(image);
        }
    }
    SetInitColors();
}

void ChildAffector::SetInitColors() {
    for (auto& image : images) {
        if (image) image->SetColor(StartingColor);
    }
}

void ChildAffector::Play() {
    SetInitColors();
    engine::Ref<ChildAffector> self(this);
    engine::tween::Tweens::DelayedCall(Delay, [self] {
        if (self) self->Animate();
    });
}

void ChildAffector::Animate() {
    for (size_t i = 0; i < images.size(); ++i) {
        engine::Image* image = images[i].Get();
        // A missing image is skipped but keeps its index, so the timing of the others does not
        // shift.
        if (!image) continue;
        const float index = static_cast<float>(i);
        image->transform()->SetLocalScale({ScaleFrom, ScaleFrom, 1.0f});
        engine::tween::Scale(image->transform(), 1.0f, FlashToDuration)
            .SetEase(engine::tween::Ease::Linear)
            .SetDelay(ChildDelay * index);
        engine::tween::ColorTo(image, FlashToColor, FlashToDuration).SetDelay(ChildDelay * index);
        // With the default values the image at index 2 flashes from 2 s to 3 s and starts to
        // settle at 1 + 1 x 2 = 3 s, just as its flash ends.
        engine::tween::ColorTo(image, EndColor, ToEndDuration)
            .SetDelay(FlashToDuration + EndDelay * index);
    }
    engine::Ref<ChildAffector> self(this);
    // With the defaults and three images this fires at 1 + 1 x 3 = 4 s, when the last one has
    // settled. With no images it still fires, after ToEndDuration.
    engine::tween::Tweens::DelayedCall(ToEndDuration + EndDelay * static_cast<float>(images.size()),
                                       [self] {
                                           if (self) self->OnComplete.Invoke();
                                       });
}

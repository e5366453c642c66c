/*
 * Draws full-screen menu effects through a material that is built on first request and dropped on
 * disable. Setters store their value first and then push it into the material if there is one. A
 * value set earlier is not lost, because building the material runs the same UpdateMaterial as a
 * refresh.
 */
#include "game/presentation/menus/MenuScreenEffects.h"

#include <algorithm>
#include <limits>

#include "engine/ui/RectTransform.h"

namespace Quorvale::UI {

engine::Material* MenuScreenEffectBase::material() const {
    if (!material_) {
        material_ = std::make_shared<engine::Material>(Shader);
        UpdateMaterial(*material_);
    }
    return material_.get();
}

void MenuScreenEffectBase::RefreshMaterial() const {
    if (material_) UpdateMaterial(*material_);
}

void MenuScreenEffectBase::SetColor(engine::Color c) {
    // The base stores the colour first, since UpdateMaterial reads it back through color().
    engine::Graphic::SetColor(c);
    RefreshMaterial();
}

void MenuScreenEffectBase::OnDisable() {
    engine::Graphic::OnDisable();
    // material() never rebuilds an existing material, so a changed Shader takes effect only after
    // this reset.
    material_.reset();
}

void MenuScreenEffectBase::FillScreen() {
    auto* rect = engine::RectTransform::Of(transform());
    if (!rect) return;
    rect->SetLocalScale({1.0f, 1.0f, 1.0f});
    rect->SetLocalRotation(engine::Quaternion::Identity());
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetPivot({0.0f, 0.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    rect->SetAnchoredPosition3D({0.0f, 0.0f, 0.0f});
}

void MenuEffectBlur::SetIntensity(float value) {
    intensity = value;
    RefreshMaterial();
}

void MenuEffectBlur::UpdateMaterial(engine::Material& target) const {
    const engine::Color c = color();
    // Alpha fades the whole effect: at alpha 0.25 and intensity 2 the tint is a quarter of the way
    // from white and the strength is 0.5.
    target.SetColor("_Color", engine::Color::Lerp(engine::Color::White(), c, c.a));
    target.SetFloat("_Intensity", intensity * c.a);
}

void MenuEffectVignetting::SetIntensity(float value) {
    intensity = value;
    RefreshMaterial();
}

float MenuEffectVignetting::ShaderIntensity(float intensity) {
    // For intensity 0.5, t is -0.5, eased is 0.875 and the result is 1 / 0.125 - 1 = 7.
    const float t = intensity - 1.0f;
    const float eased = t * t * t + 1.0f;
    // At (or past) full intensity the value has no bound: the largest float stands for it.
    if (eased >= 1.0f) return std::numeric_limits<float>::max();
    return 1.0f / (1.0f - eased) - 1.0f;
}

void MenuEffectVignetting::UpdateMaterial(engine::Material& target) const {
    target.SetColor("_Color", color());
    target.SetFloat("_Intensity", ShaderIntensity(intensity));
}

}  // namespace Quorvale::UI

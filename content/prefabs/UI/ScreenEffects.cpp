/*
 * Builds the menus' full-screen effects through one shared template, which makes a child of the
 * menu, gives it the effect component and its shader, and hands the component back so that the
 * caller sets strength and colour.
 */
#include "content/prefabs/UI/ScreenEffects.h"

#include "engine/core/GameObject.h"
#include "engine/render/RenderBackend.h"
#include "engine/ui/RectTransform.h"
#include "game/presentation/menus/MenuScreenEffects.h"

namespace content::ScreenEffects {
namespace {

template <class Effect>
Effect* Place(engine::Transform* menu, const char* name, const char* shader) {
    engine::GameObject* go = engine::GameObject::Create(name, menu);
    go->AddComponent<engine::RectTransform>();
    // Siblings draw in order, so index 0 puts the effect behind the rest; a second effect placed
    // on the same menu lands behind the first.
    go->transform()->SetSiblingIndex(0);
    auto* effect = go->AddComponent<Effect>();
    effect->Shader = shader;
    // The graphic covers the screen and would otherwise catch taps.
    effect->SetRaycastTarget(false);
    effect->FillScreen();
    return effect;
}

}  // namespace

Quorvale::UI::MenuEffectBlur* PlaceBlur(engine::Transform* menu, float intensity) {
    auto* blur =
        Place<Quorvale::UI::MenuEffectBlur>(menu, "ScreenBlur", engine::ScreenEffectShaders::kBlur);
    blur->SetIntensity(intensity);
    return blur;
}

Quorvale::UI::MenuEffectVignetting* PlaceVignette(engine::Transform* menu, float intensity,
                                                  engine::Color colour) {
    auto* vignette = Place<Quorvale::UI::MenuEffectVignetting>(
        menu, "ScreenVignette", engine::ScreenEffectShaders::kVignette);
    vignette->SetColor(colour);
    vignette->SetIntensity(intensity);
    return vignette;
}

}  // namespace content::ScreenEffects

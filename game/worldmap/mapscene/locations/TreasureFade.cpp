/*
 * Blends a treasure in and out by rewriting the alpha of its materials' colours. Step reaches only
 * the materials that Prepare collected, so Prepare has to run first. A copied fade needs
 * RemapTreasureFade before that, or it would collect from the original's renderers.
 */
#include "game/worldmap/mapscene/locations/TreasureFade.h"

#include <algorithm>

float TreasureFade::Factor(float d) {
    // Both differences are negative inside the band, so the quotient is positive: d = 7500 gives
    // -2500 / -5000 = 0.5. As d is squared, the band runs from 100 units down to about 71.
    return std::clamp((d - FADE_DISTANCE_START) / (FADE_DISTANCE_MAX - FADE_DISTANCE_START), 0.0f,
                      1.0f);
}

void TreasureFade::Prepare() {
    fadeMaterials.clear();
    for (const RendererGroup& group : fadeRenderers) {
        for (const engine::Ref<engine::Renderer>& renderer : group.Renderers) {
            if (!renderer) continue;
            std::shared_ptr<engine::Material> material = renderer->material();
            if (!material) continue;
            fadeMaterials.push_back(
                {material, group.ShaderColor, material->GetColor(group.ShaderColor)});
        }
    }
    SetAlpha(0.0f);
}

void TreasureFade::Step(const engine::Transform* spot, const engine::Transform* player,
                        engine::Transform* camera) {
    if (spot && player) {
        const float factor = Factor((player->position() - spot->position()).SqrMagnitude());
        // The clamp yields exactly 0 or 1 outside the band, so the exact comparison skips the
        // material writes there.
        if (factor != distanceFactor) {
            distanceFactor = factor;
            treasureSelectable = factor > SELECTABLE_ABOVE;
            SetAlpha(factor);
        }
    }
    if (!camera) return;
    for (const engine::Ref<engine::Transform>& part : faceCameraTransforms) {
        if (!part) continue;
        part->LookAt(camera);
        // LookAt may also tilt the part; keeping only the yaw leaves it upright.
        part->SetEulerAngles({0.0f, part->eulerAngles().y, 0.0f});
    }
}

void TreasureFade::SetAlpha(float alpha) {
    for (MaterialGroup& group : fadeMaterials) {
        engine::Color colour = group.DefaultColor;
        colour.a = alpha;
        group.Material->SetColor(group.ShaderColor, colour);
    }
}

#include "engine/core/CloneMap.h"

void RemapTreasureFade(TreasureFade& fade, const engine::CloneMap& map) {
    for (TreasureFade::RendererGroup& group : fade.fadeRenderers)
        for (engine::Ref<engine::Renderer>& renderer : group.Renderers)
            renderer = map.Remap(renderer);
    for (engine::Ref<engine::Transform>& part : fade.faceCameraTransforms) part = map.Remap(part);
}

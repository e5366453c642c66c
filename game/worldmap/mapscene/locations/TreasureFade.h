#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

// The fade of a treasure on the world map, shared by the treasure map's spot and the seasonal
// hunt's treasure: its authored parts go from transparent at a squared distance of
// FADE_DISTANCE_START from the player's ship to opaque at FADE_DISTANCE_MAX, it can be picked
// only while visible, and its billboard parts turn to the camera about the vertical axis.
struct TreasureFade {
    static constexpr float FADE_DISTANCE_START = 10000.0f;  // squared units: transparent
    static constexpr float FADE_DISTANCE_MAX = 5000.0f;     // squared units: opaque
    static constexpr float SELECTABLE_ABOVE = 0.01f;

    struct RendererGroup {
        std::vector<engine::Ref<engine::Renderer>> Renderers;
        std::string ShaderColor = "_Color";
    };
    struct MaterialGroup {
        std::shared_ptr<engine::Material> Material;
        std::string ShaderColor = "_Color";
        engine::Color DefaultColor;
    };

    std::vector<RendererGroup> fadeRenderers;
    std::vector<engine::Ref<engine::Transform>> faceCameraTransforms;
    std::vector<MaterialGroup> fadeMaterials;  // one per renderer, built by Prepare
    float distanceFactor = 0.0f;               // current visibility 0..1
    bool treasureSelectable = false;

    // The visibility at squared distance d: 0 at FADE_DISTANCE_START and beyond, 1 at
    // FADE_DISTANCE_MAX and nearer, linear between.
    static float Factor(float d);

    // Records every renderer's own material and colour, then hides them all.
    void Prepare();
    // One step with the player's ship at `player` and the camera at `camera` (either may be
    // none): the materials are rewritten only when the visibility changes.
    void Step(const engine::Transform* spot, const engine::Transform* player,
              engine::Transform* camera);
    void SetAlpha(float alpha);
};

namespace engine {
class CloneMap;
}
// Points a copied fade's authored parts at the copy's own parts.
void RemapTreasureFade(TreasureFade& fade, const engine::CloneMap& map);

#pragma once

#include <memory>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Ref.h"
#include "game/presentation/menus/Movers.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

// The cloud layer over the world map: it rides in front of the camera and fades with the
// zoom (its opacity is alphaCurve(zoom) times the material's own); at an opacity of 0.2 or less
// it is not drawn at all.
class CloudFade : public FallowObject {
public:
    static constexpr const char* CLOUD_ALPHA_PROPERTY = "_Alpha";
    static constexpr float kShownAlpha = 0.2f;

    engine::AnimationCurve alphaCurve;
    float baseAlpha = 1.0f;
    std::shared_ptr<engine::Material> cloudMaterial;
    engine::Ref<engine::MeshRenderer> meshRenderer;

    void OnCameraZoom(float zoom);

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

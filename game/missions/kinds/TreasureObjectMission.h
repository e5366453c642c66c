#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

class TriggerObject;

// The treasure of a treasure hunt. Once its start routine has run (one frame after the start,
// so that the player's ship exists) it raises one distance band event of EventManager every
// frame (close below CloseDistance, medium below MediumDistance, far otherwise), fades its
// markers in from fully transparent at FADE_DISTANCE_START to opaque at FADE_DISTANCE_MAX,
// turns its billboard parts to the camera about the vertical axis, and turns the player's
// entering and the emptying of its trigger area into the treasure enter and exit events. All
// distances are squared distances between world positions.
class TreasureObjectMission : public engine::Behaviour {
public:
    struct RendererGroup {
        std::vector<engine::Ref<engine::Renderer>> Renderers;
        std::string ShaderColor = "_Color";
    };
    struct MaterialGroup {
        std::shared_ptr<engine::Material> Material;
        std::string ShaderColor = "_Color";
        engine::Color DefaultColor;
    };

    static constexpr float FADE_DISTANCE_START = 30000.0f;  // squared units: transparent
    static constexpr float FADE_DISTANCE_MAX = 500.0f;      // squared units: opaque

    std::vector<RendererGroup> fadeRenderers;
    std::vector<engine::Ref<engine::Transform>> faceCameraTransforms;
    std::vector<MaterialGroup> fadeMaterials;  // built at start from fadeRenderers
    engine::Ref<engine::Transform> player;
    engine::Ref<engine::Transform> mainCam;
    float distanceFactor = 0.0f;  // 0 far away, 1 at the treasure
    engine::Ref<engine::Transform> _transform;
    engine::Ref<TriggerObject> trigger;
    float CloseDistance = 45000.0f;    // squared units
    float MediumDistance = 800000.0f;  // squared units
    bool init = false;

    void TriggerEnter();
    void TriggerEmpty();

    // The markers' opacity at squared distance d: 0 at FADE_DISTANCE_START and beyond, 1 at
    // FADE_DISTANCE_MAX and nearer, linear between.
    static float FadeFactor(float d);

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine StartRoutine();
    void SetAlpha(float alpha);
};

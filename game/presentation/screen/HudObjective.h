#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/render/Camera.h"
#include "game/foundation/core/StaticMember.h"
#include "game/presentation/screen/Alignment.h"
#include "game/presentation/screen/ObjectiveIcon.h"

namespace Quorvale::Hud {

// The battle screen's layer of objective markers. Late every frame it sorts the registered
// markers by distance from the camera, farthest first (nearer ones are drawn on top), and
// places each: over its object while the object is on screen; at the screen edge on the line
// from the centre towards it, with the arrow shown, while it is off screen; an object behind
// the camera is mirrored in front of it and its marker held where that ray meets the edge.
// Angles are degrees; W and H the screen size in pixels; margins are reference pixels times
// the canvas scale.
class HudObjective : public engine::Behaviour {
public:
    float UnitScale = 1.0f;
    std::string UnitType = "M";
    engine::Vector2 Offset{0.0f, 0.0f};  // reference pixels
    engine::Ref<engine::Camera> Camera;

    static HudObjective* Instance();

    void RegisterIcon(ObjectiveIcon* icon);
    void RemoveIcon(ObjectiveIcon* icon);
    const std::vector<engine::Ref<ObjectiveIcon>>& Icons() const { return _objectiveIcons; }

    // The geometry, on a screen of the current size.
    engine::Vector3 ClampWorldToViewportScreen(engine::Vector3 position, engine::Vector2 margin,
                                               bool& offScreen) const;
    float GetCenterRotation(engine::Vector3 point) const;
    Alignment GetPointAlignment(float r) const;
    static float GetCornerRotation(Alignment a);
    engine::Vector3 FindClosedPointInCorner(float r, engine::Vector2 margin) const;
    static bool Clamp(float value, float& clamped, float min, float max);

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override { Camera = map.Remap(Camera); }

protected:
    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    void SetObjective(ObjectiveIcon& icon, engine::Camera& cam);
    float CanvasScale() const;

    static inline HudObjective* _instance = nullptr;
    SALTREIGN_RESET_MEMBER_IN(Services, _instance, _instance = nullptr);
    std::vector<engine::Ref<ObjectiveIcon>> _objectiveIcons;
    engine::Ref<engine::Transform> _canvasScaler;
    float width_ = 0.0f, height_ = 0.0f;
};

}  // namespace Quorvale::Hud

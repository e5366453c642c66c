#pragma once

#include <limits>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/ships/damage/EnemyStatus.h"

// A small status bar floating above one ship of the battle (enemy, ally, companion), shrinking
// with distance, and held at the screen edge with an arrow while the ship is off screen. It is
// destroyed when its ship is killed or removed; it does not follow the player's target choice.
//
// Every frame after movement: scale = 1 - clamp((distance camera-ship - 200) / 550, 0, 0.6);
// the ship's viewport point v (of its position + verticaloffset, negated when behind the
// camera) gives c = v - (0.5, 0.5); off screen (|c.x| or |c.y| above 0.5) c is pushed onto the
// edge and the position is screenScale x c x canvas size, else c x canvas size; the arrow
// points along that position.
class EnemyStatusFollow : public Quorvale::UI::EnemyStatus {
public:
    engine::Ref<engine::GameObject> OnScreenUI;
    engine::Ref<engine::GameObject> OffScreenUI;
    engine::Ref<engine::RectTransform> DirectionalArrow;
    engine::Vector2 screenScale{0.89f, 0.67f};
    engine::Vector3 verticaloffset{0.0f, -5.0f, 0.0f};

    virtual void SetTarget(engine::Transform* target);
    void EnableContainer();
    void Cleanup();
    void EventManager_OnEnemyKilled(engine::Transform* ship);
    void EventManager_OnTargetChanged(engine::Transform* target) override;

    // The bar's scale at a distance from the camera.
    static float DistanceScale(float distance);
    // The anchored position for a viewport point on a canvas of `size`; `offScreen` says
    // whether the point was pushed onto the edge.
    static engine::Vector2 ScreenPosition(engine::Vector3 viewport, engine::Vector2 size,
                                          engine::Vector2 screenScale, bool& offScreen);

    engine::Transform* Target() const { return targetTransform.Get(); }
    bool Initialised() const { return init; }

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    // Before its first look the bar stays hidden.
    bool ShowsOnTarget() const override { return init; }

    engine::Ref<engine::Transform> targetTransform;
    engine::Ref<engine::RectTransform> thisRect, scaleRect, canvasRect;
    engine::Ref<engine::Camera> curCam;
    engine::Vector3 localScale{1.0f, 1.0f, 1.0f};
    bool init = false;
    // The arrow's turn as last set (none yet: NaN), so that it is turned only when it changes.
    float arrowAngle = std::numeric_limits<float>::quiet_NaN();
};

#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {
class Camera;
class Image;
class RectTransform;
class Text;
}  // namespace engine
class Health;

// The crosshair lock-on of the battle screen. Every physics step a ray from the main camera
// through the centre mark (`lockonRange` long, against `TargetLayer`) locks on to the root of
// what it hits; while locked, the target panel (hull bar and name) floats above the target on
// screen, green for allies, red for everyone else. The late update drops the lock when the
// target has died, has drifted from the centre mark too far for its size, or is beyond
// `lockonRange` from the camera. Every new lock and every drop is announced
// (EventManager::TargetChanged, with no target on a drop).
//
// The centre mark and the crosshair sit on a screen-space overlay canvas, so their positions
// are screen points. Answers the event hub's requests for the crosshair position and the
// current target while enabled.
class Targetting : public engine::Behaviour {
public:
    int TargetLayer = 0;  // layer mask the lock-on ray hits
    engine::Ref<engine::RectTransform> AimCrosshair;
    engine::Vector3 PreviousAimCrosshairPos;  // screen point above the current target
    engine::Ref<engine::RectTransform> Center;
    engine::Ref<engine::RectTransform> TargetHealth;  // the floating target panel
    engine::Ref<engine::Image> HealthBar;             // filled to the target's hull fraction
    engine::Ref<engine::Text> Name;
    engine::Ref<engine::Transform> curTarget;
    engine::Ref<Health> curHealth;
    engine::Ref<engine::Camera> mainCam;
    float targetHealthOffset = 20.0f;  // extra screen height of the panel, pixels
    float distance = 0.0f;             // of the last ray hit, world units
    engine::Ref<engine::Image> aim;    // the crosshair's image
    float targetSize = 0.0f;           // of the locked ship; 25 when it reports none
    float lockonRange = 750.0f;        // world units

    void ResetTarget();
    void OnRequestTargettingLocation(std::function<void(engine::Vector2)> callback);
    void OnRequestTarget(std::function<void(engine::Transform*)> callback);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void FixedUpdate() override;
    void LateUpdate() override;

private:
    void SetPanelShown(bool shown);
    bool PanelShown() const;
};

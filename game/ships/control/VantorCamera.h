#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/input/Touch.h"

namespace engine {
class Camera;
class Rigidbody;
}  // namespace engine

// The chase-camera base on the camera rig: it trails a target transform at `distance` behind
// and `height` above it, follows the target's heading with a damped yaw, rises and sinks with
// its speed, rolls slightly with its sideways speed and zooms out and in by a two-finger pinch
// between the profile's closest zoom (FOV_MIN) and FOV_MAX.
//
// The chase runs in the late step on unscaled frame time, so the camera keeps following while
// the game is slowed or stopped. While a pinch is in progress (`zoomingIn`, set by the late
// step and cleared by the per-frame step of GameCamera) yaw and roll hold still.
class VantorCamera : public engine::Behaviour {
public:
    static constexpr float FOV_MAX = 70.0f;           // largest zoom distance
    static constexpr float FOV_MULTIPLIER = 1000.0f;  // pinch sensitivity

    engine::Ref<engine::Transform> _transform;  // the rig's own transform
    engine::Ref<engine::Transform> playerCar;   // the followed ship
    engine::Ref<engine::Rigidbody> playerRigid;
    engine::Ref<engine::Camera> cam;  // on the rig or a child
    float distance = 6.0f;            // base distance behind the target
    float height = 2.0f;              // base height above the target
    float yaw = 0.0f;                 // target yaw, degrees (world)
    float heightOffset = 0.75f;       // look-at point above the target
    float heightDamping = 2.0f;
    float rotationDamping = 3.0f;
    bool useSmoothRotation = true;  // rotationDamping from the target's speed
    float tiltAngle = 0.0f;         // roll from the target's sideways speed, degrees
    engine::Vector3 cachedLocalPosition;
    engine::Vector3 forward{0.0f, 0.0f, 1.0f};
    engine::Quaternion currentRotation = engine::Quaternion::Identity();
    float deltaTime = 0.0f;  // unscaled frame time of the last late step
    engine::Vector3 dirVector{0.0f, 0.0f, 1.0f};
    float FOV_MIN = 10.0f;      // closest zoom; the profile's setting from start on
    float zoomDistance = 0.0f;  // extra distance and height from zooming
    float oldDistance = 0.0f;   // last trailing distance
    float newDistance = 0.0f;   // current trailing distance
    bool zoomingIn = false;     // a pinch is in progress this frame
    bool UITouch = false;       // a finger is on a steering control this frame

    engine::Camera* GetCam() const { return cam.Get(); }
    // Places the camera behind the target at once (when there is one).
    void Init();
    void ForceSnap();
    // The pinch zoom of two touches: fingers moving together zoom out.
    void OnMapPinch(const engine::Touch& touch1, const engine::Touch& touch2);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

    // The rig's roll from tiltAngle, keeping its pitch and yaw.
    void ApplyRoll();
    // The target's sideways speed turned into a roll target, -35..35.
    float TiltTarget() const;
};

/*
 * Moves the rig behind playerCar in two steps per frame. Update refreshes the rigid body, the
 * camera and the eased roll angle; LateUpdate then reads the touches, eases yaw and height, places
 * the rig and turns it towards the ship. ForceSnap places the rig directly, without easing yaw or
 * height and without the zoom.
 */
#include "game/ships/control/VantorCamera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/ships/control/InputManagerBase.h"
#include "game/ships/control/SteeringWheel.h"
#include "game/ships/core/ShipProfile.h"

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

void VantorCamera::Awake() {
    _transform = transform();
}

void VantorCamera::Start() {
    if (!playerRigid) Init();
    FOV_MIN = ShipProfile::Get().CameraZoomDistance();
}

void VantorCamera::Init() {
    if (playerCar) ForceSnap();
}

// Takes the sideways speed in the ship's own axes with its sign turned: 4 to the right gives -4.
// The range is wider than the 10 degrees ApplyRoll shows, so after a hard slide the roll stays at
// its limit until tiltAngle has eased back below it.
float VantorCamera::TiltTarget() const {
    if (!playerCar || !playerRigid) return 0.0f;
    const Vector3 local = playerCar->InverseTransformDirection(playerRigid->velocity());
    return Mathf::Clamp(-local.x, -35.0f, 35.0f);
}

// Must run after LookAt, which sets the whole rotation and would wipe out the roll.
void VantorCamera::ApplyRoll() {
    const Vector3 e = _transform->eulerAngles();
    _transform->SetEulerAngles({e.x, e.y, Mathf::Clamp(tiltAngle, -10.0f, 10.0f)});
}

void VantorCamera::ForceSnap() {
    if (!playerCar) return;
    if (!playerRigid) playerRigid = playerCar->GetComponent<engine::Rigidbody>();
    // Only the ship's heading is used, so its own pitch and roll do not swing the camera around.
    const Vector3 position =
        playerCar->position() -
        Quaternion::Euler(0.0f, playerCar->eulerAngles().y, 0.0f) * forward * distance;
    tiltAngle = Mathf::Lerp(tiltAngle, TiltTarget(), 2.0f * engine::Time::unscaledDeltaTime());
    _transform->SetLocalPosition({position.x, playerCar->localPosition().y + height, position.z});
    _transform->LookAt(playerCar->localPosition() + Vector3::Up() * heightOffset);
    ApplyRoll();
}

void VantorCamera::Update() {
    if (!playerCar) return;
    engine::Rigidbody* body = playerCar->GetComponent<engine::Rigidbody>();
    // Looked up again each frame so that a replaced body is picked up; LateUpdate does nothing
    // while there is none.
    if (playerRigid.Get() != body) playerRigid = body;
    tiltAngle = Mathf::Lerp(tiltAngle, TiltTarget(), 2.0f * engine::Time::unscaledDeltaTime());
    engine::Camera* own = GetComponent<engine::Camera>();
    cam = own ? own : GetComponentInChildren<engine::Camera>();
}

void VantorCamera::LateUpdate() {
    if (!playerCar || !playerRigid) return;
    UITouch = SteeringWheel::Held || InputManagerBase::UITouch();
    deltaTime = engine::Time::unscaledDeltaTime();
    // A finger on a steering control would count as one of the two touches, so steering plus
    // another finger must not zoom.
    if (!UITouch && engine::Input::touchCount() == 2) {
        zoomingIn = true;
        OnMapPinch(engine::Input::GetTouch(0), engine::Input::GetTouch(1));
    }

    const float v = playerRigid->velocity().Magnitude() * 3.0f;
    const Vector3 p = playerCar->position();

    const float rigYaw = _transform->eulerAngles().y;
    const float targetYaw = zoomingIn ? rigYaw : yaw;
    // At speed 5, v is 15 and the damping 3 * 15 / 40 = 1.125; it reaches 3 at a speed of about
    // 13.3. At rest it is 0, so the yaw does not turn at all.
    if (useSmoothRotation) rotationDamping = Mathf::Lerp(0.0f, 3.0f, v / 40.0f);
    if (!zoomingIn) {
        const float currentYaw = Mathf::LerpAngle(rigYaw, targetYaw, rotationDamping * deltaTime);
        currentRotation = Quaternion::Euler(0.0f, currentYaw, 0.0f);
    }

    // The camera sinks by up to 1 at rest and rises back at speed.
    const float h = Mathf::Lerp(_transform->localPosition().y,
                                p.y + height + zoomDistance + Mathf::Lerp(-1.0f, 0.0f, v / 20.0f),
                                heightDamping * deltaTime);

    // Zoom adds to the trailing distance here and to the height above, so the camera draws back
    // along a slope: with the defaults, a zoom of 10 trails by 16.
    newDistance = distance + zoomDistance;
    dirVector.z = newDistance * forward.z;
    const Vector3 position = p - currentRotation * dirVector;
    oldDistance = newDistance;

    cachedLocalPosition = Vector3(position.x, h, position.z);
    _transform->SetLocalPosition(cachedLocalPosition);
    _transform->LookAt(playerCar->localPosition() + Vector3::Up() * heightOffset);
    if (!zoomingIn) ApplyRoll();
}

void VantorCamera::OnMapPinch(const engine::Touch& touch1, const engine::Touch& touch2) {
    // Blocks zooming only at a full stop; a slowed game still zooms.
    if (engine::Time::timeScale() == 0.0f) return;
    engine::Camera* view = cam ? cam.Get() : engine::Camera::main();
    // Working in fractions of the view keeps the zoom independent of the resolution. Without a
    // camera the screen size serves instead, held to at least 1 to avoid dividing by zero.
    auto toViewport = [view](engine::Vector2 screen) {
        if (!view) {
            return engine::Vector2(
                screen.x / static_cast<float>(std::max(1, engine::Screen::width())),
                screen.y / static_cast<float>(std::max(1, engine::Screen::height())));
        }
        const Vector3 v = view->ScreenToViewportPoint(Vector3(screen.x, screen.y, 0.0f));
        return engine::Vector2(v.x, v.y);
    };
    const engine::Vector2 pos1 = toViewport(touch1.position);
    const engine::Vector2 pos2 = toViewport(touch2.position);
    const engine::Vector2 prev1 = toViewport(touch1.position - touch1.deltaPosition);
    const engine::Vector2 prev2 = toViewport(touch2.position - touch2.deltaPosition);
    // Positive when the fingers close in: a gap shrinking from 0.50 to 0.48 gives 0.02, which adds
    // 20 to zoomDistance before the clamp.
    const float d = (prev1 - prev2).Magnitude() - (pos1 - pos2).Magnitude();
    zoomDistance = Mathf::Clamp(zoomDistance + d * FOV_MULTIPLIER, FOV_MIN, FOV_MAX);
}

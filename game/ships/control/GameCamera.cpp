/*
 * Turns axis, zoom and ship events into the yaw, height offset and zoom distance that the base
 * camera class holds. Handlers mostly store values; Update applies them once per frame, after the
 * base class's own update. Yaw follows both the player's input and the ship's turning, while
 * height depends on the chosen control type.
 */
#include "game/ships/control/GameCamera.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "game/foundation/events/EventManager.h"

using engine::Mathf;

float GameCamera::RoundInput(float value) {
    // Also acts as a small dead zone: 0.004 becomes 0, while 0.126 becomes 0.13.
    return static_cast<float>(Mathf::Round(static_cast<double>(value) * 100.0) / 100.0);
}

void GameCamera::OnEnable() {
    // Read again at every enable, so the allowed height range centres on the offset the camera has
    // at that moment.
    baseHeighOffset = heightOffset;
    EventManager::OnXAccelerationChanged.Add(this, &GameCamera::OnXAccelerationChanged);
    EventManager::OnYAccelerationChanged.Add(this, &GameCamera::OnYAccelerationChanged);
    EventManager::OnSetZoom.Add(this, &GameCamera::OnSetZoom);
    EventManager::OnSetCameraYaw.Add(this, &GameCamera::OnSetCameraYaw);
    EventManager::OnRotateControlSetupChanged.Add(this, &GameCamera::OnRotateControlSetupChanged);
    EventManager::OnRegisterPlayer.Add(this, &GameCamera::OnRegisterPlayer);
    EventManager::OnUseSpecialWeapon.Add(this, &GameCamera::OnUseSpecialWeapon);
}

void GameCamera::OnDisable() {
    EventManager::OnXAccelerationChanged.Remove(this, &GameCamera::OnXAccelerationChanged);
    EventManager::OnYAccelerationChanged.Remove(this, &GameCamera::OnYAccelerationChanged);
    EventManager::OnSetZoom.Remove(this, &GameCamera::OnSetZoom);
    EventManager::OnSetCameraYaw.Remove(this, &GameCamera::OnSetCameraYaw);
    EventManager::OnRotateControlSetupChanged.Remove(this,
                                                     &GameCamera::OnRotateControlSetupChanged);
    EventManager::OnRegisterPlayer.Remove(this, &GameCamera::OnRegisterPlayer);
    EventManager::OnUseSpecialWeapon.Remove(this, &GameCamera::OnUseSpecialWeapon);
}

void GameCamera::Start() {
    VantorCamera::Start();
    EventManager::GetCameraControl([this](int type) { OnRotateControlSetupChanged(type); });
}

void GameCamera::OnXAccelerationChanged(float value) {
    curX = RoundInput(value);
}

void GameCamera::OnYAccelerationChanged(float value) {
    curY = RoundInput(value);
}

void GameCamera::OnSetCameraYaw(float angle) {
    // The angle is relative to the ship's heading: with the ship at 90, an angle of 180 gives yaw
    // 270. Without a ship it is taken as it is.
    yaw = (playerCar ? playerCar->localEulerAngles().y : 0.0f) + angle;
}

void GameCamera::OnRegisterPlayer(engine::Transform* ship) {
    playerCar = ship;
    playerRigid = ship ? ship->GetComponent<engine::Rigidbody>() : nullptr;
    // Starts from the ship's heading rather than 0, because Update adds any difference from this
    // value to the yaw.
    lastPlayerY = ship ? ship->localEulerAngles().y : 0.0f;
    yaw = lastPlayerY;
}

void GameCamera::Update() {
    VantorCamera::Update();
    if (!zoomingIn) {
        // The curve takes magnitudes, so the sign is put back afterwards. A curve value of 0.2 at
        // curX -0.5 turns the yaw by -1 degree in this frame.
        yaw += Mathf::Sign(curX) * YawCurve.Evaluate(std::fabs(curX)) * 5.0f;
        if (playerCar) {
            const float shipYaw = playerCar->eulerAngles().y;
            // lastPlayerY stands still during a zoom-in, so the turn the ship made meanwhile is
            // added in one step afterwards.
            if (shipYaw != lastPlayerY) {
                yaw += shipYaw - lastPlayerY;
                lastPlayerY = shipYaw;
            }
        }
        EventManager::CameraYawChanged(_transform->eulerAngles().y);
    }

    float a = 0.0f;
    float s = 0.0f;
    switch (rotateControlInput) {
        case ControlType::Touch:
            if (!zoomingIn) {
                a = -YawCurve.Evaluate(std::fabs(curY));
                s = Mathf::Sign(curY);
            }
            break;
        case ControlType::Tilt: {
            // A device held at curY = -0.6 is neutral.
            const float c = Mathf::Clamp((curY + 1.0f) / 0.4f - 1.0f, -0.4f, 0.4f);
            // c reaches its limits at curY -0.76 and -0.44, so tilting uses only the curve's range
            // from 0 to 0.4.
            a = YawCurve.Evaluate(std::fabs(c));
            s = Mathf::Sign(c);
            break;
        }
    }
    // The two modes run in opposite directions: under touch a is negative, so a positive curY
    // raises the offset, while a positive c under tilt lowers it. A curve value of 0.5 moves it by
    // 1.5 per frame.
    heightOffset = Mathf::Clamp(heightOffset - 3.0f * a * s, baseHeighOffset - offsetRange,
                                baseHeighOffset + offsetRange);

    if (MinimapCamera && playerCar) {
        const engine::Vector3 ship = playerCar->position();
        // Follows the ship in the horizontal plane and keeps the minimap camera's own height.
        MinimapCamera->SetPosition({ship.x, MinimapCamera->position().y, ship.z});
    }
    // Holds for one Update only; a zoom-in that lasts has to set the flag again before each frame.
    zoomingIn = false;
    if (firableZoom) {
        zoomDistance += engine::Time::deltaTime() * zoomOutFirableSpeed;
        // Stops on the first frame at or past the limit without clamping: from 40, at 30 per
        // second, that takes about a second.
        if (zoomDistance >= zoomOutFirable) firableZoom = false;
    }
}

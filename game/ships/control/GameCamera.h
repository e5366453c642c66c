#pragma once

#include "engine/core/AnimationCurve.h"
#include "game/ships/api/ProjectileType.h"
#include "game/ships/control/ControlType.h"
#include "game/ships/control/VantorCamera.h"

// The battle's chase camera: the chase of VantorCamera plus the player's controls. Every frame
// the horizontal camera axis turns the yaw and the vertical axis raises or lowers the look-at
// point, both through `YawCurve` (0..1 to a step per frame; the game runs at 30 frames per
// second); the yaw turns with the ship, so the player's offset from the heading stays; and the
// rig's world yaw is announced (EventManager::CameraYawChanged), from which the player's ship
// picks its firing side. A special weapon zooms the camera out on game time.
//
// Listens while enabled to the camera axes, zoom, yaw, control type, player registration and
// special-weapon events of the event hub.
class GameCamera : public VantorCamera {
public:
    engine::AnimationCurve YawCurve;  // response of the camera axes, input 0..1
    float curX = 0.0f;                // last horizontal axis value, rounded to 0.01
    float curY = 0.0f;                // last vertical axis value, rounded to 0.01
    float baseHeighOffset = 0.0f;     // heightOffset at enable
    float offsetRange = 20.0f;        // how far heightOffset may move from baseHeighOffset
    ControlType rotateControlInput = ControlType::Touch;
    engine::Ref<engine::Transform> MinimapCamera;  // may be empty
    float lastPlayerY = 0.0f;                      // the ship's yaw seen last, degrees
    bool firableZoom = false;                      // automatic zoom-out running
    float zoomOutFirable = 70.0f;                  // zoom distance at which it stops
    float zoomOutFirableSpeed = 30.0f;             // per second of game time

    // ---- the event hub's handlers ----
    void OnXAccelerationChanged(float value);
    void OnYAccelerationChanged(float value);
    void OnSetZoom(float zoom) { zoomDistance = zoom; }
    void OnSetCameraYaw(float angle);
    void OnRotateControlSetupChanged(int type) {
        rotateControlInput = static_cast<ControlType>(type);
    }
    void OnRegisterPlayer(engine::Transform* ship);
    void OnUseSpecialWeapon(ProjectileType) { firableZoom = true; }

    // A value rounded to two decimals, halves to even.
    static float RoundInput(float value);

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
};

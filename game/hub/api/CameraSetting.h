#pragma once

#include "engine/core/JsonRecordFwd.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Ease.h"

namespace Quorvale::Hub {

// One framing of the hub camera: how far from the framed object, offset how, and how fast the
// camera blends there.
struct CameraSetting {
    float Distance = 10.0f;         // units from the pivot to the camera
    float DurationOffset = 1.0f;    // seconds of the position and rotation blend
    float DurationDistance = 1.0f;  // seconds of the distance blend
    engine::tween::Ease Ease = engine::tween::Ease::InOutQuint;
    engine::Vector3 RotationOffset;  // Euler degrees, after the framed object's rotation
    engine::Vector3 PositionOffset;  // added to the framed object's position
    bool UseTouchInput = true;
    bool ResetCameraTargetSwitch = false;
    bool IgnorePitch = false;
    bool IgnoreYaw = false;
    bool IgnoreRoll = false;

    SALTREIGN_RECORD("CameraSetting", Distance, DurationOffset, DurationDistance, Ease,
                     RotationOffset, PositionOffset, UseTouchInput, ResetCameraTargetSwitch,
                     IgnorePitch, IgnoreYaw, IgnoreRoll)
};

}  // namespace Quorvale::Hub

/*
 * Blends the camera from its present framing to a new one and places it behind a pivot on the
 * target. SetCameraSettings and UpdateCameraSettings store the setting, restart two progress
 * values and note the starting pose; the tweens then advance the progress, and LateUpdate turns it
 * into a position and rotation each frame. Nothing moves until a target, a touch panel and a
 * setting are all present.
 */
#include "game/hub/camera/ShopCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/tween/Tweens.h"

namespace Quorvale::Hub {

using engine::Quaternion;
using engine::Vector3;

void ShopCamera::StartBlends(const CameraSetting& cameraSetting) {
    CurrentCameraSettings = cameraSetting;
    HasSettings = true;
    // The earlier blends write to the same two progress fields, so they have to stop before new
    // ones start.
    KillAllTweens();
    // The tween callbacks hold a Ref and look it up on each step, so they write nothing once the
    // camera is gone.
    const engine::Ref<ShopCamera> self(this);
    _currentOffset = 0.0f;
    _currentDuration = 0.0f;
    _tweens[0] = engine::tween::Tweens::Float(0.0f, 1.0f, cameraSetting.DurationOffset,
                                              [self](float v) {
                                                  if (auto* c = self.Get()) c->_currentOffset = v;
                                              })
                     .SetEase(cameraSetting.Ease)
                     .SetUpdate(true);
    _tweens[1] = engine::tween::Tweens::Float(0.0f, 1.0f, cameraSetting.DurationDistance,
                                              [self](float v) {
                                                  if (auto* c = self.Get()) c->_currentDuration = v;
                                              })
                     .SetEase(cameraSetting.Ease)
                     .SetUpdate(true);
}

void ShopCamera::SetCameraSettings(const CameraSetting& cameraSetting, engine::Transform* target) {
    StartBlends(cameraSetting);
    if (target && cameraSetting.ResetCameraTargetSwitch)
        target->SetLocalRotation(Quaternion::Identity());
    if (target && !Target) {
        _currentRotation = target->rotation() * Quaternion::Euler(cameraSetting.RotationOffset);
        _currentTargetPosition =
            target->position() + _currentRotation * Vector3(0.0f, 0.0f, -1.0f) * Distance;
    }
    // Tests the previous target: moving between targets starts from the blended pose, while a
    // first framing starts from the camera's own transform.
    if (Target) {
        _oldTargetRotation = _currentRotation;
        _oldTargetPosition = _currentTargetPosition;
    } else {
        _oldTargetRotation = transform()->rotation();
        _oldTargetPosition = transform()->position();
    }
    // Assigned last, because the checks above still need the previous target.
    Target = target;
}

// Changes the framing but keeps the target; the present pose becomes the start of the blend, so a
// change in mid-blend causes no jump.
void ShopCamera::UpdateCameraSettings(const CameraSetting& cameraSetting) {
    StartBlends(cameraSetting);
    if (Target) {
        _oldTargetRotation = _currentRotation;
        _oldTargetPosition = _currentTargetPosition;
    }
}

void ShopCamera::KillAllTweens() {
    for (auto& tween : _tweens) tween.Kill(false);
}

Vector3 ShopCamera::GetTargetPosition() const {
    engine::Transform* target = Target.Get();
    if (!target) return Vector3();
    return target->position() + CurrentCameraSettings.PositionOffset;
}

Quaternion ShopCamera::GetTargetRotation() const {
    engine::Transform* target = Target.Get();
    if (!target) return Quaternion::Identity();
    const CameraSetting& s = CurrentCameraSettings;
    // With no axis ignored the rotation is returned as it is, without a detour through Euler
    // angles.
    if (!s.IgnorePitch && !s.IgnoreYaw && !s.IgnoreRoll) return target->rotation();
    Vector3 euler = target->eulerAngles();
    if (s.IgnorePitch) euler.x = 0.0f;
    if (s.IgnoreYaw) euler.y = 0.0f;
    if (s.IgnoreRoll) euler.z = 0.0f;
    return Quaternion::Euler(euler);
}

void ShopCamera::LateUpdate() {
    engine::Transform* target = Target.Get();
    CameraTouchPanel* panel = TouchPanel.Get();
    if (!target || !panel || !HasSettings) return;
    const CameraSetting& s = CurrentCameraSettings;
    // The drag turns the target itself, before the goal rotation is read from it below. With
    // IgnoreYaw set, the camera therefore stays put while the object turns.
    if (s.UseTouchInput) {
        Vector3 euler = target->eulerAngles();
        euler.y += panel->DragForce.x;
        target->SetEulerAngles(euler);
    }
    _currentTargetPosition =
        Vector3::Lerp(_oldTargetPosition, target->position() + s.PositionOffset, _currentOffset);
    // Starts from the current distance, not a stored one, so it closes in faster than the progress
    // alone suggests: going from 30 to 10, a progress of 0.5 gives 20, and 0.6 in the next frame
    // gives 14.
    Distance = engine::Mathf::Lerp(Distance, s.Distance, _currentDuration);
    const Quaternion goal = GetTargetRotation() * Quaternion::Euler(s.RotationOffset);
    _currentRotation = Quaternion::Slerp(_oldTargetRotation, goal, _currentOffset);
    // Steps back from the pivot along the camera's own z axis: with no rotation and a distance of
    // 30, the camera sits at the pivot plus (0, 0, -30).
    transform()->SetPositionAndRotation(
        _currentTargetPosition + _currentRotation * Vector3(0.0f, 0.0f, -1.0f) * Distance,
        _currentRotation);
}

}  // namespace Quorvale::Hub

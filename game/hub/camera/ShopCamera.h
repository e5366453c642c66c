#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Tween.h"
#include "game/hub/api/CameraSetting.h"
#include "game/hub/camera/CameraTouchPanel.h"

namespace Quorvale::Hub {

// The hub's orbit camera, on the camera's object. SetCameraSettings frames a target: two blends
// on real time (the offset blend moves the pivot and the rotation, the distance blend the
// distance), each new framing starting from wherever the camera has got to. While it frames
// something and has a touch panel, a horizontal drag turns the framed object about its
// vertical axis. Its blends run on real time, so they move while a menu has stopped the game.
class ShopCamera : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> Target;
    engine::Ref<CameraTouchPanel> TouchPanel;
    bool HasSettings = false;  // whether CurrentCameraSettings holds a framing
    CameraSetting CurrentCameraSettings;
    float Distance = 30.0f;  // current distance from pivot to camera

    void SetCameraSettings(const CameraSetting& cameraSetting, engine::Transform* target);
    void UpdateCameraSettings(const CameraSetting& cameraSetting);
    void KillAllTweens();
    engine::Vector3 GetTargetPosition() const;
    engine::Quaternion GetTargetRotation() const;

    // The blends' progress, 0..1 (tests and the bench).
    float CurrentOffset() const { return _currentOffset; }
    float CurrentDuration() const { return _currentDuration; }

    engine::Component* CloneInto(engine::GameObject& target) const override {
        auto* copy = CloneComponent(*this, target);
        copy->Target = Target;
        copy->TouchPanel = TouchPanel;
        copy->HasSettings = HasSettings;
        copy->CurrentCameraSettings = CurrentCameraSettings;
        copy->Distance = Distance;
        return copy;
    }

protected:
    void LateUpdate() override;
    void OnDestroy() override { KillAllTweens(); }

private:
    void StartBlends(const CameraSetting& cameraSetting);

    engine::tween::Tween _tweens[2];
    engine::Vector3 _oldTargetPosition;
    engine::Quaternion _oldTargetRotation = engine::Quaternion::Identity();
    engine::Vector3 _currentTargetPosition;
    float _currentOffset = 0.0f;
    float _currentDuration = 1.0f;
    engine::Quaternion _currentRotation = engine::Quaternion::Identity();
};

}  // namespace Quorvale::Hub

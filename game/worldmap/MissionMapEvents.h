#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/core/Transform.h"
#include "game/worldmap/CameraTarget.h"

// The world map's event hub as far as other screens use it: asking the map camera to travel to
// a target (it calls onComplete when it has arrived) and setting the camera's mode. The map
// camera listens; with no map camera listening nothing happens and onComplete never runs.
class MissionMapEvents {
public:
    static inline engine::Event<engine::Transform*, std::function<void()>> OnCameraMoveToTarget;
    static inline engine::Event<CameraTarget> OnSetCameraTarget;

    static void CameraMoveToTarget(engine::Transform* target, std::function<void()> onComplete) {
        OnCameraMoveToTarget.Invoke(target, onComplete);
    }
    static void SetCameraTarget(CameraTarget target) { OnSetCameraTarget.Invoke(target); }
};

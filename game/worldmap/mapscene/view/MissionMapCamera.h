#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/input/Touch.h"
#include "engine/tween/Tween.h"
#include "game/worldmap/api/CameraTarget.h"
#include "game/worldmap/mapscene/view/CameraTargetSettings.h"

namespace engine {
class Camera;
}

// The world map's camera: it looks down on the sea from an offset that follows the zoom, in
// one of three modes (follow the player's ship, free drag, fly to a target). A pinch changes
// the field of view between 25 and 90; a drag gives the camera a speed that decays; the camera
// stays inside a zoom-dependent rectangle. Everything runs on real time, so the camera works
// while the map's time scale is 0.
//
//   Player --drag--> Free --player tapped--> Player        (each raises CameraTargetChanged)
//   any --flight--> MoveToTarget                            (no change notification)
//   any --SetCameraTarget(m)--> m                           (flights killed; no notification)
//
// Other parts ask for the camera through GetMissionMapCamera: at once when one is registered,
// else when the next one registers; a waiting callback whose owner is gone by then is dropped.
class MissionMapCamera : public engine::Behaviour {
public:
    static constexpr float FOV_MIN = 25.0f;
    static constexpr float FOV_START = 60.0f;
    static constexpr float FOV_MAX = 90.0f;
    static constexpr float FOV_MULTIPLIER = 400.0f;  // degrees per viewport unit of pinch
    static constexpr float BASE_ZOOM_DRAG_VALUE = 6.0f;
    static constexpr float FLIGHT_DURATION = 2.0f;  // seconds of real time
    static constexpr float FOV_DURATION = 1.0f;     // seconds of real time
    static constexpr float FLIGHT_PEAK_DISTANCE = 4000.0f;

    engine::Ref<engine::Transform> Target;      // followed in Player mode
    engine::Ref<engine::Transform> moveTarget;  // the flight's target
    engine::Vector3 MinOffset, MaxOffset;       // offset at zoom 0 and zoom 1
    engine::Vector3 lerpedOffset;
    engine::Vector3 targetPos;
    engine::Vector3 dragFactor;  // drag velocity, units per second (y always 0)
    float fovTarget = FOV_START;
    ::CameraTarget CameraTarget = ::CameraTarget::Player;
    float unscaledDeltaTime = 0.0f;
    engine::Vector3 MapLimitsMin, MapLimitsMax;  // half-extents at zoom 0 and zoom 1
    engine::Vector3 mapLimits;
    float DRAG_MAX = 1500.0f;
    float DRAGMULTIPLIER = 5250.0f;  // per viewport unit of finger movement
    float DragDecaySpeed = 10.0f;
    float zoomLerpMultiplier = 120.0f;
    engine::AnimationCurve DragSpeedCurve;  // drag speed factor by zoom
    float ExtraY = 0.0f;                    // height added after each frame's clamp
    float curZoom = 0.0f;
    float lastTargetDist = 0.0f;
    engine::tween::Tween _cameraTween, _fovTween;
    std::shared_ptr<CameraTargetSettings> _currentTargetSettings;

    // Calls `callback` with the registered camera at once, or when one registers; with an
    // `owner`, only while the owner is alive.
    static void GetMissionMapCamera(const engine::Object* owner,
                                    std::function<void(MissionMapCamera*)> callback);
    static MissionMapCamera* Registered();
    // Forgets the registration and the waiting callbacks (tests).
    static void ResetRegistry();

    // The zoom value of a field of view: 0 at 25, 1 at 90.
    static float Zoom(float fov);

    void MoveToTarget(engine::Transform* target, std::function<void()> onComplete);
    void MoveToTarget(engine::Transform* target, std::shared_ptr<CameraTargetSettings> settings,
                      std::function<void()> onComplete);
    void MissionMapEvents_OnSetCameraTarget(::CameraTarget mode);
    void MissionMapEvents_OnCameraMoveToTarget(engine::Transform* target,
                                               std::function<void()> onComplete);
    void OnMapPinch(const engine::Touch& touchOne, const engine::Touch& touchTwo);
    void OnCameraDrag(engine::Vector3 dragPos, engine::Vector3 dragDelta);
    ::CameraTarget OnRequestCameraTargetType() const { return CameraTarget; }
    void OnPlayerClicked();
    void OnRequestPlayer(engine::Transform* player);

    engine::Camera* camera() const { return camera_.Get(); }

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void MoveCamera(float value);
    void FieldOfViewTween(float value);
    void StartFlight(std::function<void()> onComplete);
    void KillTweens();
    float Fov() const;
    void SetFov(float fov);

    engine::Ref<engine::Camera> camera_;
    bool subscribed_ = false;
};

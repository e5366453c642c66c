/*
 * Moves the world map's camera and sets its zoom through the field of view. Events choose a mode:
 * follow the player, drift freely after a drag, or fly to a target and rest there. Outside a
 * flight, Update eases the zoom, works out the wanted place for the mode and keeps it inside the
 * map's limits; during a flight the tweens drive the camera and Update stands aside. The flight
 * code therefore also writes targetPos, fovTarget and curZoom, so that Update carries on from
 * where the tweens stopped. The first camera to start registers itself and answers the callbacks
 * that were waiting for one.
 */
#include "game/worldmap/mapscene/view/MissionMapCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "game/worldmap/api/MissionMapEvents.h"

namespace {

// A callback waiting for a camera. The owned flag tells a caller that gave no owner from one whose
// owner has since gone, as the reference is null in both cases.
struct Waiting {
    engine::Ref<const engine::Object> owner;
    bool owned = false;
    std::function<void(MissionMapCamera*)> callback;
};

engine::Ref<MissionMapCamera>& RegisteredCamera() {
    static engine::Ref<MissionMapCamera> camera;
    SALTREIGN_RESET_LOCAL(camera, camera = {});
    return camera;
}

std::vector<Waiting>& WaitingCallbacks() {
    static std::vector<Waiting> waiting;
    SALTREIGN_RESET_LOCAL_IN(Events, waiting, waiting.clear());
    return waiting;
}

}  // namespace

using engine::Mathf;
using engine::Vector3;

// Calls back at once when a camera is registered, otherwise from the Start of the first one.
// Without an owner the callback is kept unconditionally, so whatever it captures must still be
// valid by then.
void MissionMapCamera::GetMissionMapCamera(const engine::Object* owner,
                                           std::function<void(MissionMapCamera*)> callback) {
    if (!callback) return;
    if (MissionMapCamera* camera = Registered()) {
        callback(camera);
        return;
    }
    WaitingCallbacks().push_back({owner, owner != nullptr, std::move(callback)});
}

MissionMapCamera* MissionMapCamera::Registered() {
    return RegisteredCamera().Get();
}

void MissionMapCamera::ResetRegistry() {
    RegisteredCamera() = nullptr;
    WaitingCallbacks().clear();
}

// Maps FOV_MIN to 0 and FOV_MAX to 1, clamped outside that range; a field of view midway between
// them gives 0.5.
float MissionMapCamera::Zoom(float fov) {
    return Mathf::Clamp01((fov - FOV_MIN) / (FOV_MAX - FOV_MIN));
}

void MissionMapCamera::RemapReferences(const engine::CloneMap& map) {
    Target = map.Remap(Target);
    moveTarget = map.Remap(moveTarget);
    camera_ = map.Remap(camera_);
    // A clone begins with empty tween handles, so its KillTweens cannot stop a flight of the
    // camera it was copied from.
    _cameraTween = {};
    _fovTween = {};
}

float MissionMapCamera::Fov() const {
    return camera_ ? camera_->fieldOfView() : fovTarget;
}

void MissionMapCamera::SetFov(float fov) {
    if (camera_) camera_->SetFieldOfView(fov);
}

void MissionMapCamera::Awake() {
    camera_ = GetComponent<engine::Camera>();
    SetFov(FOV_START);
    fovTarget = FOV_START;
    // The offset must be ready before OnEnable, where a player who is already there gets the
    // camera placed by it.
    lerpedOffset = Vector3::Lerp(MinOffset, MaxOffset, Zoom(FOV_START));
}

void MissionMapCamera::OnEnable() {
    MissionMapEvents::OnMapPinch.Add(this, &MissionMapCamera::OnMapPinch);
    MissionMapEvents::OnCameraDrag.Add(this, &MissionMapCamera::OnCameraDrag);
    MissionMapEvents::OnRequestCameraTargetType.Add(this,
                                                    [this] { return OnRequestCameraTargetType(); });
    MissionMapEvents::OnPlayerClicked.Add(this, &MissionMapCamera::OnPlayerClicked);
    MissionMapEvents::OnCameraMoveToTarget.Add(
        this, [this](engine::Transform* target, std::function<void()> onComplete) {
            MissionMapEvents_OnCameraMoveToTarget(target, std::move(onComplete));
        });
    MissionMapEvents::OnSetCameraTarget.Add(this,
                                            &MissionMapCamera::MissionMapEvents_OnSetCameraTarget);
    MissionMapEvents::OnRegisterPlayerShip.Add(this, &MissionMapCamera::OnRequestPlayer);
    MissionMapEvents::OnCameraMoveToTargetV2.Add(
        this, [this](engine::Transform* target, std::shared_ptr<CameraTargetSettings> settings,
                     std::function<void()> onComplete) {
            MoveToTarget(target, std::move(settings), std::move(onComplete));
        });
    subscribed_ = true;
    // A ship registered before this point raised its event unheard, so it is asked for directly.
    if (engine::Transform* player = MissionMapEvents::RequestPlayer()) OnRequestPlayer(player);
}

void MissionMapCamera::OnDisable() {
    if (!subscribed_) return;
    MissionMapEvents::OnMapPinch.RemoveAll(this);
    MissionMapEvents::OnCameraDrag.RemoveAll(this);
    MissionMapEvents::OnRequestCameraTargetType.RemoveAll(this);
    MissionMapEvents::OnPlayerClicked.RemoveAll(this);
    MissionMapEvents::OnCameraMoveToTarget.RemoveAll(this);
    MissionMapEvents::OnSetCameraTarget.RemoveAll(this);
    MissionMapEvents::OnRegisterPlayerShip.RemoveAll(this);
    MissionMapEvents::OnCameraMoveToTargetV2.RemoveAll(this);
    subscribed_ = false;
}

void MissionMapCamera::Start() {
    if (Registered()) return;
    // Registering comes before the callbacks, and the list is swapped out first: a callback that
    // asks for the camera again is answered at once and does not touch the list being walked.
    RegisteredCamera() = this;
    std::vector<Waiting> waiting;
    waiting.swap(WaitingCallbacks());
    for (Waiting& entry : waiting) {
        // A caller that is gone by now is never called.
        if (entry.owned && !entry.owner) continue;
        entry.callback(this);
    }
}

void MissionMapCamera::OnDestroy() {
    // Only the registered camera clears the entry, so destroying a second one leaves the first in
    // place.
    if (RegisteredCamera().Raw() == this) RegisteredCamera() = nullptr;
    KillTweens();
}

// Jumps straight to the ship, keeping the camera's height. A null player clears both targets, and
// Update then leaves the camera where it is.
void MissionMapCamera::OnRequestPlayer(engine::Transform* player) {
    Target = player;
    moveTarget = player;
    if (!player) return;
    const Vector3 at = player->position();
    const Vector3 place(at.x + lerpedOffset.x, transform()->position().y, at.z + lerpedOffset.z);
    transform()->SetPosition(place);
    targetPos = place;
}

void MissionMapCamera::Update() {
    unscaledDeltaTime = engine::Time::unscaledDeltaTime();
    // MoveCamera sets the position during a flight, and placing the camera here as well would
    // fight it.
    if (_cameraTween.IsPlaying() || !Target) return;

    // Covers a share of the remaining gap each frame: from 40 towards 60 with a share of 0.1 gives
    // 42. The clamp stops a long frame from overshooting the target.
    const float eased =
        Mathf::Lerp(Fov(), fovTarget, Mathf::Clamp01(unscaledDeltaTime * zoomLerpMultiplier));
    SetFov(eased);
    const float zoom = Zoom(eased);
    // The offset and the zoom event are refreshed only when the zoom differs from the last one
    // recorded.
    if (zoom != curZoom) {
        curZoom = zoom;
        lerpedOffset = Vector3::Lerp(MinOffset, MaxOffset, zoom);
        MissionMapEvents::CameraZoom(zoom);
    }

    const float height = transform()->position().y;
    switch (CameraTarget) {
        case ::CameraTarget::Player: {
            // Leftover drag speed is dropped, so the camera does not slide off when it is next set
            // free.
            dragFactor = Vector3();
            const Vector3 at = Target->position();
            targetPos = Vector3(at.x + lerpedOffset.x, height, at.z + lerpedOffset.z);
            break;
        }
        case ::CameraTarget::MoveToTarget:
            if (moveTarget) {
                targetPos.x = moveTarget->position().x + lerpedOffset.x;
                targetPos.z = moveTarget->position().z + lerpedOffset.z;
            }
            // Resting on a target holds its zoom: pinches have no effect.
            if (_currentTargetSettings && !_fovTween.IsPlaying()) {
                SetFov(_currentTargetSettings->Fov_Min);
            }
            break;
        default:
            // dragFactor is a speed: 10 over a frame of 0.02 s moves the camera 0.2, and the next
            // line then fades it towards zero, which gives the glide after a drag.
            targetPos = targetPos + dragFactor * unscaledDeltaTime;
            dragFactor = Vector3::Lerp(dragFactor, Vector3(), DragDecaySpeed * unscaledDeltaTime);
            break;
    }
    transform()->SetPosition(targetPos);

    mapLimits.x = Mathf::Lerp(MapLimitsMin.x, MapLimitsMax.x, curZoom);
    mapLimits.z = Mathf::Lerp(MapLimitsMin.z, MapLimitsMax.z, curZoom);
    auto clampX = [&](float x) {
        // The window is centred on the offset because the camera stands that far from the point it
        // follows. With an offset of 10 and a limit of 100, x runs from -90 to 110, which keeps
        // the followed point within -100 to 100.
        return Mathf::Clamp(x, lerpedOffset.x - mapLimits.x, lerpedOffset.x + mapLimits.x);
    };
    auto clampZ = [&](float z) {
        return Mathf::Clamp(z, lerpedOffset.z - mapLimits.z, lerpedOffset.z + mapLimits.z);
    };
    const Vector3 placed = transform()->position();
    transform()->SetPosition({clampX(placed.x), placed.y + ExtraY, clampZ(placed.z)});
    // The wanted place is clamped too; otherwise a drag past the edge would build up distance that
    // has to be undone before the camera moves back.
    targetPos.x = clampX(targetPos.x);
    targetPos.z = clampZ(targetPos.z);
}

void MissionMapCamera::OnMapPinch(const engine::Touch& touchOne, const engine::Touch& touchTwo) {
    const float width = camera_ ? static_cast<float>(camera_->pixelWidth()) : 1.0f;
    const float height = camera_ ? static_cast<float>(camera_->pixelHeight()) : 1.0f;
    auto viewport = [&](engine::Vector2 p) {
        return engine::Vector2(p.x / std::max(width, 1.0f), p.y / std::max(height, 1.0f));
    };
    const engine::Vector2 p1 = viewport(touchOne.position), d1 = viewport(touchOne.deltaPosition);
    const engine::Vector2 p2 = viewport(touchTwo.position), d2 = viewport(touchTwo.deltaPosition);
    const float previous = ((p1 - d1) - (p2 - d2)).Magnitude();
    const float current = (p1 - p2).Magnitude();
    fovTarget = Mathf::Clamp(fovTarget + (previous - current) * FOV_MULTIPLIER, FOV_MIN, FOV_MAX);
}

// The first drag while following the player releases the camera and announces it; in the other
// modes the mode stays as it is. Screen x and y drive world x and z, and drags add up to a speed
// that Update applies.
void MissionMapCamera::OnCameraDrag(Vector3, Vector3 dragDelta) {
    if (CameraTarget == ::CameraTarget::Player) {
        CameraTarget = ::CameraTarget::Free;
        MissionMapEvents::CameraTargetChanged(::CameraTarget::Free);
    }
    const float width = camera_ ? static_cast<float>(camera_->pixelWidth()) : 1.0f;
    const float height = camera_ ? static_cast<float>(camera_->pixelHeight()) : 1.0f;
    const float vx = dragDelta.x / std::max(width, 1.0f);
    const float vy = dragDelta.y / std::max(height, 1.0f);
    const float s = DragSpeedCurve.Evaluate(Zoom(Fov())) * BASE_ZOOM_DRAG_VALUE;
    // The drag is subtracted, so the camera moves against the finger. Both the step and the cap
    // scale with s, which follows the zoom through the curve.
    dragFactor.x =
        Mathf::Clamp(dragFactor.x - s * vx * DRAGMULTIPLIER, -s * DRAG_MAX, s * DRAG_MAX);
    dragFactor.z =
        Mathf::Clamp(dragFactor.z - s * vy * DRAGMULTIPLIER, -s * DRAG_MAX, s * DRAG_MAX);
    dragFactor.y = 0.0f;
}

void MissionMapCamera::OnPlayerClicked() {
    // A click on the player does not interrupt a move to a target; it only ends free movement.
    if (CameraTarget != ::CameraTarget::Free) return;
    CameraTarget = ::CameraTarget::Player;
    MissionMapEvents::CameraTargetChanged(::CameraTarget::Player);
}

void MissionMapCamera::KillTweens() {
    _cameraTween.Kill();
    _fovTween.Kill();
}

void MissionMapCamera::MissionMapEvents_OnSetCameraTarget(::CameraTarget mode) {
    KillTweens();
    // Forgetting the target lets a later request for the same one fly again instead of counting as
    // already there.
    moveTarget = nullptr;
    CameraTarget = mode;
}

void MissionMapCamera::StartFlight(std::function<void()> onComplete) {
    // The tween holds a reference rather than the bare pointer, so a step that runs after the
    // camera is gone does nothing.
    const engine::Ref<MissionMapCamera> self(this);
    engine::tween::Tween flight =
        engine::tween::Tweens::Float(0.0f, 1.0f, FLIGHT_DURATION, [self](float value) {
            if (MissionMapCamera* camera = self.Get()) camera->MoveCamera(value);
        });
    flight.SetEase(engine::tween::Ease::InCubic).SetUpdate(true).SetTarget(this);
    if (onComplete) flight.OnComplete(std::move(onComplete));
    _cameraTween = flight;
}

void MissionMapCamera::MissionMapEvents_OnCameraMoveToTarget(engine::Transform* target,
                                                             std::function<void()> onComplete) {
    CameraTarget = ::CameraTarget::MoveToTarget;
    // With no target, or the one already held, there is no flight: the caller is told at once and
    // the zoom goes straight to the resting value of the settings from the last MoveToTarget, if
    // there are any.
    if (!target || target == moveTarget.Get()) {
        if (onComplete) onComplete();
        FieldOfViewTween(0.0f);
        moveTarget = target;
        return;
    }
    moveTarget = target;
    KillTweens();
    // Measured before the flight moves the camera, since FieldOfViewTween derives the height of
    // its zoom arc from the whole distance.
    lastTargetDist = (target->position() - transform()->position()).Magnitude();
    StartFlight(std::move(onComplete));
    const engine::Ref<MissionMapCamera> self(this);
    engine::tween::Tween fov =
        engine::tween::Tweens::Float(0.0f, 1.0f, FLIGHT_DURATION, [self](float value) {
            if (MissionMapCamera* camera = self.Get()) camera->FieldOfViewTween(value);
        });
    fov.SetEase(engine::tween::Ease::Linear).SetUpdate(true).SetTarget(this);
    _fovTween = fov;
}

void MissionMapCamera::MoveToTarget(engine::Transform* target, std::function<void()> onComplete) {
    MoveToTarget(target, std::make_shared<CameraTargetSettings>(), std::move(onComplete));
}

// Unlike the event without settings, this flies again even to the target already held. A null
// target completes at once but still switches the mode and stores the settings. PlayJump zooms out
// and back in along the way; without it the zoom runs straight from its present value to Fov_Min.
void MissionMapCamera::MoveToTarget(engine::Transform* target,
                                    std::shared_ptr<CameraTargetSettings> settings,
                                    std::function<void()> onComplete) {
    if (!settings) settings = std::make_shared<CameraTargetSettings>();
    CameraTarget = ::CameraTarget::MoveToTarget;
    _currentTargetSettings = settings;
    moveTarget = target;
    KillTweens();
    if (!target) {
        if (onComplete) onComplete();
        return;
    }
    lastTargetDist = (target->position() - transform()->position()).Magnitude();
    StartFlight(std::move(onComplete));
    const engine::Ref<MissionMapCamera> self(this);
    if (settings->PlayJump) {
        engine::tween::Tween fov =
            engine::tween::Tweens::Float(0.0f, 1.0f, FLIGHT_DURATION, [self](float value) {
                if (MissionMapCamera* camera = self.Get()) camera->FieldOfViewTween(value);
            });
        fov.SetEase(engine::tween::Ease::Linear).SetUpdate(true).SetTarget(this);
        _fovTween = fov;
        return;
    }
    const float from = Fov();
    engine::tween::Tween fov =
        engine::tween::Tweens::Float(from, settings->Fov_Min, FOV_DURATION, [self](float value) {
            MissionMapCamera* camera = self.Get();
            if (!camera) return;
            camera->SetFov(value);
            // Moving the zoom target along keeps Update from easing back to the zoom held before
            // the flight.
            camera->fovTarget = value;
            camera->curZoom = Zoom(value);
            MissionMapEvents::CameraZoom(camera->curZoom);
        });
    fov.SetEase(engine::tween::Ease::Linear).SetUpdate(true).SetTarget(this);
    _fovTween = fov;
}

// Each step starts from the present position, not from where the flight began, so progress
// compounds: from 0 to a goal of 100, a value of 0.1 gives 10 and then 0.2 gives 28. A value of 1
// lands exactly on the goal. The goal is read anew each time, so a moving target is still reached.
void MissionMapCamera::MoveCamera(float value) {
    if (!moveTarget) return;
    const Vector3 at = transform()->position();
    const Vector3 goal = moveTarget->position() + lerpedOffset;
    transform()->SetPosition(
        {Mathf::Lerp(at.x, goal.x, value), at.y, Mathf::Lerp(at.z, goal.z, value)});
    targetPos.x = goal.x;
    targetPos.z = goal.z;
}

// Half a sine wave shapes the zoom: Fov_Min at 0, the peak at 0.5 and Fov_Min again at 1. The peak
// grows with the distance, lying midway between FOV_MIN and FOV_MAX at half of
// FLIGHT_PEAK_DISTANCE and at FOV_MAX from the full distance on. Without settings or a camera
// nothing changes.
void MissionMapCamera::FieldOfViewTween(float value) {
    if (!_currentTargetSettings || !camera_) return;
    const float peak =
        Mathf::Lerp(FOV_MIN, FOV_MAX, Mathf::Clamp01(lastTargetDist / FLIGHT_PEAK_DISTANCE));
    const float fov = Mathf::Lerp(_currentTargetSettings->Fov_Min, peak,
                                  Mathf::Clamp01(std::sin(value * Mathf::PI)));
    SetFov(fov);
    fovTarget = fov;
    curZoom = Zoom(fov);
    MissionMapEvents::CameraZoom(curZoom);
}

/*
 * Drives the path follower from touch drags. All three update callbacks call Step, which acts just
 * in the phase the follower asks for, with that phase's own time step.
 */
#include "game/items/harbourtown/SplineTouchController.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void SplineTouchController::Awake() {
    if (!follower) follower = GetComponent<PathFollower>();
}

void SplineTouchController::Step(PathFollower::UpdateMethod phase, float seconds) {
    PathFollower* path = follower.Get();
    if (!path || path->updateMethod != phase) return;
    if (Quorvale::Hub::CameraTouchPanel* panel = CameraTouchPanel.Get()) {
        // At MaxSpeed 30 a drag of 0.5 gives speed 15 and direction -1, towards the first point.
        // Move uses the speed's size, so the direction alone carries the sense.
        path->followSpeed = MaxSpeed * panel->DragForce.x;
        path->direction = path->followSpeed >= 0.0f ? -1 : 1;
    }
    // Without a panel the follower goes on with the speed and direction it already has.
    path->Move(seconds);
}

void SplineTouchController::Update() {
    Step(PathFollower::UpdateMethod::Update, engine::Time::deltaTime());
}

void SplineTouchController::LateUpdate() {
    Step(PathFollower::UpdateMethod::LateUpdate, engine::Time::deltaTime());
}

void SplineTouchController::FixedUpdate() {
    Step(PathFollower::UpdateMethod::FixedUpdate, engine::Time::fixedDeltaTime());
}

void SplineTouchController::RemapReferences(const engine::CloneMap& map) {
    CameraTouchPanel = map.Remap(CameraTouchPanel);
    follower = map.Remap(follower);
}

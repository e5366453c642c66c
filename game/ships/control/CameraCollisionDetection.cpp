/*
 * Adjusts the camera's height by line-of-sight tests from the ship: a blocked view of its present
 * place raises it, and a clear view from 1 lower lets it come down.
 */
#include "game/ships/control/CameraCollisionDetection.h"

#include "engine/physics/Physics.h"

void CameraCollisionDetection::Awake() {
    VantorCamera::Awake();
    collisionHit = {};
}

void CameraCollisionDetection::FixedUpdate() {
    if (!playerCar) return;
    // A height of 30 drops to 29, which no longer passes this test.
    if (height > 29.5f && !wait) StartCoroutine(Lower());
    if (engine::Physics::Linecast(playerCar->localPosition(), _transform->localPosition(),
                                  collisionHit, layerMask)) {
        height += 1.0f;
    }
}

engine::Routine CameraCollisionDetection::Lower() {
    const engine::Vector3 rig = _transform->localPosition();
    if (engine::Physics::Linecast(playerCar->localPosition(), {rig.x, rig.y - 1.0f, rig.z},
                                  collisionHit, layerMask)) {
        // Keeps FixedUpdate() from starting another Lower() during the pause.
        wait = true;
        co_await engine::WaitForSecondsRealtime(2.0f);
        wait = false;
    } else {
        height -= 1.0f;
    }
}

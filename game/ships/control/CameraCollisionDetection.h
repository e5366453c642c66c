#pragma once

#include "engine/core/Routine.h"
#include "engine/physics/RaycastHit.h"
#include "game/ships/control/GameCamera.h"

// The battle camera that keeps its view of the ship free: every physics step a blocked line
// of sight (against `layerMask`) raises the camera by 1; above a height of 29.5 it comes down
// by 1 per step while the view just below stays free, pausing 2 s of real time each time that
// view is blocked.
class CameraCollisionDetection : public GameCamera {
public:
    int layerMask = 0;  // what blocks the view
    engine::RaycastHit collisionHit;
    bool wait = false;  // lowering paused

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    engine::Routine Lower();
};

#pragma once

#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"

// Small geometry helpers of the AI's tree tasks. Signs count 0 as +1.
struct MovementMath {
    // -1 when `other` lies to the right of the ship, +1 to the left or exactly abeam.
    static float LeftOrRight(const engine::Transform& own, engine::Vector3 other);
    // -1 when `other` lies ahead, +1 behind or exactly beside.
    static float InFrontOrBehind(const engine::Transform& own, engine::Vector3 other);
    static bool CheckForThreat() { return true; }
    static bool CheckForTarget() { return true; }
    // The point one speed-length ahead of `t`; the time arguments do not enter.
    static engine::Vector3 PredictedLocation(const engine::Transform& t, engine::Vector3 velocity,
                                             float time, bool timeInFrames);
    // Always the zero vector.
    static engine::Vector3 ProjectedLocation(const engine::Transform& t,
                                             const engine::Transform& projected,
                                             engine::Vector3 velocity, int time, bool timeInFrames);
};

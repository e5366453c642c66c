/*
 * Steers the ship from one random point to the next. OnStart fixes the anchor and seeks the first
 * point; OnUpdate waits for arrival, holds any pause and then has TrySetTarget pick again.
 */
#include "game/ai/tasks/WanderArea.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

using engine::Random;
using engine::Vector3;
using engine::bt::TaskStatus;

Vector3 WanderArea::WanderPoint(Vector3 base, Vector3 direction, float step) {
    Vector3 p = base + direction.Normalized() * step;
    p.y = 0.0f;
    return p;
}

bool WanderArea::TrySetTarget() {
    if (!HasShip()) return false;
    Vector3 direction = transform()->forward();
    for (int attempt = 0; attempt < targetRetries.Value(); ++attempt) {
        // The turn adds up over the attempts, so a retry can stray further from the ship's heading
        // than the one before.
        direction += Random::insideUnitSphere() * wanderRate.Value();
        const Vector3 base =
            stayInRangeOfStartPosition.Value() ? startposition : transform()->position();
        const Vector3 p = WanderPoint(
            base, direction, Random::Range(minWanderDistance.Value(), maxWanderDistance.Value()));
        if (SamplePosition(p)) {
            SetDestination(p);
            return true;
        }
    }
    return false;
}

void WanderArea::OnStart() {
    if (!HasShip()) return;
    startposition = transform()->position();
    TrySetTarget();
}

TaskStatus WanderArea::OnUpdate() {
    if (!HasShip()) return TaskStatus::Failure;
    if (!HasArrived()) return TaskStatus::Running;
    if (maxPauseDuration.Value() > 0.0f) {
        // -1 means the arrival is not timed yet. The field starts at 0 with no pause, so a fresh
        // task's first arrival moves on at once.
        if (destinationReachTime == -1.0f) {
            destinationReachTime = engine::Time::time();
            pauseTime = Random::Range(minPauseDuration.Value(), maxPauseDuration.Value());
        }
        // After a failed search the arrival time stays, so the next tick searches again without a
        // new pause.
        if (engine::Time::time() >= destinationReachTime + pauseTime && TrySetTarget())
            destinationReachTime = -1.0f;
    } else {
        TrySetTarget();
    }
    return TaskStatus::Running;
}

void WanderArea::OnReset() {
    minWanderDistance = 20.0f;
    maxWanderDistance = 20.0f;
    wanderRate = 2.0f;
    minPauseDuration = 0.0f;
    maxPauseDuration = 0.0f;
    targetRetries = 1;
}

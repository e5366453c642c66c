/*
 * Keeps the ship sailing to a point fixed in the target's own axes. ChoosePoint draws that point,
 * OnUpdate turns it into a world position on every tick with a target, and SideChoice updates, by
 * a repeating 2 s routine, the two flags that name the quadrant for draws that aren't random.
 * Distances are compared in squared form throughout.
 */
#include "game/ai/tasks/RandomAttackLocation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"

using engine::Random;
using engine::Vector3;
using engine::bt::TaskStatus;

Vector3 RandomAttackLocation::PointChoice(bool random, bool right, bool forward) {
    // All four numbers are drawn whatever the flags say, and the flags then pick one per axis. The
    // upper bounds are excluded: right and astern may give (37, 0, -52), and a left or astern
    // value is never 0.
    const int a = Random::Range(0, 100);
    const int b = Random::Range(-100, 0);
    const int c = Random::Range(0, 100);
    const int e = Random::Range(-100, 0);
    if (random) {
        right = Random::value() > 0.5f;
        forward = Random::value() > 0.5f;
    }
    return {static_cast<float>(right ? a : b), 0.0f, static_cast<float>(forward ? c : e)};
}

void RandomAttackLocation::OnAwake() {
    NavMeshMovement::OnAwake();
    if (SetFloatToSqr.Value()) {
        // Both limits are tested against a squared distance, so plain lengths have to be squared
        // once: 20 becomes 400. With the option off the authored numbers are taken as squares
        // already.
        MoveDistance.SetValue(MoveDistance.Value() * MoveDistance.Value());
        ToCloseToTarget.SetValue(ToCloseToTarget.Value() * ToCloseToTarget.Value());
    }
}

void RandomAttackLocation::OnStart() {
    NavMeshMovement::OnStart();
    attackIsOver = false;
    // A side choice of an ended run never comes back (its routine belongs to that run).
    attackSideRunning = false;
    if (Target.Value()) ChoosePoint(false);
}

void RandomAttackLocation::ChoosePoint(bool random) {
    targetPositionLocal = PointChoice(random, ObjectIsRight, ObjectIsForward);
    LocationIsSet = true;
    isMoving = true;
}

void RandomAttackLocation::SideChoice() {
    attackSideRunning = true;
    // Cleared for the wait and set again by the routine, so the next choice begins on a later
    // tick; attackSideRunning keeps two from overlapping.
    chooseSide = false;
    StartRunRoutine(2.0f, [this] {
        if (engine::GameObject* go = Target.Value().Get()) {
            const Vector3 v = targetPosition - transform()->position();
            const float r = Vector3::Dot(go->transform()->right(), v);
            const float f = Vector3::Dot(go->transform()->forward(), v);
            // Between -0.1 and 0.1 neither test holds and the flag keeps its former value, which
            // stops it flickering when the ship is almost level with the target.
            if (r > 0.1f) ObjectIsRight = true;
            if (r < -0.1f) ObjectIsRight = false;
            if (f > 0.1f) ObjectIsForward = true;
            if (f < -0.1f) ObjectIsForward = false;
        }
        chooseSide = true;
        attackSideRunning = false;
    });
}

TaskStatus RandomAttackLocation::OnUpdate() {
    if (!HasShip()) return TaskStatus::Failure;
    engine::GameObject* go = Target.Value().Get();
    if (go) {
        targetPosition = go->transform()->position();
        distance = (transform()->position() - targetPosition).SqrMagnitude();
        if (!LocationIsSet) {
            ChoosePoint(false);
        } else if (distance < ToCloseToTarget.Value()) {
            // Draws again on every tick that finds the ship inside the limit, until it is outside.
            ChoosePoint(true);
        }
    }
    if (LocationIsSet && go) {
        // Converted afresh each tick, so the course follows the target as it moves and turns.
        destination = go->transform()->TransformPoint(targetPositionLocal);
        SetDestination(destination);
    }
    if (chooseSide && !attackSideRunning) SideChoice();
    if (distance < MoveDistance.Value()) {
        isMoving = false;
        chooseSide = true;
    }
    return attackIsOver ? TaskStatus::Failure : TaskStatus::Running;
}

#pragma once

#include <functional>
#include <memory>

#include "engine/bt/Action.h"
#include "engine/bt/Shared.h"
#include "engine/bt/TaskFields.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"
#include "game/ai/tasks/RunTag.h"

namespace engine {
class NavMeshAgent;
}
class Enemy;

// The base of the AI's movement tasks: binds the task to the ship it runs on (the `Enemy` on
// the tree's object or its nearest parent) and to that ship's navigation agent (the agent on
// the tree's object, else the ship's `Navigator`), copies the ship's speed limits on creation,
// hands `speed` and `rotationSpeed` to the agent on every start, and offers the operations every
// movement task uses.
//
// An owner without an `Enemy` or without an agent is refused: the task logs it once and every
// tick answers Failure (derived ticks start with `if (!HasShip()) return Failure`).
//
// Timed routines run on the tree's owner; each is tagged with the run that started it
// (`StartRunRoutine`), so one that wakes after its run ended (or after the task was freed)
// does nothing.
class NavMeshMovement : public engine::bt::Action {
public:
    engine::bt::SharedFloat speed = 0.0f;
    engine::bt::SharedFloat maxSpeed = 0.0f;
    engine::bt::SharedFloat rotationSpeed = 0.0f;
    engine::bt::SharedFloat maxRotationSpeed = 0.0f;
    engine::bt::SharedFloat arriveDistance = 0.2f;  // remaining path length, units
    engine::bt::SharedBool stopOnTaskEnd = true;
    engine::bt::SharedGameObject target;
    BT_FIELDS(speed, maxSpeed, rotationSpeed, maxRotationSpeed, arriveDistance, stopOnTaskEnd,
              target)

    engine::Ref<engine::NavMeshAgent> navMeshAgent;
    engine::Ref<Enemy> enemy;

    NavMeshMovement();

    void OnAwake() override;
    void OnStart() override;
    engine::bt::TaskStatus OnUpdate() override;
    void OnEnd() override;
    void OnBehaviorComplete() override;
    void OnReset() override;

    // ---- movement ----
    virtual bool SetDestination(engine::Vector3 destination);
    virtual void UpdateRotation(bool update);
    // A path whose remaining length is above `arriveDistance`.
    virtual bool HasPath();
    virtual engine::Vector3 Velocity();
    // Remaining path length at most `arriveDistance` (never while the path is being planned).
    virtual bool HasArrived();
    virtual void Stop();
    // Whether the navigation mesh has any point near `position` (no search limit).
    bool SamplePosition(engine::Vector3 position);

    // ---- speed (the ship, its agent and the shared value together) ----
    void ResetAll();
    void SetSpeed(float value, bool overrideMaxSpeed);
    void ResetSpeed();
    void SetRotationSpeed(float value, bool overrideMaxRotationSpeed);
    void ResetRotationSpeed();

    // The ship and its agent were found on creation.
    bool HasShip() const;

protected:
    // Starts `routine` on the tree's owner. `body` runs after the routine's wait only while the
    // run that started it is still the current one and the task still exists.
    void StartRunRoutine(float seconds, std::function<void()> body);
    // The current run (changes on every start and end).
    int Run() const { return runTag_.Current(); }

    // The following tasks' step: when the target (at `targetPosition`) is at least
    // `moveDistance` from `last`, head for `goal` and record it; otherwise, while heading
    // somewhere and closer to the target than `stopDistance`, stop and record `goal`.
    void FollowStep(engine::Vector3 targetPosition, engine::Vector3 goal, float moveDistance,
                    float stopDistance, engine::Vector3& last, bool& hasMoved);
    // A point the first follow step sees as moved: `p` + (1, 1, 1) × (`moveDistance` + 1).
    static engine::Vector3 Unseen(engine::Vector3 p, float moveDistance);

private:
    RunTag runTag_;
};

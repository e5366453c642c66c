/*
 * Ties a tree task to a ship and its navigation agent, and gives derived tasks common steps for
 * sailing, changing speed and following. OnAwake finds both references and copies the ship's
 * limits; HasShip then guards the start, the end and the speed setters. The limits kept in
 * maxSpeed and maxRotationSpeed are what the speed resets and OnReset go back to. Every start and
 * end moves runTag_ on, which cuts off timers begun before it.
 */
#include "game/ai/tasks/NavMeshMovement.h"

#include <limits>
#include <string>
#include <utility>

#include "engine/bt/BehaviorTree.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshHit.h"
#include "game/ai/ships/Enemy.h"

NavMeshMovement::NavMeshMovement() = default;

void NavMeshMovement::OnAwake() {
    engine::GameObject* go = gameObject();
    if (!go) return;
    enemy = go->GetComponentInParent<Enemy>();
    engine::NavMeshAgent* agent = go->GetComponent<engine::NavMeshAgent>();
    // An agent on the tree's own object wins; the ship's Navigator is asked only when there is
    // none.
    if (!agent && enemy) agent = enemy->Navigator.Get();
    navMeshAgent = agent;
    if (!enemy || !navMeshAgent) {
        engine::Log::Error(FriendlyName() + " on " + go->name() +
                           (enemy ? ": the ship has no navigation agent, the task fails"
                                  : ": no Enemy on the object or its parents, the task fails"));
        return;
    }
    // The ship's values at this moment become the upper limits, and the working values start out
    // equal to them, replacing whatever was authored in these four fields.
    maxSpeed.SetValue(enemy->Speed);
    speed.SetValue(maxSpeed.Value());
    maxRotationSpeed.SetValue(enemy->RotationSpeed);
    rotationSpeed.SetValue(maxRotationSpeed.Value());
}

bool NavMeshMovement::HasShip() const {
    return enemy && navMeshAgent;
}

void NavMeshMovement::OnStart() {
    // Comes before the ship check so that routines of an earlier run are cut off in any case.
    // Derived starts call this first, then begin their own timers under the new tag.
    runTag_.Next();
    if (!HasShip()) return;
    navMeshAgent->SetSpeed(speed.Value());
    navMeshAgent->SetAngularSpeed(rotationSpeed.Value());
    navMeshAgent->Resume();
}

engine::bt::TaskStatus NavMeshMovement::OnUpdate() {
    // A task that keeps this tick finishes at once with Success; one that has to go on sailing
    // overrides it and answers Running.
    return HasShip() ? engine::bt::TaskStatus::Success : engine::bt::TaskStatus::Failure;
}

void NavMeshMovement::OnEnd() {
    runTag_.Next();
    if (!HasShip()) return;
    if (stopOnTaskEnd.Value()) {
        Stop();
    } else {
        // Without a stop the ship sails on after the task, so the agent at least gets its turning
        // back in case the task had switched it off.
        UpdateRotation(true);
    }
}

void NavMeshMovement::OnBehaviorComplete() {
    if (HasShip()) Stop();
}

void NavMeshMovement::OnReset() {
    if (enemy) {
        enemy->Speed = maxSpeed.Value();
        enemy->RotationSpeed = maxRotationSpeed.Value();
    }
    arriveDistance = 1.0f;
    stopOnTaskEnd = true;
}

// ---- movement ----

bool NavMeshMovement::SetDestination(engine::Vector3 destination) {
    if (!navMeshAgent) return false;
    // Undoes an earlier Stop, such as the one in FollowStep, before the new course is given.
    navMeshAgent->Resume();
    return navMeshAgent->SetDestination(destination);
}

void NavMeshMovement::UpdateRotation(bool update) {
    if (navMeshAgent) navMeshAgent->SetUpdateRotation(update);
}

bool NavMeshMovement::HasPath() {
    // Not the opposite of HasArrived: with no path at all this is false, and while one is being
    // planned HasArrived is false too.
    return navMeshAgent && navMeshAgent->hasPath() &&
           navMeshAgent->remainingDistance() > arriveDistance.Value();
}

engine::Vector3 NavMeshMovement::Velocity() {
    return navMeshAgent ? navMeshAgent->velocity() : engine::Vector3();
}

bool NavMeshMovement::HasArrived() {
    if (!navMeshAgent) return false;
    // A path still in planning counts as infinitely long, so a length read too early can't pass
    // for an arrival.
    const float remaining = navMeshAgent->pathPending() ? std::numeric_limits<float>::infinity()
                                                        : navMeshAgent->remainingDistance();
    return remaining <= arriveDistance.Value();
}

void NavMeshMovement::Stop() {
    // Turning is handed back before the mesh check, so it is restored even when the agent is off
    // the mesh and can't be stopped.
    UpdateRotation(true);
    if (navMeshAgent && navMeshAgent->isOnNavMesh()) navMeshAgent->Stop();
}

bool NavMeshMovement::SamplePosition(engine::Vector3 position) {
    engine::NavMeshHit hit;
    return engine::NavMesh::SamplePosition(position, hit, std::numeric_limits<float>::max(),
                                           engine::NavMesh::AllAreas);
}

// ---- speed ----

void NavMeshMovement::ResetAll() {
    ResetSpeed();
    ResetRotationSpeed();
}

void NavMeshMovement::SetSpeed(float value, bool overrideMaxSpeed) {
    if (!HasShip()) return;
    // With a limit of 8, a request for 12 gives 8 and one for -1 gives 0; with the override 12
    // goes through, and maxSpeed itself stays 8.
    if (!overrideMaxSpeed) value = engine::Mathf::Clamp(value, 0.0f, maxSpeed.Value());
    enemy->Speed = value;
    navMeshAgent->SetSpeed(enemy->Speed);
    speed.SetValue(enemy->Speed);
}

void NavMeshMovement::ResetSpeed() {
    SetSpeed(maxSpeed.Value(), true);
}

void NavMeshMovement::SetRotationSpeed(float value, bool overrideMaxRotationSpeed) {
    if (!HasShip()) return;
    if (!overrideMaxRotationSpeed)
        value = engine::Mathf::Clamp(value, 0.0f, maxRotationSpeed.Value());
    enemy->RotationSpeed = value;
    navMeshAgent->SetAngularSpeed(enemy->RotationSpeed);
    rotationSpeed.SetValue(enemy->RotationSpeed);
}

void NavMeshMovement::ResetRotationSpeed() {
    SetRotationSpeed(maxRotationSpeed.Value(), true);
}

// ---- following ----

void NavMeshMovement::FollowStep(engine::Vector3 targetPosition, engine::Vector3 goal,
                                 float moveDistance, float stopDistance, engine::Vector3& last,
                                 bool& hasMoved) {
    // `last` holds the previous goal, not the target's previous place. With a moveDistance of 5
    // and a goal 3 units short of the target, the target needs to sail just 2 units straight away
    // from it to cause a new course.
    if (engine::Vector3::Distance(targetPosition, last) >= moveDistance) {
        SetDestination(goal);
        last = goal;
        hasMoved = true;
    } else if (hasMoved &&
               engine::Vector3::Distance(transform()->position(), targetPosition) < stopDistance) {
        Stop();
        hasMoved = false;
        last = goal;
    }
}

engine::Vector3 NavMeshMovement::Unseen(engine::Vector3 p, float moveDistance) {
    // The offset is longer than moveDistance for any value from 0 up: for 5 it is 6 on each axis,
    // about 10.4 units in all, so a `last` set from it makes the first FollowStep set a course.
    return p + engine::Vector3::One() * (moveDistance + 1.0f);
}

// ---- routines ----

void NavMeshMovement::StartRunRoutine(float seconds, std::function<void()> body) {
    runTag_.After(*this, seconds, std::move(body));
}

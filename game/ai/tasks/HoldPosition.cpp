/*
 * Pins the ship by zeroing its top speed on start and handing it back through Release, which the
 * end, the tree's completion and a reset all call; holding_ lets that happen once per hold.
 */
#include "game/ai/tasks/HoldPosition.h"

#include "engine/nav/NavMeshAgent.h"
#include "game/ai/ships/Enemy.h"

void HoldPosition::OnStart() {
    NavMeshMovement::OnStart();
    timeUp = false;
    if (!HasShip()) return;
    if (navMeshAgent->isOnNavMesh()) navMeshAgent->ResetPath();
    Stop();
    // Saves the speed only when no hold is open: a second start before a release would otherwise
    // store the 0 written below, and Release would give that back.
    if (!holding_) {
        heldSpeed_ = enemy->Speed;
        holding_ = true;
    }
    enemy->Speed = 0.0f;
    StartRunRoutine(holdFor.Value(), [this] { timeUp = true; });
}

engine::bt::TaskStatus HoldPosition::OnUpdate() {
    if (!HasShip()) return engine::bt::TaskStatus::Failure;
    if (timeUp) return engine::bt::TaskStatus::Success;
    Stop();
    return engine::bt::TaskStatus::Running;
}

void HoldPosition::OnEnd() {
    Release();
    NavMeshMovement::OnEnd();
}

void HoldPosition::OnBehaviorComplete() {
    Release();
    NavMeshMovement::OnBehaviorComplete();
}

void HoldPosition::OnReset() {
    Release();
    NavMeshMovement::OnReset();
    holdFor = 1.0f;
}

void HoldPosition::Release() {
    if (!holding_) return;
    holding_ = false;
    if (enemy) enemy->Speed = heldSpeed_;
}

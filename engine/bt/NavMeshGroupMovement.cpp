/*
 * Resolves the scene objects of a group into per-slot transforms and navigation agents, and steers
 * the agents by slot index. OnStart rebuilds the slots before it hands out the speeds, and
 * everything afterwards reads the cached slots, so a change to agents takes effect at the next
 * BuildSlots.
 */
#include "engine/bt/NavMeshGroupMovement.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"

namespace engine::bt {

void NavMeshGroupMovement::BuildSlots() {
    transforms_.clear();
    navAgents_.clear();
    for (const SharedGameObject& slot : agents) {
        GameObject* go = slot.Value().Get();
        NavMeshAgent* agent = nullptr;
        if (go) {
            agent = go->GetComponent<NavMeshAgent>();
            if (!agent) agent = go->GetComponentInChildren<NavMeshAgent>();
        }
        // Both vectors grow on every pass, with null where something is missing, so that one index
        // serves both. With an empty second entry of three, slot 1 exists but SetDestination(1,
        // ...) answers false.
        transforms_.emplace_back(go ? go->transform() : nullptr);
        navAgents_.emplace_back(agent);
    }
}

void NavMeshGroupMovement::OnStart() {
    BuildSlots();
    for (const Ref<NavMeshAgent>& agent : navAgents_) {
        if (!agent) continue;
        agent->SetSpeed(speed.Value());
        agent->SetAngularSpeed(angularSpeed.Value());
        agent->Resume();
    }
}

void NavMeshGroupMovement::OnEnd() {
    for (const Ref<NavMeshAgent>& agent : navAgents_) {
        if (agent && agent->isOnNavMesh()) agent->Stop();
    }
}

void NavMeshGroupMovement::OnReset() {
    agents.clear();
    speed = 10.0f;
    angularSpeed = 120.0f;
}

bool NavMeshGroupMovement::SetDestination(int index, Vector3 target) {
    NavMeshAgent* agent = SlotAgent(index);
    if (!agent) return false;
    // A pending path counts too, so a task may repeat the same target every tick without
    // requesting a new path each time. An equal destination without a path is requested again.
    if ((agent->hasPath() || agent->pathPending()) && agent->destination() == target) return true;
    agent->Resume();
    return agent->SetDestination(target);
}

Vector3 NavMeshGroupMovement::Velocity(int index) const {
    NavMeshAgent* agent = SlotAgent(index);
    return agent ? agent->velocity() : Vector3();
}

Transform* NavMeshGroupMovement::SlotTransform(int index) const {
    if (index < 0 || index >= SlotCount()) return nullptr;
    return transforms_[static_cast<std::size_t>(index)].Get();
}

NavMeshAgent* NavMeshGroupMovement::SlotAgent(int index) const {
    if (index < 0 || index >= static_cast<int>(navAgents_.size())) return nullptr;
    return navAgents_[static_cast<std::size_t>(index)].Get();
}

}  // namespace engine::bt

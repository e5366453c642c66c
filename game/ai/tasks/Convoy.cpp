/*
 * Steers each ship of a group to a point behind a shared leader and hands the lead on when the
 * leader is gone. The leader's transform and agent are looked up on start and after a handover,
 * then read on each tick. `agents` mirrors `setAgents` entry by entry, so whenever the shared list
 * changes here, the mirror and the slots are rebuilt before steering goes on.
 */
#include "game/ai/tasks/Convoy.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"

using engine::Vector3;
using engine::bt::TaskStatus;

void Convoy::MakeAgents() {
    agents.clear();
    for (const engine::Ref<engine::GameObject>& ship : *setAgents.Value())
        agents.emplace_back(ship);
}

void Convoy::LeaderLookUp() {
    engine::GameObject* go = leader.Value().Get();
    // Both are cleared first, so a missing leader leaves nothing of the previous one behind and
    // OnUpdate can see that it is gone.
    leaderTransform = nullptr;
    leaderAgent = nullptr;
    if (!go) return;
    leaderTransform = go->transform();
    engine::NavMeshAgent* agent = go->GetComponent<engine::NavMeshAgent>();
    if (!agent) agent = go->GetComponentInChildren<engine::NavMeshAgent>();
    leaderAgent = agent;
}

void Convoy::OnStart() {
    MakeAgents();
    LeaderLookUp();
    NavMeshGroupMovement::OnStart();
}

// A leader at z = 10 moving along +z, with distance 2, gives z = 8; its speed does not matter,
// only its direction.
Vector3 Convoy::Behind(Vector3 position, Vector3 velocity, float distance) {
    return position + (velocity * -1.0f).Normalized() * distance;
}

Vector3 Convoy::Separation(int index) const {
    engine::Transform* self = SlotTransform(index);
    if (!self) return {};
    const Vector3 at = self->position();
    Vector3 sum;
    int count = 0;
    for (int j = 0; j < SlotCount(); ++j) {
        engine::Transform* other = SlotTransform(j);
        if (j == index || !other) continue;
        const Vector3 to = other->position() - at;
        // With the default 10, a ship 3 units away counts (9 < 10) and one 4 units away does not
        // (16).
        if (to.SqrMagnitude() < neighborDistance.Value()) {
            sum += to;
            ++count;
        }
    }
    if (count == 0) return {};
    // Only the direction comes from the neighbours; the length is set by `separationDistance`. One
    // neighbour 3 units along +x gives a push of 2 along -x at the defaults.
    return (sum / static_cast<float>(count) * -1.0f).Normalized() * separationDistance.Value();
}

TaskStatus Convoy::OnUpdate() {
    if (engine::Transform* lead = leaderTransform.Get()) {
        if (lead->gameObject() == gameObject()) return TaskStatus::Failure;
        const Vector3 velocity = leaderAgent ? leaderAgent->velocity() : Vector3();
        const Vector3 behind = Behind(lead->position(), velocity, leaderBehindDistance.Value());
        for (int i = 0; i < SlotCount(); ++i) {
            engine::Transform* slot = SlotTransform(i);
            if (!slot) continue;
            const Vector3 at = slot->position();
            // Below -0.5 the two headings are more than 120 degrees apart. Such a ship, when
            // close, is sent straight away from the leader: at the default 2, one 1.5 units off
            // heads for a point 3.5 units off.
            const bool facing = Vector3::Dot(lead->forward(), slot->forward()) < -0.5f;
            if (facing && Vector3::Distance(at, lead->position()) < aheadDistance.Value()) {
                SetDestination(i,
                               at + (at - lead->position()).Normalized() * aheadDistance.Value());
            } else {
                SetDestination(i, behind + Separation(i));
            }
        }
        return TaskStatus::Running;
    }
    if (SlotCount() <= 1) return TaskStatus::Failure;
    engine::Log::Info("GetNewLeader");
    engine::bt::GameObjectList& ships = *setAgents.Value();
    // The first ship is copied out before the erase, which would otherwise move the second ship to
    // the front. If that entry is itself gone, the lookup finds no leader and the next tick tries
    // again with the shorter list.
    leader = ships.empty() ? engine::Ref<engine::GameObject>() : ships.front();
    if (!ships.empty()) ships.erase(ships.begin());
    MakeAgents();
    // The shortened list gets slots of its own: slot i keeps steering the ship of entry i.
    BuildSlots();
    LeaderLookUp();
    return TaskStatus::Running;
}

void Convoy::OnReset() {
    NavMeshGroupMovement::OnReset();
    // These repeat the defaults declared in the header, so a change to one belongs in both places.
    neighborDistance = 10.0f;
    leaderBehindDistance = 2.0f;
    separationDistance = 2.0f;
    aheadDistance = 2.0f;
    leader = engine::bt::SharedGameObject();
}

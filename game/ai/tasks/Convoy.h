#pragma once

#include "engine/bt/NavMeshGroupMovement.h"
#include "engine/bt/Shared.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
class NavMeshAgent;
class Transform;
}  // namespace engine

// Keeps a group of ships (`setAgents`) in formation behind `leader`: every tick each slot heads
// for the point `leaderBehindDistance` behind the leader (against its velocity), pushed apart
// from the slots within its neighbourhood, or, when it faces the leader head-on from closer than
// `aheadDistance`, steps aside. Answers Running while it steers.
//
// When the leader is gone and more than one ship remains, the first ship of `setAgents` becomes
// the leader: it is taken out of the shared list itself (every holder of the list sees it), and
// the slots are built again from the shortened list, so each ship is steered with its own agent.
// Failure when the leader is the task's own object, or when it is gone and at most one ship
// remains.
class Convoy : public engine::bt::NavMeshGroupMovement {
public:
    engine::bt::SharedGameObjectList setAgents;
    engine::bt::SharedFloat neighborDistance = 10.0f;     // compared with squared distances
    engine::bt::SharedFloat leaderBehindDistance = 2.0f;  // units
    engine::bt::SharedFloat separationDistance = 2.0f;    // units
    engine::bt::SharedFloat aheadDistance = 2.0f;         // units
    engine::bt::SharedGameObject leader;
    BT_FIELDS_DERIVED(NavMeshGroupMovement, setAgents, neighborDistance, leaderBehindDistance,
                      separationDistance, aheadDistance, leader)

    engine::Ref<engine::Transform> leaderTransform;
    engine::Ref<engine::NavMeshAgent> leaderAgent;

    void OnStart() override;
    engine::bt::TaskStatus OnUpdate() override;
    void OnReset() override;

    // The formation point behind a leader at `position` moving with `velocity`.
    static engine::Vector3 Behind(engine::Vector3 position, engine::Vector3 velocity,
                                  float distance);
    // The push of slot `index` away from the slots within `neighborDistance` (squared).
    engine::Vector3 Separation(int index) const;

private:
    void MakeAgents();
    void LeaderLookUp();
};

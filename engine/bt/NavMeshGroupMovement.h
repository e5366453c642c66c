#pragma once

#include <vector>

#include "engine/bt/Action.h"
#include "engine/bt/Shared.h"
#include "engine/bt/TaskFields.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
class NavMeshAgent;
class Transform;
}  // namespace engine

namespace engine::bt {

// The base of tasks that steer several navigation agents at once. `agents` names one scene
// object per steered ship; on start each slot gets that object's transform and its navigation
// agent (on the object, else the first among its children), and `speed` and `angularSpeed` are
// handed to every agent. A slot whose object is missing or has no agent is kept (so slot indices
// stay those of `agents`) and is never steered.
//
// On end every slot's agent is stopped; on reset the agents are dropped and the speeds return to
// their defaults.
class NavMeshGroupMovement : public Action {
public:
    std::vector<SharedGameObject> agents;
    SharedFloat speed = 10.0f;          // units per second
    SharedFloat angularSpeed = 120.0f;  // degrees per second
    BT_FIELDS(speed, angularSpeed)

    void OnStart() override;
    void OnEnd() override;
    void OnReset() override;

    // Sends slot `index` to `target`; does nothing when its agent already heads there. False for
    // a slot without an agent.
    bool SetDestination(int index, Vector3 target);
    // The slot's agent velocity (zero without an agent).
    Vector3 Velocity(int index) const;
    int SlotCount() const { return static_cast<int>(transforms_.size()); }
    Transform* SlotTransform(int index) const;
    NavMeshAgent* SlotAgent(int index) const;

protected:
    // Builds the per-slot transforms and agents from `agents` as they stand now.
    void BuildSlots();

private:
    std::vector<Ref<Transform>> transforms_;
    std::vector<Ref<NavMeshAgent>> navAgents_;
};

}  // namespace engine::bt

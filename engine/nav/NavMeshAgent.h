#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Vector3.h"
#include "engine/nav/NavMeshPath.h"

namespace engine {

namespace detail {
struct AgentState;
class NavWorld;
}  // namespace detail

// An agent on the navigation mesh. It plans a path to its destination, steers along it,
// avoids other agents and, while `updatePosition` / `updateRotation` are on, moves and turns
// its own transform. Agents update once per frame, after the Update hooks, on scaled time.
//
// - The agent always starts a frame at its transform's position: when something else moved
//   the transform (a ship that moves itself and pulls its agent's child object back), the
//   agent follows it along the mesh. With `updatePosition` off the agent only plans: it
//   reports `desiredVelocity`, its path and corners, and leaves its transform alone.
// - Paths are planned in the agents' update: `pathPending` is true from SetDestination until
//   then, and `remainingDistance` reads as infinite meanwhile.
// - Avoidance: an agent steers around the agents whose avoidance priority is lower than or
//   equal to its own and ignores those with a higher one; so the lower number wins (others
//   give way to it).
// - Disabling the agent takes it off the mesh and drops its path.
class NavMeshAgent : public Behaviour {
public:
    NavMeshAgent();
    NavMeshAgent(const NavMeshAgent& other);
    ~NavMeshAgent() override;

    // ---- settings ----
    float speed() const { return speed_; }  // units per second
    void SetSpeed(float v) { speed_ = v < 0.0f ? 0.0f : v; }
    float angularSpeed() const { return angularSpeed_; }  // degrees per second
    void SetAngularSpeed(float v) { angularSpeed_ = v < 0.0f ? 0.0f : v; }
    float acceleration() const { return acceleration_; }  // units per second per second
    void SetAcceleration(float v) { acceleration_ = v < 0.0f ? 0.0f : v; }
    float stoppingDistance() const { return stoppingDistance_; }
    void SetStoppingDistance(float v) { stoppingDistance_ = v < 0.0f ? 0.0f : v; }
    bool autoBraking() const { return autoBraking_; }
    void SetAutoBraking(bool v) { autoBraking_ = v; }
    float radius() const { return radius_; }
    void SetRadius(float v) { radius_ = v < 0.01f ? 0.01f : v; }
    float height() const { return height_; }
    void SetHeight(float v) { height_ = v; }
    // 0..99; lower wins (others avoid it). Values outside are clamped.
    int avoidancePriority() const { return avoidancePriority_; }
    void SetAvoidancePriority(int priority);
    bool updatePosition() const { return updatePosition_; }
    void SetUpdatePosition(bool v) { updatePosition_ = v; }
    bool updateRotation() const { return updateRotation_; }
    void SetUpdateRotation(bool v) { updateRotation_ = v; }
    int areaMask() const { return areaMask_; }
    void SetAreaMask(int mask) { areaMask_ = mask; }

    // ---- movement ----
    // Asks for a path to the mesh point nearest `target`; false (with a warning) when the
    // agent is not on the mesh or no mesh point is near the target.
    bool SetDestination(const Vector3& target);
    const Vector3& destination() const { return destination_; }
    bool isStopped() const { return isStopped_; }
    void SetIsStopped(bool stopped) { isStopped_ = stopped; }
    void Stop() { isStopped_ = true; }
    void Resume() { isStopped_ = false; }
    void ResetPath();
    // Places the agent at the mesh point nearest `position` (its transform too); drops the
    // path. False when no mesh point is near.
    bool Warp(const Vector3& position);
    // Uses a path computed elsewhere (NavMesh::CalculatePath) as the agent's path.
    bool SetPath(const NavMeshPath& path);

    // ---- state ----
    bool isOnNavMesh() const;
    bool hasPath() const;
    bool pathPending() const;
    NavMeshPathStatus pathStatus() const;
    // Along the corners to the end of the path; infinite while the path is pending, 0 without
    // a path.
    float remainingDistance() const;
    // The velocity the agent wants (path direction at its speed, with avoidance and braking).
    Vector3 desiredVelocity() const;
    // The agent's simulated velocity (desired velocity reached under `acceleration`).
    Vector3 velocity() const;
    void SetVelocity(const Vector3& v);
    // The agent's position on the mesh.
    Vector3 nextPosition() const;
    // The corner the agent is steering towards.
    Vector3 steeringTarget() const;
    // The current path: its corners from the agent's position to the end.
    NavMeshPath path() const;
    // Plans a path from the agent's position without using it.
    bool CalculatePath(const Vector3& target, NavMeshPath& out) const;

    detail::AgentState& state() const { return *state_; }
    Component* CloneInto(GameObject& target) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class detail::NavWorld;
    std::unique_ptr<detail::AgentState> state_;
    float speed_ = 3.5f;
    float angularSpeed_ = 120.0f;
    float acceleration_ = 8.0f;
    float stoppingDistance_ = 0.0f;
    bool autoBraking_ = true;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int avoidancePriority_ = 50;
    bool updatePosition_ = true;
    bool updateRotation_ = true;
    int areaMask_ = -1;
    Vector3 destination_;
    bool isStopped_ = false;
};

}  // namespace engine

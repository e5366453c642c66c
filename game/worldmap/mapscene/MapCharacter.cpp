/*
 * Moves a map ship by letting a navigation agent plan and the rigid body sail. Update tests for
 * arrival and then turns the agent's desired velocity into a forward speed and a turn rate;
 * FixedUpdate applies the speed to the body. SetTarget and SetWaypoints feed the agent, and
 * OnPathComplete moves a patrol on to its next point. The map pause stops both updates, while
 * targetPos remembers where to go on resuming.
 */
#include "game/worldmap/mapscene/MapCharacter.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "game/ships/core/ShipInfo.h"
#include "game/worldmap/api/MissionMapEvents.h"
#include "game/worldmap/mapscene/ShipModels.h"

namespace MissionMap {

using engine::Vector3;

void MapCharacter::RemapReferences(const engine::CloneMap& map) {
    MeshParent = map.Remap(MeshParent);
    shipMesh = map.Remap(shipMesh);
    shipInfo = map.Remap(shipInfo);
    _transform = map.Remap(_transform);
    agent_ = map.Remap(agent_);
    body_ = map.Remap(body_);
}

void MapCharacter::Awake() {
    _transform = transform();
    targetPos = transform()->position();
    agent_ = GetComponentInChildren<engine::NavMeshAgent>(true);
    if (agent_) {
        agent_->SetSpeed(AgentSpeed);
        agent_->SetAngularSpeed(AgentAngularSpeed);
        agent_->SetStoppingDistance(AGENT_STOPPING_DISTANCE);
    }
    body_ = GetComponent<engine::Rigidbody>();
    targetSet_ = false;
    sailHash = engine::Animator::StringToHash(ShipModels::kLowerSails);
}

void MapCharacter::OnEnable() {
    MissionMapEvents::OnMapPaused.Add(this, &MapCharacter::OnMapPaused);
    // Enabling forgets any patrol, so SetWaypoints has to come after it.
    _waypoints.clear();
}

void MapCharacter::OnDisable() {
    MissionMapEvents::OnMapPaused.Remove(this, &MapCharacter::OnMapPaused);
}

void MapCharacter::SpawnMesh(const std::string& id, int layer, ::Factions faction) {
    engine::Transform* parent = MeshParent ? MeshParent.Get() : transform();
    engine::GameObject* model = ShipModels::Attach(id, parent, faction, true);
    if (!model) return;
    shipMesh = model->transform();
    shipInfo = model->GetComponent<::ShipInfo>();
    ShipModels::SetLayer(*model, layer);
    // Only a flag: the next unpaused Update that reaches its end starts the sail routine, which
    // waits one more frame.
    setSails = true;
}

void MapCharacter::SetSails() {
    setSails = false;
    StartCoroutine(SailRoutine());
}

engine::Routine MapCharacter::SailRoutine() {
    co_await engine::NextFrame();
    // The ship may have been switched off during the wait.
    if (gameObject()->activeInHierarchy()) ShipModels::LowerSails(shipInfo.Get(), true);
}

void MapCharacter::KeepAgentAtOrigin() {
    if (agent_) agent_->transform()->SetLocalPosition(Vector3());
}

void MapCharacter::Update() {
    engine::NavMeshAgent* agent = agent_.Get();
    if (paused) {
        KeepAgentAtOrigin();
        return;
    }
    if (agent && agent->enabled() &&
        agent->pathStatus() == engine::NavMeshPathStatus::PathPartial) {
        // Switching the agent off and on drops the partial path. The rest of this frame, arrival
        // test and steering included, is skipped.
        agent->SetEnabled(false);
        agent->SetEnabled(true);
        return;
    }
    // While a path is still being computed, the remaining distance says nothing about the new
    // destination, so arrival waits for it.
    if (targetSet_ && agent && !agent->pathPending() &&
        agent->remainingDistance() <= agent->stoppingDistance()) {
        OnWithinStoppingDistance();
        bool reached = true;
        if (agent->hasPath()) {
            const float speed = body_ ? body_->velocity().SqrMagnitude() : 0.0f;
            // The limit is squared: 0.05 means a speed of about 0.22 units per second.
            reached = speed < ARRIVED_SQR_SPEED;
        }
        if (reached) {
            // Cleared before the call because OnPathComplete sets it again for a patrol; in the
            // other order the patrol would end at its first waypoint.
            targetSet_ = false;
            OnPathComplete();
        }
    }
    Navigation();
    // The agent moves its own object as it follows the path, so it is pulled back each frame and
    // keeps planning from the ship's position.
    KeepAgentAtOrigin();
    if (setSails) SetSails();
}

void MapCharacter::Navigation() {
    if (!agent_) return;
    const Vector3 local = transform()->InverseTransformDirection(agent_->desiredVelocity());
    const float dt = engine::Time::deltaTime();
    // Taken without its sign, so a destination behind makes the ship sail forward through a turn,
    // not in reverse.
    const float forward = std::abs(local.z);
    if (forward != currentSpeed) {
        // From 0 towards 20 with a step of 0.02 s and Acceleration 1, the speed becomes 0.4.
        currentSpeed = engine::Mathf::Lerp(currentSpeed, forward, dt * Acceleration);
    }
    // A destination mostly behind turns the ship by its (negative) forward part.
    if (local.z < 0.0f && std::abs(local.z) > std::abs(local.x)) {
        // A desired velocity of x = 5, z = -10 aims for -10 * 3 = -30 degrees per second, and x =
        // -5 gives the same. Once the sideways part is at least as large, its sign decides the
        // direction.
        currentRotation =
            engine::Mathf::Lerp(currentRotation, local.z * RotationMultiplier, dt * RotationSpeed);
    } else if (local.x != currentRotation) {
        currentRotation =
            engine::Mathf::Lerp(currentRotation, local.x * RotationMultiplier, dt * RotationSpeed);
    }
    transform()->Rotate(Vector3(0.0f, currentRotation * dt, 0.0f));
}

void MapCharacter::FixedUpdate() {
    if (paused || !body_) return;
    // Replaces the whole velocity each physics step, so sideways drift from collisions does not
    // build up.
    body_->SetVelocity(transform()->forward() * currentSpeed);
}

void MapCharacter::SetTarget(Vector3 destination) {
    targetPos = destination;
    NavAgentSetActive(true);
    // During a pause the destination is only stored; resuming passes targetPos through here again.
    // A patrol list is not cleared, so after arriving the ship goes on to its next waypoint.
    if (!paused && agent_ && agent_->enabled()) agent_->SetDestination(destination);
    targetSet_ = true;
    endPoint = destination;
    OnTargetSet.Invoke();
}

void MapCharacter::NavAgentSetActive(bool on) {
    if (!paused) {
        if (agent_) agent_->SetEnabled(on);
    } else if (!on) {
        // Making the present position the target keeps the ship there after the pause too. The
        // call back from SetTarget asks for on, which does nothing while paused, so the recursion
        // ends.
        SetTarget(transform()->position());
    }
}

void MapCharacter::SetWaypoints(const std::vector<Vector3>& waypoints) {
    if (waypoints.empty()) return;
    _waypoints = waypoints;
    _currentWayPoint = 0;
    NavAgentSetActive(true);
    targetPos = _waypoints[0];
    if (agent_ && agent_->enabled()) {
        // Switched off and on first: a fresh agent, then the first waypoint as its destination
        // (the other order would drop the destination with the switch).
        agent_->SetEnabled(false);
        agent_->SetEnabled(true);
        agent_->SetDestination(targetPos);
    }
    targetSet_ = true;
}

void MapCharacter::OnPathComplete() {
    if (_waypoints.empty()) return;
    // With three waypoints, index 2 is followed by 0.
    _currentWayPoint = (_currentWayPoint + 1) % static_cast<int>(_waypoints.size());
    targetPos = _waypoints[static_cast<std::size_t>(_currentWayPoint)];
    if (agent_ && agent_->enabled()) agent_->SetDestination(targetPos);
    targetSet_ = true;
}

void MapCharacter::MoveToRandomPointOnPath(Vector3 start, Vector3 end) {
    engine::NavMeshPath path;
    engine::NavMesh::CalculatePath(start, end, engine::NavMesh::AllAreas, path);
    const std::vector<Vector3>& corners = path.corners();
    // Every segment is equally likely, whatever its length.
    Vector3 from = start, towards = end, at = start;
    // With fewer than two corners the ship is placed at the start, facing the end.
    if (corners.size() >= 2) {
        // Relies on the integer range leaving out its upper bound: four corners give segment 0, 1
        // or 2, so segment + 1 stays in the list.
        const int segment = engine::Random::Range(0, static_cast<int>(corners.size()) - 1);
        const float t = engine::Random::Range(0.0f, 1.0f);
        from = corners[static_cast<std::size_t>(segment)];
        towards = corners[static_cast<std::size_t>(segment) + 1];
        at = from + (towards - from) * t;
    }
    transform()->SetPosition(at);
    // Facing along the segment, which is facing its end from anywhere on it.
    const float yaw =
        engine::Mathf::Atan2(towards.x - from.x, towards.z - from.z) * engine::Mathf::Rad2Deg;
    // Yaw is measured from +z, so a segment along +x gives 90 degrees.
    transform()->SetRotation(engine::Quaternion::Euler(0.0f, yaw, 0.0f));
    endPoint = end;
}

void MapCharacter::OnMapPaused(bool pause) {
    if (pause) {
        if (body_) {
            pausedVelocity = body_->velocity();
            pausedAngularVelocity = body_->angularVelocity();
            body_->SetVelocity(Vector3());
            body_->SetAngularVelocity(Vector3());
        }
        paused = true;
        return;
    }
    if (body_) {
        body_->SetVelocity(pausedVelocity);
        body_->SetAngularVelocity(pausedAngularVelocity);
    }
    // Must come before SetTarget, which would otherwise not pass the destination to the agent.
    // Resuming also raises OnTargetSet and marks a target as set, even for a ship that had already
    // arrived.
    paused = false;
    SetTarget(targetPos);
}

}  // namespace MissionMap

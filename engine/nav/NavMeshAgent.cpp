#include "engine/nav/NavMeshAgent.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshData.h"
#include "engine/nav/detail/NavWorld.h"

namespace engine {

using detail::NavWorld;

NavMeshAgent::NavMeshAgent() : state_(std::make_unique<detail::AgentState>()) {
    state_->corridor.init(512);
}

NavMeshAgent::NavMeshAgent(const NavMeshAgent& other)
    : Behaviour(other),
      state_(std::make_unique<detail::AgentState>()),
      speed_(other.speed_),
      angularSpeed_(other.angularSpeed_),
      acceleration_(other.acceleration_),
      stoppingDistance_(other.stoppingDistance_),
      autoBraking_(other.autoBraking_),
      radius_(other.radius_),
      height_(other.height_),
      avoidancePriority_(other.avoidancePriority_),
      updatePosition_(other.updatePosition_),
      updateRotation_(other.updateRotation_),
      areaMask_(other.areaMask_) {
    state_->corridor.init(512);
}

NavMeshAgent::~NavMeshAgent() {
    if (state_->registered) NavWorld::Get().RemoveAgent(this);
}

Component* NavMeshAgent::CloneInto(GameObject& target) const {
    return CloneComponent(*this, target);
}

void NavMeshAgent::OnEnable() {
    NavWorld::Get().AddAgent(this);
}
void NavMeshAgent::OnDisable() {
    NavWorld::Get().RemoveAgent(this);
}

void NavMeshAgent::SetAvoidancePriority(int priority) {
    avoidancePriority_ = std::clamp(priority, 0, 99);
}

bool NavMeshAgent::SetDestination(const Vector3& target) {
    detail::AgentState& s = *state_;
    if (s.registered && !s.onMesh) NavWorld::Get().PlaceAgent(*this, transform()->position());
    if (!s.registered || !s.onMesh) {
        Log::Warning(
            "SetDestination can only be called on an active agent that has been "
            "placed on a NavMesh (" +
            name() + ")");
        return false;
    }
    detail::MeshPoint p;
    const float reach = std::max(radius_ * 8.0f, 50.0f);
    if (!NavWorld::Get().Nearest(target, reach, areaMask_, p) || p.data != s.mesh.get()) {
        return false;
    }
    destination_ = p.position;
    s.target = p.position;
    s.targetRef = p.ref;
    s.pending = true;
    return true;
}

void NavMeshAgent::ResetPath() {
    state_->hasPath = false;
    state_->pending = false;
    state_->corners.clear();
    state_->remaining = 0.0f;
    state_->status = NavMeshPathStatus::PathInvalid;
}

bool NavMeshAgent::Warp(const Vector3& position) {
    ResetPath();
    state_->velocity = state_->desiredVelocity = Vector3::Zero();
    if (!state_->registered) return false;
    if (!NavWorld::Get().PlaceAgent(*this, position)) return false;
    transform()->SetPosition(state_->position);
    state_->written = transform()->position();
    return true;
}

bool NavMeshAgent::SetPath(const NavMeshPath& path) {
    if (path.corners().empty() || path.status() == NavMeshPathStatus::PathInvalid) return false;
    return SetDestination(path.corners().back());
}

bool NavMeshAgent::isOnNavMesh() const {
    return state_->registered && state_->onMesh;
}
bool NavMeshAgent::hasPath() const {
    return state_->hasPath && !state_->pending;
}
bool NavMeshAgent::pathPending() const {
    return state_->pending;
}

NavMeshPathStatus NavMeshAgent::pathStatus() const {
    return state_->hasPath ? state_->status : NavMeshPathStatus::PathInvalid;
}

float NavMeshAgent::remainingDistance() const {
    if (state_->pending) return Mathf::Infinity;
    return state_->hasPath ? state_->remaining : 0.0f;
}

Vector3 NavMeshAgent::desiredVelocity() const {
    return isOnNavMesh() ? state_->desiredVelocity : Vector3::Zero();
}
Vector3 NavMeshAgent::velocity() const {
    return state_->velocity;
}
void NavMeshAgent::SetVelocity(const Vector3& v) {
    state_->velocity = v;
}

Vector3 NavMeshAgent::nextPosition() const {
    return isOnNavMesh() ? state_->position : transform()->position();
}

Vector3 NavMeshAgent::steeringTarget() const {
    const auto& c = state_->corners;
    if (c.size() >= 2) return c[1];
    return c.empty() ? nextPosition() : c[0];
}

NavMeshPath NavMeshAgent::path() const {
    NavMeshPath p;
    if (hasPath()) p.Set(state_->corners, state_->status);
    return p;
}

bool NavMeshAgent::CalculatePath(const Vector3& target, NavMeshPath& out) const {
    out.ClearCorners();
    if (!isOnNavMesh()) return false;
    detail::MeshPoint start{state_->mesh.get(), state_->corridor.getFirstPoly(), state_->position,
                            0.0f};
    return NavWorld::Get().Path(start, target, areaMask_, out);
}

}  // namespace engine

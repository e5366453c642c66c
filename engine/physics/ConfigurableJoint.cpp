/*
 * The joint keeps its settings here and leaves building the constraint to the physics world.
 * Setters raise flags in the shared JointState: one for a changed joint, another asking for the
 * connected anchor to be worked out. Enabling and disabling add and remove the joint, and IsActing
 * reads back whether it is in the world.
 */
#include "engine/physics/ConfigurableJoint.h"

#include "engine/core/CloneMap.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/PhysicsWorld.h"

namespace engine {

using detail::PhysicsWorld;

ConfigurableJoint::ConfigurableJoint() : state_(std::make_unique<detail::JointState>()) {}

ConfigurableJoint::ConfigurableJoint(const ConfigurableJoint& other)
    : Component(other),
      state_(std::make_unique<detail::JointState>()),
      connectedBody_(other.connectedBody_),
      anchor_(other.anchor_),
      connectedAnchor_(other.connectedAnchor_),
      autoConfigure_(other.autoConfigure_),
      connectedSet_(other.connectedSet_) {}

ConfigurableJoint::~ConfigurableJoint() {
    if (state_->registered) PhysicsWorld::Get().RemoveJoint(this);
}

void ConfigurableJoint::OnEnable() {
    PhysicsWorld::Get().AddJoint(this);
}

void ConfigurableJoint::OnDisable() {
    PhysicsWorld::Get().RemoveJoint(this);
}

Component* ConfigurableJoint::CloneInto(GameObject& target) const {
    return CloneComponent(*this, target);
}

void ConfigurableJoint::RemapReferences(const CloneMap& map) {
    connectedBody_ = map.Remap(connectedBody_);
}

void ConfigurableJoint::Changed() {
    state_->dirty = true;
    if (autoConfigure_) state_->configureAnchor = true;
}

void ConfigurableJoint::SetConnectedBody(Rigidbody* body) {
    connectedBody_ = Ref<Rigidbody>(body);
    // Remembering that a body was given lets ConnectedBodyLost tell a destroyed body from none at
    // all, which means an anchor in world space.
    connectedSet_ = body != nullptr;
    Changed();
}

void ConfigurableJoint::SetAnchor(const Vector3& anchor) {
    anchor_ = anchor;
    Changed();
}

void ConfigurableJoint::SetConnectedAnchor(const Vector3& anchor) {
    connectedAnchor_ = anchor;
    state_->dirty = true;
    // An explicit anchor cancels a waiting request to work one out. The automatic setting stays
    // on, though, so a later change of anchor or body asks again.
    state_->configureAnchor = false;
}

void ConfigurableJoint::SetAutoConfigureConnectedAnchor(bool autoConfigure) {
    autoConfigure_ = autoConfigure;
    if (autoConfigure) Changed();
}

bool ConfigurableJoint::IsActing() const {
    return state_->inWorld;
}

}  // namespace engine

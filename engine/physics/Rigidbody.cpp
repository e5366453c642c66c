/*
 * Holds a body's settings and carries calls on it either to its Bullet body or to the BodyState
 * kept beside it. Velocities live in Bullet while the body is registered and in the state
 * otherwise, so reads and writes go through the same accessors. Continuous forces, pose targets
 * and shape changes are only recorded in the state, whereas impulses and velocity changes take
 * effect at once. OnEnable and OnDisable bracket the registration with PhysicsWorld that decides
 * which of the two holds the velocities.
 */
#include "engine/physics/Rigidbody.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/detail/PhysicsWorld.h"

namespace engine {

using detail::FromBt;
using detail::PhysicsWorld;
using detail::ToBt;

namespace {
// The Bullet body once the Rigidbody is enabled (it holds the velocities from then on).
btRigidBody* Live(const Rigidbody& rb) {
    const detail::BodyState* s = rb.state();
    return s->registered ? s->body.get() : nullptr;
}

// The body once it has its shape and mass properties in the world.
btRigidBody* InWorld(const Rigidbody& rb) {
    // Stricter than Live: a registered body may not be in the world yet, and until then its Bullet
    // mass and inertia must not be relied on.
    const detail::BodyState* s = rb.state();
    return s->inWorld ? s->body.get() : nullptr;
}

// Zeroes the frozen axes of `v`. Position flags start at bit 1 and rotation flags at bit 4, so for
// axis 1 (Y) the tests are 1 << 2 = 4 and 1 << 5 = 32, matching FreezePositionY and
// FreezeRotationY.
Vector3 Unfrozen(const Vector3& v, RigidbodyConstraints c, bool rotation) {
    const int shift = rotation ? 4 : 1;
    Vector3 out = v;
    for (int axis = 0; axis < 3; ++axis) {
        if (static_cast<int>(c) & (1 << (shift + axis))) out[axis] = 0.0f;
    }
    return out;
}
}  // namespace

Rigidbody::Rigidbody() : state_(std::make_unique<detail::BodyState>()) {}

// The copy gets a BodyState of its own, so the two never share a Bullet body. Pending forces and
// MovePosition or MoveRotation targets are not carried over.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other),
      state_(std::make_unique<detail::BodyState>()),
      useGravity_(other.useGravity_),
      isKinematic_(other.isKinematic_),
      mass_(other.mass_),
      drag_(other.drag_),
      angularDrag_(other.angularDrag_),
      constraints_(other.constraints_),
      maxAngularVelocity_(other.maxAngularVelocity_),
      inertiaTensorRotation_(other.inertiaTensorRotation_) {
    // Read through the accessors, because the source's stored velocity is not kept current while
    // its Bullet body is live.
    state_->velocity = other.velocity();
    state_->angularVelocity = other.angularVelocity();
    state_->inertia = other.state_->inertia;
    state_->inertiaSet = other.state_->inertiaSet;
}

Rigidbody::~Rigidbody() {
    // The world was given this pointer in OnEnable, so it has to let go before `state_` and the
    // Bullet body in it are freed.
    if (state_->registered) PhysicsWorld::Get().RemoveBody(this);
}

void Rigidbody::OnEnable() {
    PhysicsWorld::Get().AddBody(this);
}
void Rigidbody::OnDisable() {
    PhysicsWorld::Get().RemoveBody(this);
}

Component* Rigidbody::CloneInto(GameObject& target) const {
    return CloneComponent(*this, target);
}

void Rigidbody::SetMass(float mass) {
    // Written as a negation so that NaN is refused along with zero and negatives; the impulse mode
    // of AddForce divides by the mass.
    if (!(mass > 0.0f)) {
        Log::Error("Rigidbody mass must be above zero, not " + std::to_string(mass));
        return;
    }
    mass_ = mass;
    // The body's mass properties are set again before the next step.
    state_->shapeDirty = true;
    PhysicsWorld::Get().Touch();
}

void Rigidbody::SetDrag(float drag) {
    drag_ = drag < 0.0f ? 0.0f : drag;
}
void Rigidbody::SetAngularDrag(float drag) {
    angularDrag_ = drag < 0.0f ? 0.0f : drag;
}
void Rigidbody::SetUseGravity(bool use) {
    useGravity_ = use;
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    // Setting the same value again must not mark the shape dirty and cause needless rebuilding.
    if (isKinematic_ == kinematic) return;
    isKinematic_ = kinematic;
    state_->shapeDirty = true;
    PhysicsWorld::Get().Touch();
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    constraints_ = constraints;
    if (btRigidBody* b = Live(*this)) {
        const int c = static_cast<int>(constraints);
        // A factor of 0 stops Bullet from changing that axis. FreezePositionY | FreezeRotationX is
        // 4 | 16 = 20, giving linear (1, 0, 1) and angular (0, 1, 1).
        b->setLinearFactor(btVector3(c & 2 ? 0 : 1, c & 4 ? 0 : 1, c & 8 ? 0 : 1));
        b->setAngularFactor(btVector3(c & 16 ? 0 : 1, c & 32 ? 0 : 1, c & 64 ? 0 : 1));
        // The factors only limit later changes, so motion the body already has along a newly
        // frozen axis is removed here.
        b->setLinearVelocity(ToBt(Unfrozen(FromBt(b->getLinearVelocity()), constraints, false)));
        b->setAngularVelocity(ToBt(Unfrozen(FromBt(b->getAngularVelocity()), constraints, true)));
    }
}

// True only when all three rotation axes are frozen; one or two of them give false.
bool Rigidbody::freezeRotation() const {
    return HasConstraint(constraints_, RigidbodyConstraints::FreezeRotation);
}

void Rigidbody::SetFreezeRotation(bool freeze) {
    const int rot = static_cast<int>(RigidbodyConstraints::FreezeRotation);
    const int c = static_cast<int>(constraints_);
    // Position flags survive: 4 becomes 116 when freezing and 4 again when releasing. Releasing
    // also clears rotation axes that were frozen one by one.
    SetConstraints(static_cast<RigidbodyConstraints>(freeze ? (c | rot) : (c & ~rot)));
}

void Rigidbody::SetMaxAngularVelocity(float radiansPerSecond) {
    maxAngularVelocity_ = radiansPerSecond < 0.0f ? 0.0f : radiansPerSecond;
}

Vector3 Rigidbody::velocity() const {
    if (btRigidBody* b = Live(*this)) return FromBt(b->getLinearVelocity());
    return state_->velocity;
}

void Rigidbody::SetVelocity(const Vector3& v) {
    const Vector3 value = Unfrozen(v, constraints_, false);
    if (btRigidBody* b = Live(*this)) {
        b->setLinearVelocity(ToBt(value));
        // Bullet does not wake a sleeping body when its velocity is set, so it would stay put
        // without this. A zero velocity leaves it asleep.
        if (value.SqrMagnitude() > 0.0f) b->activate(true);
    } else {
        state_->velocity = value;  // what the body starts with once it is enabled
    }
}

Vector3 Rigidbody::angularVelocity() const {
    if (btRigidBody* b = Live(*this)) return FromBt(b->getAngularVelocity());
    return state_->angularVelocity;
}

void Rigidbody::SetAngularVelocity(const Vector3& w) {
    const Vector3 value = Unfrozen(w, constraints_, true);
    if (btRigidBody* b = Live(*this)) {
        b->setAngularVelocity(ToBt(value));
        if (value.SqrMagnitude() > 0.0f) b->activate(true);
    } else {
        state_->angularVelocity = value;
    }
}

Vector3 Rigidbody::inertiaTensor() const {
    return state_->inertia;
}

void Rigidbody::SetInertiaTensor(const Vector3& tensor) {
    // Zero moments would end up as divisors in AddTorque; the negated test also refuses NaN.
    if (!(tensor.x > 0.0f && tensor.y > 0.0f && tensor.z > 0.0f)) {
        Log::Error("Rigidbody inertia tensor needs three positive moments");
        return;
    }
    state_->inertia = tensor;
    state_->inertiaSet = true;
    // Otherwise the tensor just waits in the state.
    if (btRigidBody* b = InWorld(*this); b && !isKinematic_) {
        b->setMassProps(mass_, ToBt(tensor));
        // Refreshes the world-space inverse inertia, which AddTorque reads for impulses.
        b->updateInertiaTensor();
    }
}

void Rigidbody::ResetInertiaTensor() {
    // The old moments stay readable through inertiaTensor() until they are computed again.
    state_->inertiaSet = false;
    state_->shapeDirty = true;
    PhysicsWorld::Get().Touch();
}

Vector3 Rigidbody::position() const {
    return transform()->position();
}
Quaternion Rigidbody::rotation() const {
    return transform()->rotation();
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    detail::BodyState& s = *state_;
    switch (mode) {
        case ForceMode::Force:
            // Summed undivided, so several calls before a step add up. Acceleration has its own
            // sum because it does not depend on mass.
            s.force += force;
            s.pushed = true;
            return;
        case ForceMode::Acceleration:
            s.acceleration += force;
            s.pushed = true;
            return;
        case ForceMode::Impulse:
            // An impulse of 10 on a mass of 2 adds 5 to the velocity. Going through SetVelocity
            // drops frozen axes and wakes the body.
            SetVelocity(velocity() + force / mass_);
            return;
        case ForceMode::VelocityChange:
            SetVelocity(velocity() + force);
            return;
    }
}

void Rigidbody::AddRelativeForce(const Vector3& force, ForceMode mode) {
    // The direction is turned to world axes now, so later rotation of the object does not turn a
    // force already added.
    AddForce(transform()->TransformDirection(force), mode);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    detail::BodyState& s = *state_;
    switch (mode) {
        case ForceMode::Force:
            s.torque += torque;
            s.pushed = true;
            return;
        case ForceMode::Acceleration:
            s.angularAcceleration += torque;
            s.pushed = true;
            return;
        case ForceMode::Impulse: {
            btVector3 dw;
            if (btRigidBody* b = InWorld(*this); b && !isKinematic_) {
                dw = b->getInvInertiaTensorWorld() * ToBt(torque);
            } else {
                // Not in the world yet: the body-frame tensor turned by the current pose.
                const Quaternion q = transform()->rotation();
                // Into body axes, where the tensor is diagonal, then divided per axis and turned
                // back. Unrotated, torque (0, 6, 0) with moments (2, 3, 2) adds (0, 2, 0).
                // Kinematic bodies take this path too.
                const Vector3 local = Quaternion::Inverse(q) * torque;
                const Vector3 i = state_->inertia;
                dw = ToBt(q * Vector3(local.x / i.x, local.y / i.y, local.z / i.z));
            }
            SetAngularVelocity(angularVelocity() + FromBt(dw));
            return;
        }
        case ForceMode::VelocityChange:
            SetAngularVelocity(angularVelocity() + torque);
            return;
    }
}

void Rigidbody::AddRelativeTorque(const Vector3& torque, ForceMode mode) {
    AddTorque(transform()->TransformDirection(torque), mode);
}

// Only records the target: position() still gives the old pose right after the call, and a second
// call before the step replaces the first.
void Rigidbody::MovePosition(const Vector3& position) {
    state_->movePosition = position;
    state_->hasMovePosition = true;
    PhysicsWorld::Get().Touch();
}

void Rigidbody::MoveRotation(const Quaternion& rotation) {
    state_->moveRotation = rotation;
    state_->hasMoveRotation = true;
    PhysicsWorld::Get().Touch();
}

bool Rigidbody::IsSleeping() const {
    btRigidBody* b = InWorld(*this);
    // A kinematic body, or one not in the world yet, never counts as sleeping.
    return b && !isKinematic_ && !b->isActive();
}

void Rigidbody::Sleep() {
    if (btRigidBody* b = Live(*this); b && !isKinematic_) {
        // The velocities are discarded, so after WakeUp the body starts from rest. Forces already
        // summed in the state are left alone.
        b->setLinearVelocity(btVector3(0, 0, 0));
        b->setAngularVelocity(btVector3(0, 0, 0));
        b->setActivationState(ISLAND_SLEEPING);
    }
}

void Rigidbody::WakeUp() {
    if (btRigidBody* b = Live(*this)) b->activate(true);
}

}  // namespace engine

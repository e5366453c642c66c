#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/RigidbodyConstraints.h"

namespace engine {

namespace detail {
class PhysicsWorld;
struct BodyState;
}  // namespace detail

// A body moved by the physics step. Its colliders are the enabled colliders on its object and
// its children that have no nearer Rigidbody. Units: mass in kg, velocities in world units
// per second, angular velocity in radians per second (world axes).
//
// Each step a dynamic body's velocity is integrated as
//   v += (F / m + a + gravity) * dt, then v *= 1 / (1 + drag * dt)
// (and the same for the angular velocity with the torques, the world inverse inertia and
// `angularDrag`), frozen axes are zeroed, then the solver resolves contacts and moves the
// body. Impulse and velocity-change modes change the velocity at once, so `velocity()` reads
// the new value straight after the call.
//
// The body's pose is its transform's: writing the transform between steps moves the body
// (a teleport for a dynamic body), and the step writes a dynamic body's new pose back.
// The centre of mass is the object's origin; the inertia tensor is diagonal in the body's
// own axes (computed from the colliders unless set) and `inertiaTensorRotation` is the
// identity unless set.
class Rigidbody : public Component {
public:
    Rigidbody();
    Rigidbody(const Rigidbody& other);
    ~Rigidbody() override;

    float mass() const { return mass_; }
    // Values at or below zero are refused with an error line.
    void SetMass(float mass);
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool use);
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool kinematic);
    RigidbodyConstraints constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints constraints);
    bool freezeRotation() const;
    void SetFreezeRotation(bool freeze);
    // Radians per second; the angular velocity is clamped to it every step (default 7).
    float maxAngularVelocity() const { return maxAngularVelocity_; }
    void SetMaxAngularVelocity(float radiansPerSecond);

    Vector3 velocity() const;
    void SetVelocity(const Vector3& v);
    Vector3 angularVelocity() const;
    void SetAngularVelocity(const Vector3& w);

    // Principal moments of inertia (kg * units^2) and the rotation of their axes relative to
    // the body. Setting the tensor stops the automatic computation from the colliders.
    Vector3 inertiaTensor() const;
    void SetInertiaTensor(const Vector3& tensor);
    const Quaternion& inertiaTensorRotation() const { return inertiaTensorRotation_; }
    void SetInertiaTensorRotation(const Quaternion& q) { inertiaTensorRotation_ = q; }
    void ResetInertiaTensor();

    // World pose of the body (its transform's).
    Vector3 position() const;
    Quaternion rotation() const;

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);

    // Moves the body to the pose during the next physics step: a kinematic body sweeps there
    // (pushing what is in the way), a dynamic body is placed there.
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);

    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    detail::BodyState* state() const { return state_.get(); }
    Component* CloneInto(GameObject& target) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class detail::PhysicsWorld;
    std::unique_ptr<detail::BodyState> state_;
    // The velocity it went into the last step with (what its contacts report), beside the
    // kinematic switch and the state that the report of each of its contacts reads with it.
    Vector3 stepVelocity_;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    float maxAngularVelocity_ = 7.0f;
    Quaternion inertiaTensorRotation_ = Quaternion::Identity();
};

}  // namespace engine

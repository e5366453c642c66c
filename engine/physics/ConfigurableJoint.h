#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {

class Rigidbody;
namespace detail {
class PhysicsWorld;
struct JointState;
}  // namespace detail

// Holds the Rigidbody of its own object to `connectedBody` at one point: `anchor` in its own
// object's local space and `connectedAnchor` in the connected body's (in world space when no
// body is connected). The point is locked on all three axes; the bodies turn freely about it
// (a ball joint). With `autoConfigureConnectedAnchor` (the default) the connected anchor is
// worked out so that both points meet where the bodies stand when the joint is built: when it
// first takes part in a step, and again after the anchor or the connected body changed.
//
// The joint acts while it is enabled, its own object has an enabled Rigidbody and the connected
// body (when set) is enabled too; a pair of which neither body is dynamic is not held (nothing
// could move). A body that leaves the world takes its joints out with it; a joint whose
// connected body was destroyed holds nothing until it is given another.
class ConfigurableJoint : public Component {
public:
    ConfigurableJoint();
    ConfigurableJoint(const ConfigurableJoint& other);
    ~ConfigurableJoint() override;

    Rigidbody* connectedBody() const { return connectedBody_.Get(); }
    void SetConnectedBody(Rigidbody* body);
    const Vector3& anchor() const { return anchor_; }
    void SetAnchor(const Vector3& anchor);
    const Vector3& connectedAnchor() const { return connectedAnchor_; }
    void SetConnectedAnchor(const Vector3& anchor);
    bool autoConfigureConnectedAnchor() const { return autoConfigure_; }
    void SetAutoConfigureConnectedAnchor(bool autoConfigure);

    // Whether the joint holds its bodies in the physics world now.
    bool IsActing() const;
    // A connected body was given and has been destroyed since.
    bool ConnectedBodyLost() const { return connectedSet_ && !connectedBody_.Get(); }

    detail::JointState* state() const { return state_.get(); }
    Component* CloneInto(GameObject& target) const override;
    void RemapReferences(const CloneMap& map) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class detail::PhysicsWorld;
    void Changed();
    std::unique_ptr<detail::JointState> state_;
    Ref<Rigidbody> connectedBody_;
    Vector3 anchor_;
    Vector3 connectedAnchor_;
    bool autoConfigure_ = true;
    bool connectedSet_ = false;
};

}  // namespace engine

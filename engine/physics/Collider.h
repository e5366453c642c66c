#pragma once

#include <memory>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace engine {

class Rigidbody;
namespace detail {
class PhysicsWorld;
struct ColliderState;
}  // namespace detail

// The shape a collider hands to the physics world, in its own object's local space
// (before scale).
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule, Mesh };
    Kind kind = Kind::Box;
    Vector3 center;
    Vector3 size{1.0f, 1.0f, 1.0f};                  // box: full edge lengths
    float radius = 0.5f;                             // sphere, capsule
    float height = 2.0f;                             // capsule: full height, caps included
    int direction = 1;                               // capsule axis: 0 x, 1 y, 2 z
    const std::vector<Vector3>* vertices = nullptr;  // mesh
    const std::vector<int>* triangles = nullptr;     // mesh: three indices per triangle
};

// Base of the colliders. A collider takes part in the physics world while it is enabled on
// an object active in the hierarchy. It belongs to the nearest Rigidbody on its own object or
// a parent (found again before every physics step, so re-parenting is picked up); without
// one it is static. A trigger reports overlaps (OnTriggerEnter / Stay / Exit) instead of
// colliding. Disabling, destroying or deactivating a collider ends its contacts at once: the
// exit hooks run on both sides during the call. Beyond the layer matrix, a collider may
// leave out layers it never meets (its exclude layers): no contact and no trigger report with
// a collider on one of them, either way round; queries still find it on its own layer.
class Collider : public Component {
public:
    Collider();
    Collider(const Collider& other);
    ~Collider() override;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    // Centre of the shape in the object's local space (primitive colliders).
    const Vector3& center() const { return center_; }
    void SetCenter(const Vector3& c);
    // The layers, as bits, this collider meets nothing on (0: what the matrix allows).
    int excludeLayers() const { return excludeLayers_; }
    void SetExcludeLayers(int layers);

    // The body this collider moves with, or nullptr for a static collider.
    Rigidbody* attachedRigidbody() const;
    // World-space box around the shape as last placed in the physics world (empty bounds at
    // the object's position while the collider is not in the world).
    Bounds bounds() const;

    // Internal: the shape for the physics world.
    virtual ColliderShape Shape() const = 0;
    detail::ColliderState* state() const { return state_.get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool IsEnabledSelf() const override { return enabled_; }
    // Call after a shape parameter changed.
    void ShapeChanged();

private:
    friend class detail::PhysicsWorld;
    std::unique_ptr<detail::ColliderState> state_;
    Vector3 center_;
    bool enabled_ = true;
    bool isTrigger_ = false;
    int excludeLayers_ = 0;
};

}  // namespace engine

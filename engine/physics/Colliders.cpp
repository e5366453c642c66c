// The primitive and mesh colliders: their parameters and the shapes they hand to the world.

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

namespace {
// Only kind and centre are set here; the other fields keep their defaults until the calling Shape
// fills in those that its kind uses.
ColliderShape ShapeOf(ColliderShape::Kind kind, const Vector3& center) {
    ColliderShape s;
    s.kind = kind;
    s.center = center;
    return s;
}
}  // namespace

// The size is kept and handed on with its sign, unlike radii and heights, which Shape makes
// positive.
void BoxCollider::SetSize(const Vector3& size) {
    size_ = size;
    ShapeChanged();
}

ColliderShape BoxCollider::Shape() const {
    ColliderShape s = ShapeOf(ColliderShape::Kind::Box, center());
    s.size = size_;
    return s;
}

Component* BoxCollider::CloneInto(GameObject& target) const {
    return CloneComponent(*this, target);
}

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

ColliderShape SphereCollider::Shape() const {
    ColliderShape s = ShapeOf(ColliderShape::Kind::Sphere, center());
    // A negative radius stays as given in radius(), but the shape gets its absolute value: -0.5
    // collides as 0.5.
    s.radius = std::fabs(radius_);
    return s;
}

Component* SphereCollider::CloneInto(GameObject& target) const {
    return CloneComponent(*this, target);
}

void CapsuleCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int direction) {
    // A refused value leaves the old direction in place and does not mark the shape as changed.
    if (direction < 0 || direction > 2) {
        Log::Error("CapsuleCollider direction must be 0, 1 or 2, not " + std::to_string(direction));
        return;
    }
    direction_ = direction;
    ShapeChanged();
}

ColliderShape CapsuleCollider::Shape() const {
    ColliderShape s = ShapeOf(ColliderShape::Kind::Capsule, center());
    s.radius = std::fabs(radius_);
    s.height = std::fabs(height_);
    s.direction = direction_;
    return s;
}

Component* CapsuleCollider::CloneInto(GameObject& target) const {
    return CloneComponent(*this, target);
}

void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles) {
    const int count = static_cast<int>(vertices.size());
    // The list must divide into threes and each index must lie in 0..count-1: with 4 vertices,
    // index 4 or a list of 7 entries is refused. An empty list passes, so it clears the mesh
    // without an error.
    bool valid = triangles.size() % 3 == 0;
    for (int i : triangles) valid = valid && i >= 0 && i < count;
    if (!valid) {
        Log::Error("MeshCollider on '" + name() +
                   "': triangle list is not whole triangles of existing vertices; mesh dropped");
        // Both lists are emptied and then stored, so a bad call also removes the mesh set before
        // it.
        vertices.clear();
        triangles.clear();
    }
    vertices_ = std::move(vertices);
    triangles_ = std::move(triangles);
    ShapeChanged();
}

ColliderShape MeshCollider::Shape() const {
    ColliderShape s = ShapeOf(ColliderShape::Kind::Mesh, center());
    // The shape points into this collider's own vectors and copies nothing. The pointers must not
    // be used after the collider is gone, and SetMesh replaces the contents behind them.
    s.vertices = &vertices_;
    s.triangles = &triangles_;
    return s;
}

Component* MeshCollider::CloneInto(GameObject& target) const {
    return CloneComponent(*this, target);
}

}  // namespace engine

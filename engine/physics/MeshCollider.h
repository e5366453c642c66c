#pragma once

#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

// A triangle mesh in the object's local space. Static colliders use the triangles as they
// are; a mesh that belongs to a Rigidbody collides as the convex hull of its vertices.
class MeshCollider : public Collider {
public:
    // `triangles` holds three vertex indices per triangle; indices out of range drop the mesh
    // with an error line.
    void SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles);
    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<int>& triangles() const { return triangles_; }

    ColliderShape Shape() const override;
    Component* CloneInto(GameObject& target) const override;

private:
    std::vector<Vector3> vertices_;
    std::vector<int> triangles_;
};

}  // namespace engine

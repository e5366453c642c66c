#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"

namespace engine {

// Mesh data: vertex positions with, per vertex, an optional normal, tangent (w is the
// bitangent's sign), colour and up to four sets of texture coordinates; a triangle list of
// vertex indices (three per triangle, clockwise seen from the front); the local bounds.
//
// A vertex attribute is either empty or holds one entry per vertex: setting one of another
// length is logged and leaves the old one; changing the vertex count drops the attributes
// that no longer match. Triangles with an index outside the vertices, or a length that is not
// a multiple of three, are logged and leave the old ones. `version()` grows with every change,
// so a drawing backend knows when to upload the mesh again.
class Mesh : public Object {
public:
    static constexpr int kUvChannels = 4;

    Mesh() : Object("Mesh") {}

    const std::vector<Vector3>& vertices() const { return vertices_; }
    // Also recalculates the bounds.
    void SetVertices(std::vector<Vector3> vertices);
    const std::vector<Vector3>& normals() const { return normals_; }
    void SetNormals(std::vector<Vector3> normals);
    const std::vector<Vector4>& tangents() const { return tangents_; }
    void SetTangents(std::vector<Vector4> tangents);
    const std::vector<Color>& colors() const { return colors_; }
    void SetColors(std::vector<Color> colors);
    // Texture coordinates of channel 0..3 (uv, uv2, uv3, uv4).
    const std::vector<Vector2>& GetUVs(int channel) const;
    void SetUVs(int channel, std::vector<Vector2> uvs);
    const std::vector<Vector2>& uv() const { return GetUVs(0); }
    void SetUv(std::vector<Vector2> uvs) { SetUVs(0, std::move(uvs)); }
    const std::vector<Vector2>& uv2() const { return GetUVs(1); }
    void SetUv2(std::vector<Vector2> uvs) { SetUVs(1, std::move(uvs)); }

    const std::vector<int>& triangles() const { return triangles_; }
    void SetTriangles(std::vector<int> triangles);
    int vertexCount() const { return static_cast<int>(vertices_.size()); }

    const Bounds& bounds() const { return bounds_; }
    void SetBounds(const Bounds& b) { bounds_ = b; }
    void RecalculateBounds();
    // Smooth normals: each vertex gets the normalised sum of the normals of its triangles,
    // weighted by their area.
    void RecalculateNormals();
    // Empties every array and the bounds.
    void Clear();

    // A mesh rewritten often (procedural shapes); a hint for drawing backends.
    void MarkDynamic() { dynamic_ = true; }
    bool isDynamic() const { return dynamic_; }
    int version() const { return version_; }

    // A unit cube centred on the origin, four vertices per face with their normal and
    // texture coordinates (the default shape of the window backend).
    static std::shared_ptr<Mesh> Cube();

private:
    template <class T>
    bool Accepts(const std::vector<T>& values, const char* what) const;
    void Changed() { ++version_; }

    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector4> tangents_;
    std::vector<Color> colors_;
    std::array<std::vector<Vector2>, kUvChannels> uvs_;
    std::vector<int> triangles_;
    Bounds bounds_;
    bool dynamic_ = false;
    int version_ = 0;
};

// Holds the mesh a MeshRenderer on the same object draws.
class MeshFilter : public Component {
public:
    Component* CloneInto(GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }
    // This filter's own copy of the mesh, made on first access.
    std::shared_ptr<Mesh> mesh();
    void SetMesh(std::shared_ptr<Mesh> mesh) { SetSharedMesh(std::move(mesh)); }

private:
    std::shared_ptr<Mesh> mesh_;
    bool instanced_ = false;
};

}  // namespace engine

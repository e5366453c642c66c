/*
 * Collects vertices and triangle indices for interface geometry, then hands them to a Mesh.
 * Indices refer to positions in the vertex list, so vertices are only appended until Clear empties
 * both lists. GetUIVertexStream and AddUIVertexTriangleStream convert to and from a flat list with
 * three vertices per triangle.
 */
#include "engine/ui/VertexHelper.h"

#include "engine/core/Log.h"
#include "engine/render/Mesh.h"

namespace engine {

void VertexHelper::Clear() {
    vertices_.clear();
    indices_.clear();
}

void VertexHelper::PopulateUIVertex(UIVertex& vertex, int i) const {
    // Out of range leaves the caller's vertex untouched.
    if (i < 0 || i >= currentVertCount()) return;
    vertex = vertices_[static_cast<std::size_t>(i)];
}

void VertexHelper::SetUIVertex(const UIVertex& vertex, int i) {
    if (i < 0 || i >= currentVertCount()) return;
    vertices_[static_cast<std::size_t>(i)] = vertex;
}

void VertexHelper::AddVert(const Vector3& position, Color32 color, Vector2 uv0) {
    UIVertex v;
    v.position = position;
    v.color = color;
    v.uv0 = uv0;
    vertices_.push_back(v);
}

void VertexHelper::AddVert(const UIVertex& vertex) {
    vertices_.push_back(vertex);
}

void VertexHelper::AddTriangle(int idx0, int idx1, int idx2) {
    indices_.insert(indices_.end(), {idx0, idx1, idx2});
}

// Corners must go round the outline, as both triangles share the diagonal from the first to the
// third. With 8 vertices present, the triangles are 8, 9, 10 and 10, 11, 8.
void VertexHelper::AddUIVertexQuad(const UIVertex (&quad)[4]) {
    const int first = currentVertCount();
    for (const UIVertex& v : quad) AddVert(v);
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first + 2, first + 3, first);
}

// Shared vertices are repeated: a quad's 4 vertices and 6 indices give 6 stream entries.
void VertexHelper::GetUIVertexStream(std::vector<UIVertex>& stream) const {
    stream.clear();
    stream.reserve(indices_.size());
    for (int i : indices_) {
        if (i >= 0 && i < currentVertCount())
            stream.push_back(vertices_[static_cast<std::size_t>(i)]);
    }
}

// Appends without merging equal vertices, so a quad sent through a stream comes back with 6. To
// replace the geometry, call Clear first.
void VertexHelper::AddUIVertexTriangleStream(const std::vector<UIVertex>& stream) {
    for (const UIVertex& v : stream) {
        // The index is taken before the vertex is added, when the count equals the new vertex's
        // position.
        indices_.push_back(currentVertCount());
        AddVert(v);
    }
}

void VertexHelper::FillMesh(Mesh& mesh) const {
    const std::size_t n = vertices_.size();
    std::vector<Vector3> positions(n), normals(n);
    std::vector<Vector4> tangents(n);
    std::vector<Color> colors(n);
    std::vector<Vector2> uv[4] = {std::vector<Vector2>(n), std::vector<Vector2>(n),
                                  std::vector<Vector2>(n), std::vector<Vector2>(n)};
    for (std::size_t i = 0; i < n; ++i) {
        const UIVertex& v = vertices_[i];
        positions[i] = v.position;
        normals[i] = v.normal;
        tangents[i] = v.tangent;
        colors[i] = v.color;
        uv[0][i] = v.uv0;
        uv[1][i] = v.uv1;
        uv[2][i] = v.uv2;
        uv[3][i] = v.uv3;
    }
    // Old contents go first, and the vertices are set before the triangles that index them. The
    // helper keeps its own lists and can fill another mesh.
    mesh.Clear();
    mesh.SetVertices(std::move(positions));
    mesh.SetNormals(std::move(normals));
    mesh.SetTangents(std::move(tangents));
    mesh.SetColors(std::move(colors));
    for (int c = 0; c < 4; ++c) mesh.SetUVs(c, std::move(uv[c]));
    mesh.SetTriangles(indices_);
}

}  // namespace engine

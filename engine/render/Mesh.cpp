/*
 * Guards the consistency of mesh data as it is replaced piece by piece, and derives bounds and
 * normals from it. Attributes and triangles are checked against the current vertices, so vertices
 * have to be set first. A refused array leaves both the old data and the version untouched; an
 * accepted one raises the version. MeshFilter builds on this by giving its owner a separate mesh
 * to edit.
 */
#include "engine/render/Mesh.h"

#include "engine/core/Log.h"

namespace engine {

namespace {

// Compares lengths only: new positions in the same number keep the old normals, tangents, colours
// and texture coordinates, even if the shape has changed.
template <class T>
void DropIfMismatched(std::vector<T>& values, std::size_t count) {
    if (!values.empty() && values.size() != count) values.clear();
}

}  // namespace

template <class T>
bool Mesh::Accepts(const std::vector<T>& values, const char* what) const {
    // An empty array passes for any vertex count, which is how a caller removes an attribute.
    if (values.empty() || values.size() == vertices_.size()) return true;
    Log::Error("Mesh \"" + name() + "\": " + std::to_string(values.size()) + " " + what + " for " +
               std::to_string(vertices_.size()) + " vertices; kept the old ones");
    return false;
}

void Mesh::SetVertices(std::vector<Vector3> vertices) {
    vertices_ = std::move(vertices);
    const std::size_t n = vertices_.size();
    DropIfMismatched(normals_, n);
    DropIfMismatched(tangents_, n);
    DropIfMismatched(colors_, n);
    for (auto& uv : uvs_) DropIfMismatched(uv, n);
    // Checking the upper limit is enough, since SetTriangles has already refused negative indices.
    // One index out of range drops the whole list: going from 8 vertices to 6 with an index 7 in
    // use leaves no triangles, while growing keeps them all.
    for (int index : triangles_) {
        if (index >= static_cast<int>(n)) {
            triangles_.clear();
            break;
        }
    }
    RecalculateBounds();
    Changed();
}

void Mesh::SetNormals(std::vector<Vector3> normals) {
    if (!Accepts(normals, "normals")) return;
    normals_ = std::move(normals);
    Changed();
}

void Mesh::SetTangents(std::vector<Vector4> tangents) {
    if (!Accepts(tangents, "tangents")) return;
    tangents_ = std::move(tangents);
    Changed();
}

void Mesh::SetColors(std::vector<Color> colors) {
    if (!Accepts(colors, "colours")) return;
    colors_ = std::move(colors);
    Changed();
}

const std::vector<Vector2>& Mesh::GetUVs(int channel) const {
    // Static, so that the reference returned for a bad channel stays valid after the call.
    static const std::vector<Vector2> none;
    if (channel < 0 || channel >= kUvChannels) return none;
    return uvs_[static_cast<std::size_t>(channel)];
}

void Mesh::SetUVs(int channel, std::vector<Vector2> uvs) {
    if (channel < 0 || channel >= kUvChannels) {
        Log::Error("Mesh \"" + name() + "\": no texture coordinate channel " +
                   std::to_string(channel));
        return;
    }
    if (!Accepts(uvs, "texture coordinates")) return;
    uvs_[static_cast<std::size_t>(channel)] = std::move(uvs);
    Changed();
}

void Mesh::SetTriangles(std::vector<int> triangles) {
    if (triangles.size() % 3 != 0) {
        Log::Error("Mesh \"" + name() + "\": " + std::to_string(triangles.size()) +
                   " triangle indices is not a whole number of triangles; kept the old ones");
        return;
    }
    // The whole list is checked before anything is stored, so it is taken entirely or not at all.
    // RecalculateNormals indexes the vertices without a check and relies on this.
    for (int index : triangles) {
        if (index < 0 || index >= vertexCount()) {
            Log::Error("Mesh \"" + name() + "\": triangle index " + std::to_string(index) +
                       " is outside its " + std::to_string(vertexCount()) +
                       " vertices; kept the old triangles");
            return;
        }
    }
    triangles_ = std::move(triangles);
    Changed();
}

// Does not raise the version itself; SetVertices does that after calling it.
void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = Bounds();
        return;
    }
    // Starts as a zero-sized box at the first vertex, so a mesh lying away from the origin does
    // not get the origin included in its bounds.
    Bounds b(vertices_.front(), Vector3::Zero());
    for (const Vector3& v : vertices_) b.Encapsulate(v);
    bounds_ = b;
}

void Mesh::RecalculateNormals() {
    // One sum per vertex, so the result always has the length an attribute must have. A vertex
    // that no triangle uses keeps a zero sum.
    std::vector<Vector3> sums(vertices_.size(), Vector3::Zero());
    for (std::size_t i = 0; i + 2 < triangles_.size(); i += 3) {
        const auto a = static_cast<std::size_t>(triangles_[i]);
        const auto b = static_cast<std::size_t>(triangles_[i + 1]);
        const auto c = static_cast<std::size_t>(triangles_[i + 2]);
        // Clockwise front faces in a left-handed space: (b - a) x (c - a) points outwards;
        // its length is twice the area, which weights the sum.
        const Vector3 n = Vector3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        sums[a] += n;
        sums[b] += n;
        sums[c] += n;
    }
    for (Vector3& n : sums) n = n.Normalized();
    normals_ = std::move(sums);
    Changed();
}

void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    tangents_.clear();
    colors_.clear();
    for (auto& uv : uvs_) uv.clear();
    triangles_.clear();
    bounds_ = Bounds();
    Changed();
}

std::shared_ptr<Mesh> Mesh::Cube() {
    auto mesh = std::make_shared<Mesh>();
    mesh->SetName("Cube");
    std::vector<Vector3> v, n;
    std::vector<Vector2> uv;
    std::vector<int> tris;
    // Each face: its normal and two edge directions (u, w) with u x w = normal, so that the
    // corners c, c+u, c+u+w, c+w run clockwise seen from outside.
    const Vector3 faces[6][3] = {
        {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}}, {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
        {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}}, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
        {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}}, {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}},
    };
    for (const auto& f : faces) {
        // The corner from which both edges lead away. For the first face it is (-0.5, -0.5, -0.5),
        // and the corners continue through (-0.5, 0.5, -0.5) and (0.5, 0.5, -0.5) to (0.5, -0.5,
        // -0.5).
        const Vector3 c = f[0] * 0.5f - f[1] * 0.5f - f[2] * 0.5f;
        const int first = static_cast<int>(v.size());
        v.insert(v.end(), {c, c + f[1], c + f[1] + f[2], c + f[2]});
        n.insert(n.end(), 4, f[0]);
        uv.insert(uv.end(), {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
        // Two triangles share the diagonal from the first to the third corner; the six faces give
        // 24 vertices and 36 indices.
        tris.insert(tris.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    // Vertices go in first: the calls after it would be refused against an empty mesh.
    mesh->SetVertices(std::move(v));
    mesh->SetNormals(std::move(n));
    mesh->SetUv(std::move(uv));
    mesh->SetTriangles(std::move(tris));
    return mesh;
}

std::shared_ptr<Mesh> MeshFilter::mesh() {
    if (!instanced_) {
        instanced_ = true;
        // The copy replaces the filter's pointer, so edits through it do not reach others holding
        // the earlier mesh. A filter without a mesh gets a new empty one.
        mesh_ = mesh_ ? std::make_shared<Mesh>(*mesh_) : std::make_shared<Mesh>();
        mesh_->SetName((mesh_->name().empty() ? std::string("Mesh") : mesh_->name()) + " Instance");
    }
    return mesh_;
}

}  // namespace engine

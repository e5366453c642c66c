#include "engine/render/Mesh.h"

namespace engine {

void Mesh::SetVertices(std::vector<Vector3> vertices) {
    vertices_ = std::move(vertices);
    RecalculateBounds();
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = Bounds();
        return;
    }
    Bounds b(vertices_.front(), Vector3::Zero());
    for (const Vector3& v : vertices_) b.Encapsulate(v);
    bounds_ = b;
}

std::shared_ptr<Mesh> Mesh::Cube() {
    auto mesh = std::make_shared<Mesh>();
    mesh->SetName("Cube");
    std::vector<Vector3> v;
    for (int i = 0; i < 8; ++i) {
        v.emplace_back((i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f);
    }
    mesh->SetVertices(std::move(v));
    return mesh;
}

std::shared_ptr<Mesh> MeshFilter::mesh() {
    if (!instanced_) {
        instanced_ = true;
        mesh_ = mesh_ ? std::make_shared<Mesh>(*mesh_) : std::make_shared<Mesh>();
        mesh_->SetName((mesh_->name().empty() ? std::string("Mesh") : mesh_->name()) + " Instance");
    }
    return mesh_;
}

}  // namespace engine

/*
 * Holds a mesh and a material list and turns them into interface vertices in OnPopulateMesh. The
 * setters and Clear mark the vertices dirty after a change. A material needs a slot before it can
 * be stored, so SetMaterialCount comes before SetMaterial. The first slot also supplies the vertex
 * colour.
 */
#include "game/presentation/widgets/MeshCanvasRender.h"

#include <algorithm>

#include "engine/core/StaticState.h"
#include "engine/ui/VertexHelper.h"

namespace Quorvale::UI {

std::shared_ptr<engine::Mesh> MeshCanvasRender::UpdateScale() const {
    if (!mesh) return nullptr;
    auto copy = std::make_shared<engine::Mesh>(*mesh);
    std::vector<engine::Vector3> at = mesh->vertices();
    for (engine::Vector3& v : at) v = {v.x * Scale.x, v.y * Scale.y, v.z * Scale.z};
    copy->SetVertices(std::move(at));
    // Bounds taken over from the asset would not fit the scaled vertices.
    copy->RecalculateBounds();
    return copy;
}

void MeshCanvasRender::Awake() {
    Graphic::Awake();
    if (material) {
        SetMaterialCount(1);
        SetMaterial(material, 0);
    }
}

void MeshCanvasRender::SetMesh(std::shared_ptr<engine::Mesh> m) {
    mesh = std::move(m);
    SetVerticesDirty();
}

void MeshCanvasRender::SetMaterialCount(int count) {
    // A negative count becomes zero; growing adds empty slots and shrinking drops the materials
    // past the end.
    materials_.resize(static_cast<std::size_t>(std::max(0, count)));
    SetVerticesDirty();
}

void MeshCanvasRender::SetMaterial(std::shared_ptr<engine::Material> m, int index) {
    if (index < 0 || index >= materialCount()) return;
    materials_[static_cast<std::size_t>(index)] = std::move(m);
    SetVerticesDirty();
}

const std::shared_ptr<engine::Material>& MeshCanvasRender::GetMaterial(int index) const {
    // Being static, it gives the returned reference something to refer to after the call ends.
    static const std::shared_ptr<engine::Material> kNone;
    SALTREIGN_CONSTANT_STATIC(kNone);
    if (index < 0 || index >= materialCount()) return kNone;
    return materials_[static_cast<std::size_t>(index)];
}

void MeshCanvasRender::Clear() {
    mesh.reset();
    materials_.clear();
    SetVerticesDirty();
}

void MeshCanvasRender::OnPopulateMesh(engine::VertexHelper& vh) const {
    vh.Clear();
    // The check on hoi must come before the cast below, where a negative value would turn into a
    // huge count.
    if (!mesh || hoi < 1) return;
    const std::vector<int>& triangles = mesh->triangles();
    const std::vector<engine::Vector3>& at = mesh->vertices();
    const std::vector<engine::Vector3>& normals = mesh->normals();
    const std::vector<engine::Vector2>& uv = mesh->uv();
    const engine::Vector3 centre = mesh->bounds().center;
    const engine::Material* first = materialForRendering();
    const engine::Color32 colour = first && first->HasProperty("_Color")
                                       ? engine::Color32(first->GetColor("_Color"))
                                       : engine::Color32(255, 255, 255, 255);
    // Whole triangles only: a count that is not a multiple of three drops the part left over.
    const std::size_t used = std::min(triangles.size(), static_cast<std::size_t>(hoi)) / 3 * 3;
    // Each index gets a vertex of its own, so shared mesh vertices are repeated; with hoi at 7 and
    // 12 indices, used is 6 and two triangles come out.
    for (std::size_t k = 0; k < used; ++k) {
        const auto i = static_cast<std::size_t>(triangles[k]);
        engine::UIVertex v;
        v.position = (at[i] - centre) * lol;
        v.normal = i < normals.size() ? normals[i] : engine::Vector3();
        v.tangent = engine::Vector4();
        v.color = colour;
        v.uv0 = i < uv.size() ? uv[i] : engine::Vector2();
        vh.AddVert(v);
    }
    for (std::size_t k = 0; k + 2 < used; k += 3) {
        // These numbers refer to the vertices just added, not to the mesh's own, which relies on
        // the helper having been cleared: k = 3 joins 3, 4 and 5.
        const int a = static_cast<int>(k);
        vh.AddTriangle(a, a + 1, a + 2);
    }
}

}  // namespace Quorvale::UI

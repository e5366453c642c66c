#pragma once

#include <memory>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/MaterialGraphic.h"
#include "engine/ui/MeshGraphic.h"

namespace Quorvale::UI {

// An interface graphic fed from a mesh asset: the first `hoi` entries of the mesh's triangle
// list become vertices about the centre of the mesh's bounds, scaled by `lol`, joined three by
// three as a triangle list. Each vertex takes the colour of the first material's "_Color"
// (white without a material); the canvas draws it in that times the graphic's colour.
//
// It is also the canvas renderer of its object: MeshUI hands it the mesh and the materials to
// draw with (SetMesh, SetMaterialCount, SetMaterial, Clear).
class MeshCanvasRender : public engine::Graphic,
                         public engine::MaterialGraphic,
                         public engine::MeshGraphic {
public:
    std::shared_ptr<engine::Mesh> mesh;
    engine::Vector3 Scale{1.0f, 1.0f, 1.0f};
    float lol = 1.0f;  // position scale
    int hoi = 0;       // triangle indices used

    // The graphic's own material, handed to the renderer when created.
    std::shared_ptr<engine::Material> material;

    // A copy of `mesh` with its vertices multiplied component-wise by Scale and its bounds
    // worked out again (none without a mesh); the asset is left as it is.
    std::shared_ptr<engine::Mesh> UpdateScale() const;

    void SetMesh(std::shared_ptr<engine::Mesh> m);
    int materialCount() const { return static_cast<int>(materials_.size()); }
    void SetMaterialCount(int count);
    void SetMaterial(std::shared_ptr<engine::Material> m, int index);
    const std::shared_ptr<engine::Material>& GetMaterial(int index) const;
    // Drops the mesh and the materials.
    void Clear();

    const engine::Material* materialForRendering() const override {
        return materials_.empty() ? nullptr : materials_.front().get();
    }

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Awake() override;
    void OnPopulateMesh(engine::VertexHelper& vh) const override;

private:
    std::vector<std::shared_ptr<engine::Material>> materials_;
};

}  // namespace Quorvale::UI

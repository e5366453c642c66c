#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "game/presentation/widgets/MeshCanvasRender.h"

namespace Quorvale::UI {

// Draws the mesh of its object's MeshFilter inside the interface through the canvas renderer
// of its object (its MeshCanvasRender), with a list of materials. A mesh swapped in the filter
// is picked up in the same frame's late update; while disabled the renderer holds no mesh.
class MeshUI : public engine::Behaviour {
public:
    const std::vector<std::shared_ptr<engine::Material>>& Materials() const { return _materials; }
    // Stores the list and hands it to the renderer at once.
    void SetMaterials(std::vector<std::shared_ptr<engine::Material>> materials);

    // The renderer gets the filter's shared mesh and, at their indices, the materials.
    void UpdateMesh();

    MeshCanvasRender* canvasRenderer() const { return _canvasRenderer.Get(); }

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override {
        _canvasRenderer = map.Remap(_canvasRenderer);
        _meshFilter = map.Remap(_meshFilter);
    }

protected:
    void OnEnable() override { UpdateMesh(); }
    void LateUpdate() override;
    void OnDisable() override;

private:
    // The renderer and the filter of its own object, found on first use.
    void Find();

    std::vector<std::shared_ptr<engine::Material>> _materials;
    engine::Ref<MeshCanvasRender> _canvasRenderer;
    engine::Ref<engine::MeshFilter> _meshFilter;
    std::shared_ptr<engine::Mesh> _currentMesh;
};

}  // namespace Quorvale::UI

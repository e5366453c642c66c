/*
 * Copies the filter's mesh and the material list to the renderer. UpdateMesh does the whole
 * transfer; it runs on enabling, on new materials and from LateUpdate when the filter holds
 * another mesh. OnDisable empties the renderer but keeps _materials, so enabling again hands them
 * over once more.
 */
#include "game/presentation/widgets/MeshUI.h"

#include "engine/core/GameObject.h"
#include "game/presentation/widgets/MeshCanvasRender.h"

namespace Quorvale::UI {

void MeshUI::Find() {
    if (!_canvasRenderer) _canvasRenderer = gameObject()->GetComponent<MeshCanvasRender>();
    if (!_meshFilter) _meshFilter = gameObject()->GetComponent<engine::MeshFilter>();
}

void MeshUI::SetMaterials(std::vector<std::shared_ptr<engine::Material>> materials) {
    _materials = std::move(materials);
    UpdateMesh();
}

void MeshUI::UpdateMesh() {
    Find();
    MeshCanvasRender* renderer = _canvasRenderer.Get();
    if (!renderer) return;
    _currentMesh = _meshFilter ? _meshFilter->sharedMesh() : nullptr;
    renderer->SetMesh(_currentMesh);
    // The slots must exist first, as SetMaterial ignores an index outside the count.
    renderer->SetMaterialCount(static_cast<int>(_materials.size()));
    for (std::size_t i = 0; i < _materials.size(); ++i)
        renderer->SetMaterial(_materials[i], static_cast<int>(i));
}

void MeshUI::LateUpdate() {
    Find();
    const std::shared_ptr<engine::Mesh> shared = _meshFilter ? _meshFilter->sharedMesh() : nullptr;
    // Compares which mesh object it is, so edits inside the same mesh do not trigger an update
    // here.
    if (shared != _currentMesh) UpdateMesh();
}

void MeshUI::OnDisable() {
    if (MeshCanvasRender* renderer = _canvasRenderer.Get()) {
        renderer->SetMesh(nullptr);
        renderer->Clear();
    }
    _currentMesh.reset();
}

}  // namespace Quorvale::UI

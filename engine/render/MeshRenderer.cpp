#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"

namespace engine {

Bounds MeshRenderer::localBounds() const {
    if (const auto* filter = gameObject()->GetComponent<MeshFilter>()) {
        if (filter->sharedMesh()) return filter->sharedMesh()->bounds();
    }
    return Bounds(Vector3::Zero(), Vector3::One());
}

std::shared_ptr<const Mesh> MeshRenderer::DrawnMesh() const {
    const auto* filter = gameObject()->GetComponent<MeshFilter>();
    return filter ? filter->sharedMesh() : nullptr;
}

Bounds SkinnedMeshRenderer::localBounds() const {
    if (hasLocalBounds_) return localBounds_;
    if (mesh_) return mesh_->bounds();
    return Bounds(Vector3::Zero(), Vector3::One());
}

}  // namespace engine

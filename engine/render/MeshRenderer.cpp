#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"

namespace engine {

const MeshFilter* MeshRenderer::Filter() const {
    // A copy of the renderer (an instantiated object) starts with the original's handle.
    const MeshFilter* kept = filter_.Get();
    if (kept && kept->gameObject() == gameObject()) return kept;
    const MeshFilter* found = gameObject()->GetComponent<MeshFilter>();
    // One being destroyed is still found (until the end of its frame) but not kept.
    if (IsAlive(found)) filter_ = found;
    return found;
}

Bounds MeshRenderer::localBounds() const {
    if (const MeshFilter* filter = Filter()) {
        if (filter->sharedMesh()) return filter->sharedMesh()->bounds();
    }
    return Bounds(Vector3::Zero(), Vector3::One());
}

std::shared_ptr<const Mesh> MeshRenderer::DrawnMesh() const {
    const MeshFilter* filter = Filter();
    return filter ? filter->sharedMesh() : nullptr;
}

Bounds SkinnedMeshRenderer::localBounds() const {
    if (hasLocalBounds_) return localBounds_;
    if (mesh_) return mesh_->bounds();
    return Bounds(Vector3::Zero(), Vector3::One());
}

}  // namespace engine

/*
 * Bakes the mesh when it is first needed, registers it with NavMesh on enable, and keeps it
 * through a disable so that enabling again needs no new bake.
 */
#include "engine/nav/NavMeshSurface.h"

#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshData.h"

namespace engine {

void NavMeshSurface::SetSource(NavMeshSource source) {
    source_ = std::move(source);
    // Has to precede the reset, since removal identifies the mesh by data_.
    if (added_) NavMesh::RemoveNavMeshData(data_);
    data_.reset();
    if (added_ && BuildNavMesh()) NavMesh::AddNavMeshData(data_);
    added_ = added_ && data_;
}

bool NavMeshSurface::BuildNavMesh() {
    data_ = NavMeshBuilder::Bake(source_);
    return data_ != nullptr;
}

void NavMeshSurface::OnEnable() {
    if (!data_ && !BuildNavMesh()) return;
    NavMesh::AddNavMeshData(data_);
    added_ = true;
}

void NavMeshSurface::OnDisable() {
    if (added_) NavMesh::RemoveNavMeshData(data_);
    added_ = false;
}

Component* NavMeshSurface::CloneInto(GameObject& target) const {
    return CloneComponent(*this, target);
}

}  // namespace engine

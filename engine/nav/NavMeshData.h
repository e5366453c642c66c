#pragma once

#include <memory>

#include "engine/core/Bounds.h"

namespace engine {

namespace detail {
struct NavMeshDataImpl;
}

// A baked navigation mesh. Queries (NavMesh) and agents use the meshes that have been added
// (NavMesh::AddNavMeshData, or a NavMeshSurface while it is enabled).
class NavMeshData {
public:
    explicit NavMeshData(std::unique_ptr<detail::NavMeshDataImpl> impl);
    ~NavMeshData();
    NavMeshData(const NavMeshData&) = delete;
    NavMeshData& operator=(const NavMeshData&) = delete;

    Bounds sourceBounds() const;
    float agentRadius() const;
    int polygonCount() const;

    detail::NavMeshDataImpl& impl() const { return *impl_; }

private:
    std::unique_ptr<detail::NavMeshDataImpl> impl_;
};

}  // namespace engine

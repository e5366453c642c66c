#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/nav/NavMeshBuilder.h"

namespace engine {

class NavMeshData;

// Holds a scene's navigation mesh: the scene builder sets the sailable area, the mesh is
// baked when the surface is first enabled and is in use while it stays enabled.
class NavMeshSurface : public Behaviour {
public:
    const NavMeshSource& source() const { return source_; }
    // A new source drops the baked mesh; it is baked again when next needed.
    void SetSource(NavMeshSource source);
    // Bakes now (also used by OnEnable); false when the source gives no mesh.
    bool BuildNavMesh();
    const std::shared_ptr<NavMeshData>& navMeshData() const { return data_; }

    Component* CloneInto(GameObject& target) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    NavMeshSource source_;
    std::shared_ptr<NavMeshData> data_;
    bool added_ = false;
};

}  // namespace engine

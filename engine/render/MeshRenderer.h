#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

// Draws the mesh of the MeshFilter on its object (a unit cube's bounds when there is none).
class MeshRenderer : public Renderer {
public:
    Component* CloneInto(GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    Bounds localBounds() const override;
    std::shared_ptr<const Mesh> DrawnMesh() const override;

private:
    // The object's first MeshFilter. Found once and kept while it lives on this object:
    // components are only ever added after it, so it stays the first while it is there.
    const MeshFilter* Filter() const;
    mutable Ref<const MeshFilter> filter_;
};

// A mesh bent by bones; here its own mesh and local bounds are what count.
class SkinnedMeshRenderer : public Renderer {
public:
    Component* CloneInto(GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }
    // The bounds used for culling; the mesh's bounds until set.
    Bounds localBounds() const override;
    std::shared_ptr<const Mesh> DrawnMesh() const override { return mesh_; }
    void SetLocalBounds(const Bounds& b) {
        localBounds_ = b;
        hasLocalBounds_ = true;
    }
    bool updateWhenOffscreen() const { return updateWhenOffscreen_; }
    void SetUpdateWhenOffscreen(bool v) { updateWhenOffscreen_ = v; }

private:
    std::shared_ptr<Mesh> mesh_;
    Bounds localBounds_;
    bool hasLocalBounds_ = false;
    bool updateWhenOffscreen_ = false;
};

}  // namespace engine

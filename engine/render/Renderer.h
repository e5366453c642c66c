#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Component.h"
#include "engine/core/EnabledList.h"
#include "engine/core/Vector4.h"
#include "engine/render/Material.h"
#include "engine/render/RenderBackend.h"

namespace engine {

class Camera;
class Mesh;
class Transform;

// Base of everything drawn in the world. Visibility is worked out in the render phase: a
// renderer is visible while its world bounds meet an enabled camera's view and its layer is
// in that camera's culling mask. When that changes, the behaviours of its object get
// OnBecameVisible / OnBecameInvisible (disabling a visible renderer counts as leaving view).
class Renderer : public Component {
public:
    Renderer();
    // A copy shares the materials (its own copies are made on its first material() call) and
    // starts out of view.
    Renderer(const Renderer& other);
    ~Renderer() override;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isVisible() const { return visible_; }

    // World-space bounds: the local bounds through the transform, kept until either changes.
    virtual Bounds bounds() const;
    // Bounds in the object's own space (the kinds override it).
    virtual Bounds localBounds() const { return Bounds(); }

    // The renderer's own copy of its first material, made (and put in place) on first access.
    std::shared_ptr<Material> material();
    void SetMaterial(std::shared_ptr<Material> m);
    const std::shared_ptr<Material>& sharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> m);
    // Own copies of every material.
    std::vector<std::shared_ptr<Material>> materials();
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return shared_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> m);

    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // The baked light map used (-1 = none) and its scale (x, y) and offset (z, w).
    int lightmapIndex = -1;
    Vector4 lightmapScaleOffset{1.0f, 1.0f, 0.0f, 0.0f};

    // Called by the render phase: draws the renderer for `camera`.
    virtual void Draw(RenderBackend& backend, const Camera& camera) const;
    // The mesh the window backend draws for this renderer (none: the top of its bounds).
    virtual std::shared_ptr<const Mesh> DrawnMesh() const { return nullptr; }
    // The tag of the nearest tagged object from this one up to the root ("Untagged": none).
    const std::string& OwnerTag() const { return OwnerTagOf(transform()); }
    // The same from any transform up.
    static const std::string& OwnerTagOf(const Transform* from);

    // Called by the render phase before visibility (trails record their points here).
    virtual void PreRender() {}

    // ---- render phase ----
    // Draws for `camera`, its call carrying the world bounds the phase found it visible by
    // instead of working them out again.
    void DrawSeen(RenderBackend& backend, const Camera& camera, const Bounds& bounds) const;
    EnabledSlot registryIndex_;  // place in the enabled list
    static const std::vector<Renderer*>& All();
    bool seenThisFrame = false;
    void SetVisible(bool visible);

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool IsEnabledSelf() const override { return enabled_; }
    // The draw call with this renderer's name, bounds and sorting order filled in. It is the
    // renderer's own call, made afresh in the same place each time (its buffers keep their
    // room from draw to draw): good until the next MakeCall.
    DrawCall& MakeCall(const Camera& camera) const;

private:
    // The world bounds last worked out and what from: the transform, its pose count and the
    // local bounds (compared exactly).
    struct KeptBounds {
        const Transform* transform = nullptr;
        std::uint32_t pose = 0;
        Bounds local;
        Bounds world;
        bool valid = false;
    };
    mutable KeptBounds kept_;
    mutable PaletteMemo color_;
    mutable DrawCall call_;
    mutable const Bounds* seenBounds_ = nullptr;  // while DrawSeen draws
    std::vector<std::shared_ptr<Material>> shared_;
    std::vector<bool> own_;  // which materials are this renderer's own copies
    int sortingOrder_ = 0;
    bool enabled_ = true;
    bool visible_ = false;
};

}  // namespace engine

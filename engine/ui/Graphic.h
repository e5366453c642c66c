#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Color.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Canvas;
class CanvasGroup;
class Image;
class MaterialGraphic;
class Text;
class VertexHelper;

// Base of everything drawn on a canvas: a colour, whether it catches pointer rays, and the
// colour a selectable's transition tints it with. The draw colour is colour × tint × the
// alpha of its canvas groups.
class Graphic : public UIBehaviour {
public:
    Graphic();

    Color color() const { return color_; }
    virtual void SetColor(Color c);
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool v);

    // The canvas that draws it (nearest in its parents).
    Canvas* canvas() const;
    // The tint set by CrossFadeColor (white when none).
    Color tintColor() const { return tint_; }
    // Sets the tint (the transition to it is immediate here).
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    // colour × tint × canvas-group alpha.
    Color drawColor() const;

    // What else it is, looked up once (a type never changes): the draw pass and the hit test's
    // walk ask it of every graphic they place.
    struct Kinds {
        const Text* text = nullptr;
        const Image* image = nullptr;
        const MaterialGraphic* material = nullptr;  // drawn with a material of its own
        bool mesh = false;                          // drawn as its own triangles (MeshGraphic)
    };
    const Kinds& kinds() const;

    // True when the screen point lies in its rectangle.
    bool Raycast(Vector2 screenPoint) const;
    // The same with its rectangle's placement already worked out (hit-test passes).
    virtual bool Raycast(Vector2 screenPoint, const Matrix4x4& localToWorld,
                         const Rect& localRect) const;

    // Draw order within its canvas, given by the last hit test or draw pass (-1 before).
    int depth() const { return depth_; }
    void SetDepth(int d) { depth_ = d; }

    // Layout sizes changed: the layout around it rebuilds before the next render.
    virtual void SetLayoutDirty();
    // Its look changed (counted, for renderers that cache).
    virtual void SetVerticesDirty() { ++version_; }
    void SetAllDirty() {
        SetLayoutDirty();
        SetVerticesDirty();
    }
    int version() const { return version_; }

    // The graphic's geometry in its local space, as the drawing backend takes it: the
    // graphic's own (OnPopulateMesh), then rewritten by every active mesh effect on its object
    // (BaseMeshEffect: Shadow, Outline), in component order.
    void GenerateMesh(VertexHelper& vh) const;

    void OnRectTransformDimensionsChange() override { SetVerticesDirty(); }
    // A canvas group came in above it (or on its own object): the kept group alpha is worked
    // out again at the next read.
    void OnCanvasGroupChanged() { groupAlphaKept_ = false; }

protected:
    // Fills `vh` with the graphic's geometry. The default is its rectangle as one quad in its
    // colour, texture coordinates (0, 0) to (1, 1). Graphics with custom geometry override it.
    virtual void OnPopulateMesh(VertexHelper& vh) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override;

    Color color_ = Color::White();

private:
    bool raycastTarget_ = true;
    Color tint_ = Color::White();
    int depth_ = -1;
    int version_ = 0;
    // The combined alpha of its canvas groups as last worked out, with the groups that gave it
    // and their change counts then. It holds while those groups live with the same counts and
    // its parents did not change (reparenting anywhere above tells it, as does a group coming
    // in above it); an inactive or disabled graphic hears none of that and works it out at
    // every read.
    struct GroupSeen {
        Ref<CanvasGroup> group;
        std::uint32_t changes = 0;
    };
    static constexpr std::size_t kGroupsKept = 3;
    float GroupAlpha() const;
    mutable float groupAlpha_ = 1.0f;
    mutable bool groupAlphaKept_ = false;
    mutable std::uint8_t groupsSeen_ = 0;
    mutable std::array<GroupSeen, kGroupsKept> groupSeen_{};
    // The graphic its kinds were looked up for: a copy holds the original's until it looks up
    // its own.
    mutable Kinds kinds_;
    mutable const Graphic* kindsOf_ = nullptr;
};

}  // namespace engine

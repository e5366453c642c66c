/*
 * Base behaviour of drawable interface elements: it registers them while enabled, marks vertices
 * or layout dirty when something changes, and supplies a default rectangle mesh and hit test. The
 * draw colour combines the own colour, a tint and the alpha of the canvas groups that apply, with
 * that alpha cached against the groups' change counters. Enabling, disabling and reparenting drop
 * the cache, because the set of groups may then differ.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/MaterialGraphic.h"
#include "engine/ui/MeshGraphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VertexHelper.h"
#include "engine/ui/detail/UiRegistry.h"

namespace engine {

Graphic::Graphic() = default;

void Graphic::OnEnable() {
    groupAlphaKept_ = false;
    detail::UiRegistry::Add(this);
    SetAllDirty();
}

void Graphic::OnDisable() {
    groupAlphaKept_ = false;
    detail::UiRegistry::Remove(this);
    SetLayoutDirty();
}

void Graphic::SetRaycastTarget(bool v) {
    if (v == raycastTarget_) return;
    raycastTarget_ = v;
    detail::UiRegistry::ChangedAt(transform());
}

void Graphic::OnTransformParentChanged() {
    // It may now sit in another canvas, under other clipping areas, in another draw order.
    groupAlphaKept_ = false;
    detail::UiRegistry::Moved(this);
    SetAllDirty();
}

void Graphic::SetColor(Color c) {
    if (c == color_) return;
    color_ = c;
    SetVerticesDirty();
}

Canvas* Graphic::canvas() const {
    return gameObject() ? gameObject()->GetComponentInParent<Canvas>() : nullptr;
}

void Graphic::CrossFadeColor(Color target, float, bool, bool useAlpha) {
    // The duration is ignored, so the tint takes effect at once. Without useAlpha the present tint
    // alpha is kept.
    tint_ = useAlpha ? target : Color(target.r, target.g, target.b, tint_.a);
    SetVerticesDirty();
}

void Graphic::CrossFadeAlpha(float alpha, float, bool) {
    tint_.a = alpha;
    SetVerticesDirty();
}

Color Graphic::drawColor() const {
    Color c = color_ * tint_;
    c.a *= GroupAlpha();
    return c;
}

// Multiplies the alphas of the applying groups, so 0.5 and 0.8 give 0.4. The product is reused
// while the groups it came from still exist with unchanged counters, and is not cached while the
// graphic is inactive.
float Graphic::GroupAlpha() const {
    const bool live = isActiveAndEnabled();
    if (live && groupAlphaKept_) {
        bool holds = true;
        for (std::size_t i = 0; i < groupsSeen_ && holds; ++i) {
            // A destroyed group yields null here and forces a new calculation.
            const CanvasGroup* g = groupSeen_[i].group.Get();
            holds = g && g->changes() == groupSeen_[i].changes;
        }
        if (holds) return groupAlpha_;
    }
    float alpha = 1.0f;
    std::size_t seen = 0;
    bool fits = true;
    CanvasGroup::ForEachApplying(gameObject(), [&](CanvasGroup& g) {
        alpha *= g.alpha();
        if (seen == kGroupsKept) {
            fits = false;
        } else {
            groupSeen_[seen++] = {&g, g.changes()};
        }
        return true;
    });
    groupAlpha_ = alpha;
    groupsSeen_ = static_cast<std::uint8_t>(seen);
    // More groups than it keeps: worked out at every read.
    groupAlphaKept_ = live && fits;
    return alpha;
}

const Graphic::Kinds& Graphic::kinds() const {
    // The casts run once per object. Comparing with this, not a flag, makes a copied graphic work
    // out its own kinds. Calling this from a base constructor would store nulls, as the derived
    // part does not exist yet.
    if (kindsOf_ != this) {
        kinds_.text = dynamic_cast<const Text*>(this);
        kinds_.image = dynamic_cast<const Image*>(this);
        kinds_.material = dynamic_cast<const MaterialGraphic*>(this);
        kinds_.mesh = dynamic_cast<const MeshGraphic*>(this) != nullptr;
        kindsOf_ = this;
    }
    return kinds_;
}

bool Graphic::Raycast(Vector2 screenPoint) const {
    const RectTransform* rt = rectTransform();
    return rt && Raycast(screenPoint, rt->localToWorldMatrix(), rt->rect());
}

bool Graphic::Raycast(Vector2 screenPoint, const Matrix4x4& localToWorld,
                      const Rect& localRect) const {
    return RectTransform::Contains(localToWorld, localRect, screenPoint);
}

void Graphic::OnPopulateMesh(VertexHelper& vh) const {
    vh.Clear();
    const RectTransform* rt = rectTransform();
    if (!rt) return;
    const Rect r = rt->rect();
    // The vertices carry the plain colour; tint and group alpha are applied in drawColor.
    const Color32 c = color_;
    vh.AddVert({r.xMin(), r.yMin(), 0.0f}, c, {0.0f, 0.0f});
    vh.AddVert({r.xMin(), r.yMax(), 0.0f}, c, {0.0f, 1.0f});
    vh.AddVert({r.xMax(), r.yMax(), 0.0f}, c, {1.0f, 1.0f});
    vh.AddVert({r.xMax(), r.yMin(), 0.0f}, c, {1.0f, 0.0f});
    // Corners run from bottom left through top left, top right and bottom right; the two triangles
    // share the diagonal from 0 to 2.
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 0);
}

void Graphic::GenerateMesh(VertexHelper& vh) const {
    vh.Clear();
    OnPopulateMesh(vh);
    if (!gameObject()) return;
    // Effects run in component order, each changing the mesh the one before it left, so reordering
    // them can alter the result.
    for (BaseMeshEffect* effect : gameObject()->GetComponents<BaseMeshEffect>()) {
        if (effect->IsActive()) effect->ModifyMesh(vh);
    }
}

void Graphic::SetLayoutDirty() {
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

}  // namespace engine

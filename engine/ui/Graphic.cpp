#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VertexHelper.h"
#include "engine/ui/detail/UiRegistry.h"

namespace engine {

Graphic::Graphic() = default;

void Graphic::OnEnable() {
    detail::UiRegistry::Add(this);
    SetAllDirty();
}

void Graphic::OnDisable() {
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
    tint_ = useAlpha ? target : Color(target.r, target.g, target.b, tint_.a);
    SetVerticesDirty();
}

void Graphic::CrossFadeAlpha(float alpha, float, bool) {
    tint_.a = alpha;
    SetVerticesDirty();
}

Color Graphic::drawColor() const {
    Color c = color_ * tint_;
    const bool onRect = gameObject() && transform()->isRect();
    const std::uint64_t hierarchy =
        onRect ? Transform::rectHierarchyVersion() : Transform::hierarchyVersion();
    if (groupAlphaVersion_ != CanvasGroup::version() || groupAlphaHierarchy_ != hierarchy ||
        groupAlphaOnRect_ != onRect) {
        groupAlpha_ = CanvasGroup::CombinedAlpha(gameObject());
        groupAlphaVersion_ = CanvasGroup::version();
        groupAlphaHierarchy_ = hierarchy;
        groupAlphaOnRect_ = onRect;
    }
    c.a *= groupAlpha_;
    return c;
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
    const Color32 c = color_;
    vh.AddVert({r.xMin(), r.yMin(), 0.0f}, c, {0.0f, 0.0f});
    vh.AddVert({r.xMin(), r.yMax(), 0.0f}, c, {0.0f, 1.0f});
    vh.AddVert({r.xMax(), r.yMax(), 0.0f}, c, {1.0f, 1.0f});
    vh.AddVert({r.xMax(), r.yMin(), 0.0f}, c, {1.0f, 0.0f});
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 0);
}

void Graphic::GenerateMesh(VertexHelper& vh) const {
    vh.Clear();
    OnPopulateMesh(vh);
    if (!gameObject()) return;
    for (BaseMeshEffect* effect : gameObject()->GetComponents<BaseMeshEffect>()) {
        if (effect->IsActive()) effect->ModifyMesh(vh);
    }
}

void Graphic::SetLayoutDirty() {
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

}  // namespace engine

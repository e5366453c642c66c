/*
 * Registers canvases while they are enabled, fits root canvases outside world space to the screen,
 * and works out which canvas each one scales and sorts with. Enabling a canvas, setting its mode
 * or giving it a new scale refits the rectangle. The root and sorting canvases are not stored but
 * found by walking up the parents on each query.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLoop.h"
#include "engine/ui/detail/UiRegistry.h"

namespace engine {

void Canvas::Awake() {
    // UpdateRootRect gives up without a RectTransform, so one is added before the first OnEnable.
    if (!RectTransform::Of(transform())) gameObject()->AddComponent<RectTransform>();
    UiLoop::Install();
}

void Canvas::OnEnable() {
    detail::UiRegistry::Add(this);
    UpdateRootRect();
}

void Canvas::OnDisable() {
    detail::UiRegistry::Remove(this);
}

void Canvas::SetRenderMode(RenderMode mode) {
    if (mode != renderMode_) detail::UiRegistry::Changed();
    renderMode_ = mode;
    // A switch to world space returns early in there, leaving the last screen rectangle in place.
    UpdateRootRect();
}

void Canvas::SetOverrideSorting(bool value) {
    if (value == overrideSorting_) return;
    overrideSorting_ = value;
    // Which canvas draws (and hit-tests) its graphics changes.
    detail::UiRegistry::Changed();
}

float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    return root == this ? scaleFactor_ : root->scaleFactor();
}

void Canvas::SetScaleFactor(float f) {
    // Zero and negative factors are refused because UpdateRootRect divides by the factor.
    if (f <= 0.0f || f == scaleFactor_) return;
    scaleFactor_ = f;
    UpdateRootRect();
}

bool Canvas::isRootCanvas() const {
    const Transform* p = transform() ? transform()->parent() : nullptr;
    return !p || !p->gameObject()->GetComponentInParent<Canvas>();
}

Canvas* Canvas::rootCanvas() const {
    const Canvas* root = this;
    // Climbs to the very top instead of stopping at the first hit, so the outermost enabled canvas
    // wins; with none above, the result is this canvas.
    for (const Transform* t = transform()->parent(); t; t = t->parent()) {
        for (Canvas* c : t->gameObject()->GetComponents<Canvas>()) {
            if (c->enabled()) root = c;
        }
    }
    return const_cast<Canvas*>(root);
}

const Canvas* Canvas::sortingCanvas() const {
    if (overrideSorting_ || isRootCanvas()) return this;
    const Transform* p = transform()->parent();
    const Canvas* above = p ? p->gameObject()->GetComponentInParent<Canvas>() : nullptr;
    return above ? above->sortingCanvas() : this;
}

int Canvas::renderOrderKey() const {
    return sortingCanvas()->sortingOrder_;
}

// Size and scale cancel out to screen pixels: a 1920x1080 screen at factor 2 gives a 960x540
// rectangle scaled by 2, with its centre pivot at (960, 540).
void Canvas::UpdateRootRect() {
    if (!isRootCanvas() || renderMode_ == RenderMode::WorldSpace) return;
    auto* rt = RectTransform::Of(transform());
    if (!rt) return;
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    const float s = scaleFactor_;
    rt->SetAnchorMin({0.0f, 0.0f});
    rt->SetAnchorMax({0.0f, 0.0f});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta({w / s, h / s});
    if (rt->localScale() != Vector3(s, s, s)) rt->SetLocalScale({s, s, s});
    const Quaternion q = rt->localRotation();
    if (q.x != 0.0f || q.y != 0.0f || q.z != 0.0f || q.w != 1.0f) {
        rt->SetLocalRotation(Quaternion::Identity());
    }
    rt->SetAnchoredPosition3D({w * 0.5f, h * 0.5f, 0.0f});
}

std::vector<Canvas*> Canvas::SortingCanvasesTopFirst() {
    std::vector<Canvas*> all = detail::UiRegistry::Canvases();
    std::erase_if(all, [](const Canvas* c) { return c->sortingCanvas() != c; });
    // Later-made canvases draw over earlier ones with the same order.
    std::sort(all.begin(), all.end(), [](const Canvas* a, const Canvas* b) {
        return a->GetInstanceID() > b->GetInstanceID();
    });
    auto overlay = [](const Canvas* c) {
        return c->rootCanvas()->renderMode() == RenderMode::ScreenSpaceOverlay ? 1 : 0;
    };
    // Has to be stable, so ties keep the order of the sort above: ids 5 and 9 with order 0 and id
    // 2 with order 3, all overlay, come out as 2, 9, 5.
    std::stable_sort(all.begin(), all.end(), [&](const Canvas* a, const Canvas* b) {
        if (overlay(a) != overlay(b)) return overlay(a) > overlay(b);
        return a->sortingOrder() > b->sortingOrder();
    });
    return all;
}

void Canvas::ForceUpdateCanvases() {
    UiLoop::UpdateCanvases();
}

}  // namespace engine

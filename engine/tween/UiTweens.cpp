/*
 * Builds tweens for interface components by wrapping a getter and a setter in lambdas and handing
 * them to BoundTo, directly or through AlphaOf. The getter runs when the tween starts, after its
 * delay. BoundTo turns a null component away before either lambda can run, so the lambdas
 * dereference their pointer unchecked.
 */
#include "engine/tween/UiTweens.h"

#include "engine/tween/detail/BoundTween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::tween {

using detail::BoundTo;

// For a speed-based tween `duration` is units per second: going from (0, 0) to (30, 40) at 100
// covers a distance of 50 and takes 0.5 seconds.
Tween AnchorPos(RectTransform* r, Vector2 end, float duration) {
    return BoundTo<Vector2>(
        r, "rect transform", [r] { return r->anchoredPosition(); },
        [r](Vector2 v) { r->SetAnchoredPosition(v); }, end, duration);
}

Tween AnchorPosX(RectTransform* r, float end, float duration) {
    return BoundTo<float>(
        r, "rect transform", [r] { return r->anchoredPosition().x; },
        [r](float v) {
            // Reads y afresh on each step, so a tween moving y at the same time keeps its
            // progress.
            r->SetAnchoredPosition({v, r->anchoredPosition().y});
        },
        end, duration);
}

Tween AnchorPosY(RectTransform* r, float end, float duration) {
    return BoundTo<float>(
        r, "rect transform", [r] { return r->anchoredPosition().y; },
        [r](float v) {
            r->SetAnchoredPosition({r->anchoredPosition().x, v});
        },
        end, duration);
}

Tween AnchorPos3D(RectTransform* r, const Vector3& end, float duration) {
    return BoundTo<Vector3>(
        r, "rect transform", [r] { return r->anchoredPosition3D(); },
        [r](Vector3 v) { r->SetAnchoredPosition3D(v); }, end, duration);
}

Tween SizeDelta(RectTransform* r, Vector2 end, float duration) {
    return BoundTo<Vector2>(
        r, "rect transform", [r] { return r->sizeDelta(); }, [r](Vector2 v) { r->SetSizeDelta(v); },
        end, duration);
}

Tween ColorTo(Graphic* g, const engine::Color& end, float duration) {
    return BoundTo<engine::Color>(
        g, "graphic", [g] { return g->color(); }, [g](engine::Color c) { g->SetColor(c); }, end,
        duration);
}

Tween Fade(Graphic* g, float endAlpha, float duration) {
    return detail::AlphaOf(g, g, "graphic", endAlpha, duration);
}

Tween FillAmount(Image* image, float end, float duration) {
    return BoundTo<float>(
        image, "image", [image] { return image->fillAmount(); },
        [image](float v) { image->SetFillAmount(v); }, end, duration);
}

// SetAlpha clamps to 0..1, so an overshooting ease is cut off: 0 to 1 at eased 1.1 shows 1.
Tween Fade(CanvasGroup* group, float endAlpha, float duration) {
    return BoundTo<float>(
        group, "canvas group", [group] { return group->alpha(); },
        [group](float a) { group->SetAlpha(a); }, endAlpha, duration);
}

}  // namespace engine::tween

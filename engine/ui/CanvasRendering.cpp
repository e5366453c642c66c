#include "engine/ui/CanvasRendering.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/RenderBackend.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/detail/CollectGraphics.h"
#include "engine/ui/detail/HitCache.h"
#include "engine/ui/detail/UiRegistry.h"

namespace engine {

namespace {

using detail::Clip;
using detail::Placed;

// The screen rectangle that holds the placed local rectangle (the hit test's bounds).
Rect ScreenRect(const Matrix4x4& localToWorld, const Rect& local) {
    const detail::Bounds b = detail::DrawnBounds(localToWorld, local);
    return Rect::MinMaxRect(b.xMin, b.yMin, b.xMax, b.yMax);
}

Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

// The screen area left by every clip from `clip` outwards, or false when none applies.
bool ClipRect(const std::vector<Clip>& clips, int clip, Rect& out) {
    if (clip < 0) return false;
    out = ScreenRect(clips[static_cast<std::size_t>(clip)].localToWorld,
                     clips[static_cast<std::size_t>(clip)].rect);
    for (clip = clips[static_cast<std::size_t>(clip)].parent; clip >= 0;
         clip = clips[static_cast<std::size_t>(clip)].parent) {
        const Clip& c = clips[static_cast<std::size_t>(clip)];
        out = Intersect(out, ScreenRect(c.localToWorld, c.rect));
    }
    return true;
}

void DrawTextGraphic(const Text& text, const Placed& placed, DrawCall& call, bool clipped,
                     const Rect& clip, RenderBackend& backend) {
    const TextGeneration& gen = text.generation();
    const Vector3 xAxis = placed.localToWorld.MultiplyVector({1.0f, 0.0f, 0.0f});
    const float scale = xAxis.Magnitude();
    const float alpha = text.color().a > 0.0f ? call.color.a / text.color().a : 1.0f;
    call.kind = DrawCall::Kind::Text;
    call.text = text.text();
    for (const GlyphPlacement& g : gen.glyphs) {
        if (!g.visible) continue;
        const Vector3 at = placed.localToWorld.MultiplyPoint3x4(
            {placed.rect.xMin() + g.position.x, placed.rect.yMax() - g.position.y, 0.0f});
        if (clipped &&
            !clip.Contains({at.x + 0.5f * g.advance * scale, at.y - 0.5f * g.fontSize * scale}))
            continue;
        TextGlyph out;
        out.codePoint = g.codePoint;
        out.x = at.x;
        out.top = at.y;
        out.size = std::max(1, static_cast<int>(static_cast<float>(g.fontSize) * scale + 0.5f));
        out.bold = g.bold;
        out.color = g.color;
        out.color.a *= alpha;
        call.glyphs.push_back(out);
    }
    if (!call.glyphs.empty()) backend.DrawText(call);
}

// A graphic whose object's enabled mask does not show its own graphic (the enabled clipping
// areas are kept by object, so no component search).
bool HiddenByMask(const Graphic& g) {
    const auto* areas = detail::UiRegistry::ClippersOf(g.gameObject());
    if (!areas) return false;
    for (const ClippingArea* area : *areas) {
        if (const auto* mask = dynamic_cast<const Mask*>(area)) return !mask->showMaskGraphic();
    }
    return false;
}

void DrawCanvas(Canvas& canvas, RenderBackend& backend) {
    const Transform* t = canvas.transform();
    const auto* rt = dynamic_cast<const RectTransform*>(t);
    if (!rt) return;
    rt->ForceUpdateRectTransforms();
    // The placements the hit test keeps for this canvas (worked out again when anything they
    // depend on changed), checked for reordered children, which change the draw order.
    detail::CanvasHits* kept = &detail::CanvasHits::Of(canvas, *rt, true);
    if (!kept->AllOrdersHold()) {
        kept->Invalidate();
        kept = &detail::CanvasHits::Of(canvas, *rt, true);
    }
    const std::vector<Placed>& graphics = kept->graphics();
    const std::vector<Clip>& clips = kept->clips();
    for (const Placed& placed : graphics) {
        const Graphic* g = placed.graphic;
        if (!g->isActiveAndEnabled()) continue;
        if (HiddenByMask(*g)) continue;
        DrawCall call;
        call.name = g->gameObject()->name();
        call.color = g->drawColor();
        call.order = canvas.sortingOrder();
        if (call.color.a <= 0.0f) continue;
        Rect clip;
        const bool clipped = ClipRect(clips, placed.clip, clip);
        call.rect = ScreenRect(placed.localToWorld, placed.rect);
        if (clipped) call.rect = Intersect(call.rect, clip);
        if (const auto* text = dynamic_cast<const Text*>(g)) {
            DrawTextGraphic(*text, placed, call, clipped, clip, backend);
            continue;
        }
        if (call.rect.width <= 0.0f || call.rect.height <= 0.0f) continue;
        call.kind = DrawCall::Kind::Rect;
        if (const auto* image = dynamic_cast<const Image*>(g)) {
            if (image->sprite()) call.text = image->sprite()->name;
        }
        backend.DrawRect(call);
    }
}

}  // namespace

void CanvasRendering::Draw(RenderBackend& backend) {
    std::vector<Canvas*> canvases = Canvas::SortingCanvasesTopFirst();
    std::reverse(canvases.begin(), canvases.end());
    for (Canvas* canvas : canvases) {
        if (canvas->rootCanvas()->renderMode() == RenderMode::WorldSpace) continue;
        DrawCanvas(*canvas, backend);
    }
}

}  // namespace engine

#include "engine/ui/CanvasRendering.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Palette.h"
#include "engine/render/Pictures.h"
#include "engine/render/RenderBackend.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/MaterialGraphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VertexHelper.h"
#include "engine/ui/detail/CollectGraphics.h"
#include "engine/ui/detail/HitCache.h"

namespace engine {

namespace {

using detail::Clip;
using detail::Placed;

Rect ScreenRect(const detail::Bounds& b) {
    return Rect::MinMaxRect(b.xMin, b.yMin, b.xMax, b.yMax);
}

// The screen rectangle that holds the placed local rectangle (the hit test's bounds).
Rect ScreenRect(const Matrix4x4& localToWorld, const Rect& local) {
    return ScreenRect(detail::DrawnBounds(localToWorld, local));
}

Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

// The screen area left by every clip from `clip` outwards, or false when none applies.
bool ClipRect(const std::vector<Clip>& clips, int clip, Rect& out) {
    if (clip < 0) return false;
    out = ScreenRect(clips[static_cast<std::size_t>(clip)].bounds);
    for (clip = clips[static_cast<std::size_t>(clip)].parent; clip >= 0;
         clip = clips[static_cast<std::size_t>(clip)].parent) {
        out = Intersect(out, ScreenRect(clips[static_cast<std::size_t>(clip)].bounds));
    }
    return true;
}

bool IsDefaultTextColor(const Color& c) {
    const Color d(50.0f / 255.0f, 50.0f / 255.0f, 50.0f / 255.0f, 1.0f);  // a new Text's
    return std::abs(c.r - d.r) < 0.01f && std::abs(c.g - d.g) < 0.01f &&
           std::abs(c.b - d.b) < 0.01f;
}

// Matrix4x4::MultiplyPoint3x4 of (x, y, 0), in x and y, worked out in place with the same sums
// in the same order (so the same values): the glyph loop places every character.
Vector2 PlacePoint(const Matrix4x4& m, float x, float y) {
    const float* e = m.m;
    return {e[0] * x + e[4] * y + e[8] * 0.0f + e[12], e[1] * x + e[5] * y + e[9] * 0.0f + e[13]};
}

void DrawTextGraphic(const Text& text, const Placed& placed, DrawCall& call, bool clipped,
                     const Rect& clip, bool palette, RenderBackend& backend) {
    const TextGeneration& gen = text.generation(placed.rect.size());
    const Vector3 xAxis = placed.localToWorld.MultiplyVector({1.0f, 0.0f, 0.0f});
    const float scale = xAxis.Magnitude();
    // The line's turn on the screen; an upright text stays exactly upright.
    const float rotation =
        xAxis.y == 0.0f && xAxis.x >= 0.0f ? 0.0f : std::atan2(xAxis.y, xAxis.x) * Mathf::Rad2Deg;
    const float alpha = text.color().a > 0.0f ? call.color.a / text.color().a : 1.0f;
    // A text with a palette entry of its own name is drawn in that colour; one left in the
    // default text colour takes the palette's "Text" colour.
    const PaletteEntry* entry = palette ? Palette::Find(call.name) : nullptr;
    if (!entry && palette && IsDefaultTextColor(text.color())) entry = Palette::Find("Text");
    const bool recolour = entry != nullptr;
    if (entry) call.color = entry->color;
    call.kind = DrawCall::Kind::Text;
    call.text = text.text();
    for (const GlyphPlacement& g : gen.glyphs) {
        if (!g.visible) continue;
        const Vector2 at = PlacePoint(placed.localToWorld, placed.rect.xMin() + g.position.x,
                                      placed.rect.yMax() - g.position.y);
        if (clipped &&
            !clip.Contains({at.x + 0.5f * g.advance * scale, at.y - 0.5f * g.fontSize * scale}))
            continue;
        TextGlyph out;
        out.codePoint = g.codePoint;
        out.x = at.x;
        out.top = at.y;
        out.size = std::max(1, static_cast<int>(static_cast<float>(g.fontSize) * scale + 0.5f));
        out.bold = g.bold;
        out.rotation = rotation;
        out.color = g.color;
        out.color.a *= alpha;
        if (recolour) {
            out.color.r = call.color.r;
            out.color.g = call.color.g;
            out.color.b = call.color.b;
        }
        call.glyphs.push_back(out);
    }
    if (!call.glyphs.empty()) backend.DrawText(call);
}

// The colour and shape an image is drawn in: an untinted image goes by its sprite's palette
// entry (or its object's, without a sprite); a tinted one without a sprite keeps its tint. A
// filled image's colour runs from the entry's empty colour to its full one. Returns the entry.
const PaletteEntry* ImageLook(const Image* image, bool palette, DrawCall& call) {
    if (!palette) return nullptr;
    const bool sprite = image && image->sprite();
    const Color c = call.color;
    const bool white = c.r >= 0.99f && c.g >= 0.99f && c.b >= 0.99f;
    const PaletteEntry* entry = nullptr;
    if (sprite) {
        call.color = Palette::Resolve(call.text, {}, {}, c, &call.shape);
        entry = Palette::Find(call.text);
    } else if ((entry = Palette::Find(call.name))) {
        call.shape = entry->shape;
        if (white) call.color = entry->color * c;
    }
    if (entry && image && image->type() == Image::Type::Filled && entry->empty.a > 0.0f &&
        (white || sprite)) {
        call.color = Color::Lerp(entry->empty, entry->color, image->fillAmount()) * c;
    }
    return entry;
}

// World space to the screen near a world-space canvas: its place projected by the main
// camera, its size scaled by the camera's distance, facing the viewer. False when the camera
// does not see it.
bool WorldCanvasToScreen(const Transform& canvas, Matrix4x4& out) {
    const Camera* cam = Camera::main();
    if (!cam) return false;
    const Vector3 at = canvas.position();
    const Vector3 screen = cam->WorldToScreenPoint(at);
    if (screen.z <= 0.0f) return false;
    const Vector3 side = cam->WorldToScreenPoint(at + cam->transform()->right() * 1.0f) - screen;
    const float pixelsPerUnit = Vector3(side.x, side.y, 0.0f).Magnitude();
    if (pixelsPerUnit <= 0.0f) return false;
    const Vector3 scale = canvas.lossyScale();
    out = Matrix4x4::Translate({screen.x, screen.y, 0.0f}) *
          Matrix4x4::Scale({pixelsPerUnit * scale.x, pixelsPerUnit * scale.y, 1.0f}) *
          canvas.localToWorldMatrix().Inverse();
    return true;
}

// A graphic whose object's enabled mask does not show its own graphic (the enabled clipping
// areas of its object are kept with its placement, so no component search).
bool HiddenByMask(const Placed& placed) {
    if (!placed.clippers) return false;
    for (const ClippingArea* area : *placed.clippers) {
        if (const auto* mask = dynamic_cast<const Mask*>(area)) return !mask->showMaskGraphic();
    }
    return false;
}

// A wave screen: crests in the material's wave colour and strength over its background,
// which the graphic's own alpha (and its groups') fades.
void WaveLook(const Material& material, DrawCall& call) {
    const Vector4 wave = material.GetVector("_wave_Settings");
    const float alpha = call.color.a;
    call.color = material.GetColor("_Color");
    call.color.a *= alpha;
    call.wave = wave;
    call.effectIntensity = std::max({wave.x, wave.y, wave.z, 0.0f});
    call.waveScale = material.GetFloat("_scale");
    call.waveSpeed = material.GetFloat("_timeSpeed");
    call.effectTime = Time::unscaledTime();
}

// A graphic drawn as its own triangles: its geometry (mesh effects included), placed on the
// screen as its rectangle is. Nothing is drawn without triangles.
void DrawMeshGraphic(const Graphic& g, const Placed& placed, DrawCall& call,
                     RenderBackend& backend) {
    VertexHelper vh;
    g.GenerateMesh(vh);
    if (vh.currentIndexCount() < 3) return;
    auto mesh = std::make_shared<Mesh>();
    vh.FillMesh(*mesh);
    call.mesh = std::move(mesh);
    call.localToWorld = placed.localToWorld;
    backend.DrawRect(call);
}

// The draw calls of one placed graphic, made in `call`.
void DrawGraphic(const Placed& placed, const std::vector<Clip>& clips, int order, bool palette,
                 DrawCall& call, RenderBackend& backend) {
    const Graphic* g = placed.graphic;
    call.name = g->gameObject()->name();
    call.color = g->drawColor();
    call.order = order;
    if (call.color.a <= 0.0f) return;
    Rect clip;
    const bool clipped = ClipRect(clips, placed.clip, clip);
    call.rect = ScreenRect(placed.bounds);
    if (clipped) call.rect = Intersect(call.rect, clip);
    if (placed.text) {
        DrawTextGraphic(*placed.text, placed, call, clipped, clip, palette, backend);
        return;
    }
    if (call.rect.width <= 0.0f || call.rect.height <= 0.0f) return;
    call.kind = DrawCall::Kind::Rect;
    const Graphic::Kinds& kinds = g->kinds();
    if (const Material* material =
            kinds.material ? kinds.material->materialForRendering() : nullptr) {
        call.effect = ScreenEffectShaders::Of(material->shader());
        if (call.effect == ScreenEffect::Waves) {
            WaveLook(*material, call);
            backend.DrawScreenEffect(call);
            return;
        }
        if (call.effect != ScreenEffect::None) {
            call.effectIntensity = material->GetFloat("_Intensity");
            call.color = material->GetColor("_Color");
            backend.DrawScreenEffect(call);
            return;
        }
    }
    if (kinds.mesh) {
        DrawMeshGraphic(*g, placed, call, backend);
        return;
    }
    const Image* image = placed.image;
    if (image && image->sprite()) call.text = image->sprite()->name;
    const float alpha = call.color.a;  // the image's own, before its palette colour
    const PaletteEntry* entry = ImageLook(image, palette, call);
    if (image && image->sprite()) {
        if (const Picture* picture = Pictures::Find(call.text)) {
            call.icon = picture->code;
            call.ink = Pictures::InkOn(*picture, call.color, alpha);
        }
    }
    if (image && image->type() == Image::Type::Filled) {
        if (entry && entry->track.a > 0.0f) {
            // The bar's empty part behind its fill.
            DrawCall track = call;
            track.name += " (track)";
            track.color = entry->track;
            track.icon = 0;
            track.color.a *= call.color.a;
            backend.DrawRect(track);
        }
        // An empty fill shows nothing but its track; a radial fill draws its share of a
        // turn in the image's rectangle.
        if (image->fillAmount() <= 0.0f) return;
        using Method = Image::FillMethod;
        const Method method = image->fillMethod();
        if (method == Method::Radial90 || method == Method::Radial180 ||
            method == Method::Radial360) {
            call.radial.sweep = method == Method::Radial90    ? RadialFill::Sweep::Quarter
                                : method == Method::Radial180 ? RadialFill::Sweep::Half
                                                              : RadialFill::Sweep::Whole;
            call.radial.amount = image->fillAmount();
            call.radial.origin = image->fillOrigin();
            call.radial.clockwise = image->fillClockwise();
        }
        call.rect = ScreenRect(placed.localToWorld, image->GetFilledRect());
        if (clipped) call.rect = Intersect(call.rect, clip);
        if (call.rect.width <= 0.0f || call.rect.height <= 0.0f) return;
    }
    backend.DrawRect(call);
}

void DrawCanvas(Canvas& canvas, RenderBackend& backend) {
    const Transform* t = canvas.transform();
    const auto* rt = RectTransform::Of(t);
    if (!rt) return;
    rt->ForceUpdateRectTransforms();
    // A world-space canvas is placed through the camera each frame, so its graphics are
    // collected afresh; a screen canvas draws the placements it keeps for drawing (worked out
    // again when anything they depend on changed), checked for reordered children, which change
    // the draw order.
    std::vector<Placed> worldGraphics;
    std::vector<Clip> worldClips;
    const std::vector<Placed>* graphicsIn = &worldGraphics;
    detail::CanvasHits* kept = nullptr;
    const std::vector<Clip>* clipsIn = &worldClips;
    if (canvas.rootCanvas()->renderMode() == RenderMode::WorldSpace) {
        Matrix4x4 toScreen;
        if (!WorldCanvasToScreen(*canvas.rootCanvas()->transform(), toScreen)) return;
        const auto* parentRt = RectTransform::Of(t->parent());
        const Matrix4x4 parentToWorld =
            toScreen * (t->parent() ? t->parent()->localToWorldMatrix() : Matrix4x4::Identity());
        detail::CollectGraphics(t, &canvas, parentToWorld, parentRt ? parentRt->rect() : Rect(), -1,
                                worldGraphics, worldClips);
    } else {
        constexpr auto kDrawing = detail::CanvasHits::Use::Drawing;
        kept = &detail::CanvasHits::Of(canvas, *rt, true, kDrawing);
        if (!kept->AllOrdersHold()) {
            kept->Invalidate();
            kept = &detail::CanvasHits::Of(canvas, *rt, true, kDrawing);
        }
        graphicsIn = &kept->graphics();
        clipsIn = &kept->clips();
    }
    const std::vector<Placed>& graphics = *graphicsIn;
    const std::vector<Clip>& clips = *clipsIn;
    // Every graphic placed is enabled on an active object, or (kept placements) marked off
    // since: enabling one the walk did not meet has the placements worked out again first.
    // One call goes from one graphic to the next, so that its strings and glyph buffer are
    // not made again for each: what a graphic may leave in it is set back first.
    DrawCall call;
    const bool palette = Palette::loaded();
    for (std::size_t i = 0; i < graphics.size(); ++i) {
        const Placed& placed = graphics[i];
        if ((kept && kept->Off(i)) || HiddenByMask(placed)) continue;
        call.kind = DrawCall::Kind::Shape;
        call.text.clear();
        call.glyphs.clear();
        call.shape = SpriteShape::Box;
        call.radial = RadialFill{};
        call.icon = 0;
        call.effect = ScreenEffect::None;
        call.effectIntensity = 0.0f;
        call.mesh.reset();
        call.localToWorld = Matrix4x4::Identity();
        DrawGraphic(placed, clips, canvas.sortingOrder(), palette, call, backend);
    }
}

}  // namespace

void CanvasRendering::Draw(RenderBackend& backend) {
    std::vector<Canvas*> canvases = Canvas::SortingCanvasesTopFirst();
    std::reverse(canvases.begin(), canvases.end());
    // World-space canvases (names and bars over ships) go below the screen's interface.
    for (Canvas* canvas : canvases) {
        if (canvas->rootCanvas()->renderMode() == RenderMode::WorldSpace)
            DrawCanvas(*canvas, backend);
    }
    for (Canvas* canvas : canvases) {
        if (canvas->rootCanvas()->renderMode() != RenderMode::WorldSpace)
            DrawCanvas(*canvas, backend);
    }
}

}  // namespace engine

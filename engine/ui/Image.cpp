/*
 * Holds an image's settings and works out its preferred size and the rectangle it draws. Setters
 * return early when nothing changes; those that can alter the preferred size mark layout and look
 * dirty, the others only the look. Measurements use the override sprite when there is one,
 * otherwise the plain sprite.
 */
#include "engine/ui/Image.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Image::SetSprite(std::shared_ptr<Sprite> s) {
    if (s == sprite_) return;
    sprite_ = std::move(s);
    SetAllDirty();
}

void Image::SetOverrideSprite(std::shared_ptr<Sprite> s) {
    if (s == overrideSprite_) return;
    overrideSprite_ = std::move(s);
    SetAllDirty();
}

void Image::SetMaterial(std::shared_ptr<Material> m) {
    if (m == material_) return;
    material_ = std::move(m);
    SetVerticesDirty();
}

void Image::SetType(Type t) {
    if (t == type_) return;
    type_ = t;
    // Layout is marked too, because PreferredAlong measures sliced and tiled images by their
    // borders.
    SetAllDirty();
}

void Image::SetFillMethod(FillMethod m) {
    if (m == fillMethod_) return;
    fillMethod_ = m;
    // An origin number means a different side for each method, so the old one is dropped. Set the
    // origin after the method.
    fillOrigin_ = 0;
    SetVerticesDirty();
}

void Image::SetFillAmount(float v) {
    // Clamped before the comparison, so setting 1.5 on a full image changes nothing.
    v = Mathf::Clamp01(v);
    if (v == fillAmount_) return;
    fillAmount_ = v;
    SetVerticesDirty();
}

void Image::SetFillClockwise(bool v) {
    if (v == fillClockwise_) return;
    fillClockwise_ = v;
    SetVerticesDirty();
}

void Image::SetFillOrigin(int v) {
    if (v == fillOrigin_) return;
    fillOrigin_ = v;
    SetVerticesDirty();
}

void Image::SetPreserveAspect(bool v) {
    if (v == preserveAspect_) return;
    preserveAspect_ = v;
    SetVerticesDirty();
}

// A sprite of 200 pixels per unit on a canvas with reference 100 gives 2, so 64 sprite pixels take
// 32 units. A missing sprite or canvas counts as 100.
float Image::pixelsPerUnit() const {
    const Sprite* s = overrideSprite().get();
    const float spritePpu = s ? s->pixelsPerUnit : 100.0f;
    const Canvas* c = canvas();
    const float reference = c ? c->referencePixelsPerUnit() : 100.0f;
    return reference > 0.0f ? spritePpu / reference : 1.0f;
}

float Image::PreferredAlong(int axis) const {
    const Sprite* s = overrideSprite().get();
    if (!s) return 0.0f;
    // The middle of these types stretches or repeats, so only the two borders need room: 8 + 8
    // pixels at ratio 2 ask for 8 units.
    if (type_ == Type::Sliced || type_ == Type::Tiled) {
        const float border = axis == 0 ? s->border.x + s->border.z : s->border.y + s->border.w;
        return border / pixelsPerUnit();
    }
    return s->rect.size()[axis] / pixelsPerUnit();
}

float Image::preferredWidth() const {
    return PreferredAlong(0);
}
float Image::preferredHeight() const {
    return PreferredAlong(1);
}

Rect Image::GetDrawingDimensions() const {
    const RectTransform* rt = rectTransform();
    if (!rt) return {};
    Rect r = rt->rect();
    const Sprite* s = overrideSprite().get();
    // The height checks also protect the two ratio divisions below.
    if (!preserveAspect_ || !s || s->rect.height <= 0.0f || r.height <= 0.0f) return r;
    const float spriteRatio = s->rect.width / s->rect.height;
    const float rectRatio = r.width / r.height;
    const Vector2 pivot = rt->pivot();
    // A sprite too wide for the rectangle loses height, otherwise width, and the pivot splits the
    // freed space. A 2:1 sprite in 100 × 100 with pivot 0.5 becomes 50 high and moves up by 25.
    if (spriteRatio > rectRatio) {
        const float old = r.height;
        r.height = r.width / spriteRatio;
        r.y += (old - r.height) * pivot.y;
    } else {
        const float old = r.width;
        r.width = r.height * spriteRatio;
        r.x += (old - r.width) * pivot.x;
    }
    return r;
}

Rect Image::GetFilledRect() const {
    Rect r = GetDrawingDimensions();
    if (type_ != Type::Filled) return r;
    if (fillMethod_ == FillMethod::Horizontal) {
        const float w = r.width * fillAmount_;
        // Origin 1 keeps the far edge fixed: a quarter of width 200 is 50, so x moves by 150.
        if (fillOrigin_ == 1) r.x += r.width - w;
        r.width = w;
    } else if (fillMethod_ == FillMethod::Vertical) {
        const float h = r.height * fillAmount_;
        if (fillOrigin_ == 1) r.y += r.height - h;
        r.height = h;
    }
    return r;
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    const Sprite* s = overrideSprite().get();
    if (!rt || !s) return;
    const float ppu = pixelsPerUnit();
    // The anchors must meet first, or the size delta would be added to the stretch between them.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(s->rect.size() / ppu);
    SetAllDirty();
}

}  // namespace engine

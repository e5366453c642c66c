/*
 * Rewrites a graphic's vertex stream so that tinted, shifted copies are drawn before the original
 * vertices. The setters ask the graphic to rebuild its vertices only when a value really changes,
 * and ModifyMesh then applies the current settings. Outline runs the same shadow step four times
 * over one growing list.
 */
#include "engine/ui/Shadow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {
constexpr float kMaxEffectDistance = 600.0f;
}  // namespace

Graphic* BaseMeshEffect::graphic() const {
    return gameObject() ? gameObject()->GetComponent<Graphic>() : nullptr;
}

void BaseMeshEffect::MarkGraphicDirty() const {
    if (Graphic* g = graphic()) g->SetVerticesDirty();
}

void Shadow::SetEffectColor(Color c) {
    if (c == effectColor_) return;
    effectColor_ = c;
    MarkGraphicDirty();
}

void Shadow::SetEffectDistance(Vector2 d) {
    // Clamping comes before the comparison, so asking for 700 when 600 is already stored rebuilds
    // nothing.
    d.x = Mathf::Clamp(d.x, -kMaxEffectDistance, kMaxEffectDistance);
    d.y = Mathf::Clamp(d.y, -kMaxEffectDistance, kMaxEffectDistance);
    if (d == effectDistance_) return;
    effectDistance_ = d;
    MarkGraphicDirty();
}

void Shadow::SetUseGraphicAlpha(bool v) {
    if (v == useGraphicAlpha_) return;
    useGraphicAlpha_ = v;
    MarkGraphicDirty();
}

void Shadow::ApplyShadow(std::vector<UIVertex>& verts, int start, int end, float x, float y) const {
    // The shadow takes the range's place (drawn first); the originals follow it.
    for (int i = start; i < end; ++i) {
        // A copy, not a reference: the slot is overwritten below, and push_back may reallocate the
        // list. For the same reason `shade` must not be used after the push.
        UIVertex original = verts[static_cast<std::size_t>(i)];
        UIVertex& shade = verts[static_cast<std::size_t>(i)];
        shade.position.x += x;
        shade.position.y += y;
        Color32 c = effectColor_;
        if (useGraphicAlpha_) {
            // Multiplies the alphas on a 0..255 scale: 128 with a vertex alpha of 128 gives 16384
            // / 255 = 64.
            c.a = static_cast<std::uint8_t>(c.a * original.color.a / 255);
        }
        shade.color = c;
        verts.push_back(original);
    }
}

void Shadow::ModifyMesh(VertexHelper& vh) {
    if (!IsActive()) return;
    std::vector<UIVertex> verts;
    vh.GetUIVertexStream(verts);
    ApplyShadow(verts, 0, static_cast<int>(verts.size()), effectDistance().x, effectDistance().y);
    vh.Clear();
    vh.AddUIVertexTriangleStream(verts);
}

void Outline::ModifyMesh(VertexHelper& vh) {
    if (!IsActive()) return;
    std::vector<UIVertex> verts;
    vh.GetUIVertexStream(verts);
    const float x = effectDistance().x, y = effectDistance().y;
    // Each pass shades the vertices the previous one moved to the end.
    int start = 0;
    const float offsets[4][2] = {{x, y}, {x, -y}, {-x, y}, {-x, -y}};
    for (const auto& o : offsets) {
        const int end = static_cast<int>(verts.size());
        ApplyShadow(verts, start, end, o[0], o[1]);
        // With 6 vertices the passes shade 0..6, 6..12, 12..18 and 18..24, leaving the untouched
        // originals at 24..30, drawn last. The mesh ends up with five times its vertices.
        start = end;
    }
    vh.Clear();
    vh.AddUIVertexTriangleStream(verts);
}

}  // namespace engine

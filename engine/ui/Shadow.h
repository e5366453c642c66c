#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/VertexHelper.h"

namespace engine {

// Draws a copy of its graphic beneath it, moved by `effectDistance` (canvas units, each
// axis within +-600) in `effectColor`; with `useGraphicAlpha` the copy's alpha is also
// multiplied by each vertex's own alpha.
class Shadow : public BaseMeshEffect {
public:
    Component* CloneInto(GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    Color effectColor() const { return effectColor_; }
    void SetEffectColor(Color c);
    Vector2 effectDistance() const { return effectDistance_; }
    void SetEffectDistance(Vector2 d);
    bool useGraphicAlpha() const { return useGraphicAlpha_; }
    void SetUseGraphicAlpha(bool v);

    void ModifyMesh(VertexHelper& vh) override;

protected:
    // Appends to `verts` a copy of [start, end) moved by (x, y) in the effect colour, then
    // moves that range behind the copy so the original draws on top.
    void ApplyShadow(std::vector<UIVertex>& verts, int start, int end, float x, float y) const;

private:
    Color effectColor_{0.0f, 0.0f, 0.0f, 0.5f};
    Vector2 effectDistance_{1.0f, -1.0f};
    bool useGraphicAlpha_ = true;
};

// Four shadows, one towards each diagonal (+-x, +-y of `effectDistance`): a border around the
// graphic.
class Outline : public Shadow {
public:
    Component* CloneInto(GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void ModifyMesh(VertexHelper& vh) override;
};

}  // namespace engine

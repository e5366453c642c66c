#pragma once

#include <memory>

#include "engine/core/Rect.h"
#include "engine/core/Sprite.h"
#include "engine/ui/MaterialGraphic.h"
#include "engine/ui/SizedGraphic.h"

namespace engine {

// A sprite drawn in the rectangle: whole, nine-sliced, tiled, or filled to a share
// (`fillAmount`) by one of the fill methods. Its preferred size is the sprite's size. An image
// may carry a material: one of a screen-effect shader draws the rectangle as that effect.
class Image : public SizedGraphic, public MaterialGraphic {
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod {
        Horizontal = 0,
        Vertical = 1,
        Radial90 = 2,
        Radial180 = 3,
        Radial360 = 4
    };
    // Fill origins by method: Horizontal Left 0 / Right 1; Vertical Bottom 0 / Top 1; radial
    // methods BottomLeft/Bottom 0, TopLeft/Left 1, TopRight/Top 2, BottomRight/Right 3.

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> s);
    const std::shared_ptr<Sprite>& overrideSprite() const {
        return overrideSprite_ ? overrideSprite_ : sprite_;
    }
    void SetOverrideSprite(std::shared_ptr<Sprite> s);
    Type type() const { return type_; }
    void SetType(Type t);
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m);
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float v);
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool v);
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int v);
    bool fillCenter() const { return fillCenter_; }
    void SetFillCenter(bool v) { fillCenter_ = v; }
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool v);

    // Sprite pixels per canvas unit (the sprite's pixels per unit over the canvas's).
    float pixelsPerUnit() const;
    // The local rectangle drawn: the whole rect, or the sprite's aspect fitted in it.
    Rect GetDrawingDimensions() const;
    // The local rectangle covered by a horizontal or vertical fill (the drawing rectangle for
    // other types and methods; radial fills are drawn by the renderer from the fill values).
    Rect GetFilledRect() const;
    // Sizes the rectangle to the sprite.
    void SetNativeSize();

    const std::shared_ptr<Material>& material() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> m);
    const Material* materialForRendering() const override { return material_.get(); }

    float preferredWidth() const override;
    float preferredHeight() const override;

private:
    float PreferredAlong(int axis) const;

    std::shared_ptr<Sprite> sprite_;
    std::shared_ptr<Sprite> overrideSprite_;
    std::shared_ptr<Material> material_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1.0f;
    bool fillClockwise_ = true;
    int fillOrigin_ = 0;
    bool fillCenter_ = true;
    bool preserveAspect_ = false;
};

}  // namespace engine

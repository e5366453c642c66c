#pragma once

#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Sprite.h"
#include "engine/render/Renderer.h"

namespace engine {

// Draws a sprite in the world, tinted by `color`, mirrored by the flips.
class SpriteRenderer : public Renderer {
public:
    Component* CloneInto(GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
    const Color& color() const { return color_; }
    void SetColor(const Color& c) { color_ = c; }
    bool flipX() const { return flipX_; }
    void SetFlipX(bool v) { flipX_ = v; }
    bool flipY() const { return flipY_; }
    void SetFlipY(bool v) { flipY_ = v; }

    Bounds localBounds() const override;
    void Draw(RenderBackend& backend, const Camera& camera) const override;

private:
    std::shared_ptr<Sprite> sprite_;
    Color color_ = Color::White();
    bool flipX_ = false;
    bool flipY_ = false;
    mutable PaletteMemo spriteColor_;  // the sprite's colour, kept between draws
};

}  // namespace engine

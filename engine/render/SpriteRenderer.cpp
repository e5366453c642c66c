/*
 * Gives a sprite its local bounds and its draw call, with the colour resolved through a memo.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/Palette.h"

namespace engine {

Bounds SpriteRenderer::localBounds() const {
    if (!sprite_) return Bounds();
    const Vector2 size = sprite_->BoundsSize();
    // With pivot.x at 0 and a width of 2 the centre lies at +1; flipping mirrors it to -1.
    float cx = (0.5f - sprite_->pivot.x) * size.x;
    float cy = (0.5f - sprite_->pivot.y) * size.y;
    if (flipX_) cx = -cx;
    if (flipY_) cy = -cy;
    return Bounds(Vector3(cx, cy, 0.0f), Vector3(size.x, size.y, 0.0f));
}

void SpriteRenderer::Draw(RenderBackend& backend, const Camera& camera) const {
    DrawCall& call = MakeCall(camera);
    call.kind = DrawCall::Kind::Sprite;
    if (sprite_) call.text = sprite_->name;
    call.color = spriteColor_.Resolve(call.text, call.name, OwnerTag(), color_, &call.shape);
    backend.DrawSprite(call);
}

}  // namespace engine

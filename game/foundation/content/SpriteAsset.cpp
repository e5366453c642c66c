/*
 * Rebuilds the engine sprite from the authored fields at each load; without a texture asset the
 * sprite's texture is null.
 */
#include "game/foundation/content/SpriteAsset.h"

void SpriteAsset::OnLoaded() {
    sprite_ = std::make_shared<engine::Sprite>();
    sprite_->name = name();
    sprite_->texture = texture ? texture->Texture() : nullptr;
    sprite_->rect = engine::Rect(x, y, width, height);
    sprite_->pivot = pivot;
    sprite_->pixelsPerUnit = pixelsPerUnit;
}

#pragma once

#include <memory>

#include "engine/core/JsonRecordFwd.h"
#include "engine/core/Sprite.h"
#include "engine/core/Vector2.h"
#include "game/foundation/content/TextureAsset.h"

// A sprite as content: a region of a texture asset.
//     {"$type": "SpriteAsset", "texture": "ui/FlagSheet", "x": 0, "y": 0,
//      "width": 64, "height": 40, "pivot": [0.5, 0.5]}
// A file of several sprites is a sheet; each sprite is found by its "name".
class SpriteAsset : public engine::ContentRecord {
public:
    std::shared_ptr<TextureAsset> texture;  // may be none
    float x = 0.0f;                         // pixels within the texture
    float y = 0.0f;                         // pixels within the texture
    float width = 0.0f;                     // pixels
    float height = 0.0f;                    // pixels
    engine::Vector2 pivot{0.5f, 0.5f};      // normalised within the region
    float pixelsPerUnit = 100.0f;

    // The engine sprite, made when the asset has been read.
    std::shared_ptr<engine::Sprite> Sprite() const { return sprite_; }

    void OnLoaded() override;

    SALTREIGN_RECORD("SpriteAsset", texture, x, y, width, height, pivot, pixelsPerUnit)

private:
    std::shared_ptr<engine::Sprite> sprite_;
};

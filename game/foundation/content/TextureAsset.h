#pragma once

#include <memory>

#include "engine/core/JsonRecordFwd.h"
#include "engine/core/Texture2D.h"

// A texture as content: {"$type": "TextureAsset", "width": 256, "height": 128}. Its name is the
// asset's name. Pixels are not authored; backends draw what they need from the size.
class TextureAsset : public engine::ContentRecord {
public:
    int width = 0;   // pixels
    int height = 0;  // pixels

    // The engine texture, made when the asset has been read.
    std::shared_ptr<engine::Texture2D> Texture() const { return texture_; }

    void OnLoaded() override {
        texture_ = std::make_shared<engine::Texture2D>(name(), width, height);
    }

    SALTREIGN_RECORD("TextureAsset", width, height)

private:
    std::shared_ptr<engine::Texture2D> texture_;
};

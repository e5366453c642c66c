#pragma once

#include <memory>
#include <string>

#include "engine/core/Rect.h"
#include "engine/core/Texture2D.h"
#include "engine/core/Vector4.h"

namespace engine {

// A region of a texture, drawn by images and sprite renderers.
struct Sprite {
    std::string name;
    std::shared_ptr<Texture2D> texture;
    Rect rect;                  // pixels within the texture
    Vector2 pivot{0.5f, 0.5f};  // normalised within rect
    Vector4 border;             // nine-slice borders in pixels: left, bottom, right, top
    float pixelsPerUnit = 100.0f;

    Vector2 Size() const { return rect.size(); }
    // World-space size when drawn by a sprite renderer.
    Vector2 BoundsSize() const { return rect.size() / pixelsPerUnit; }
};

}  // namespace engine

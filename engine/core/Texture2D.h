#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

// A texture as content: its name and size; pixels only where the game makes or reads them
// (screen captures, generated images). Backends upload what they need.
struct Texture2D {
    std::string name;
    int width = 0;                // pixels
    int height = 0;               // pixels
    std::vector<Color32> pixels;  // row by row from the bottom, may be empty

    Texture2D() = default;
    Texture2D(std::string n, int w, int h) : name(std::move(n)), width(w), height(h) {}
    Color32 GetPixel(int x, int y) const {
        if (pixels.empty() || x < 0 || y < 0 || x >= width || y >= height) return {};
        return pixels[static_cast<std::size_t>(y) * width + x];
    }
};

}  // namespace engine

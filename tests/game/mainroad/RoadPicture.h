#pragma once

// What the road's picture tests look at: a captured frame and the colour measures a player's
// eye goes by.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "engine/core/Color.h"
#include "engine/core/Texture2D.h"
#include "engine/render/Rendering.h"
#include "engine/render/Screen.h"

namespace road {

struct Picture {
    engine::Texture2D pixels;
    engine::Color32 At(int x, int y) const { return pixels.GetPixel(x, y); }
    bool Inside(int x, int y) const {
        return x >= 0 && y >= 0 && x < pixels.width && y < pixels.height;
    }
    // The frame the window backend drew last.
    static Picture Shot() {
        return {engine::Rendering::Backend().Capture(
            0, engine::Screen::width(), engine::Screen::height(), engine::Color::Black())};
    }
};

inline float Luminance(const engine::Color32& c) {
    auto channel = [](std::uint8_t v) {
        const float s = static_cast<float>(v) / 255.0f;
        return s <= 0.03928f ? s / 12.92f : std::pow((s + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b);
}

inline float Contrast(const engine::Color32& a, const engine::Color32& b) {
    const float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

inline int Distance(const engine::Color32& a, const engine::Color32& b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

}  // namespace road

#pragma once

// What the road's picture tests look at: a captured frame and the colour measures a player's
// eye goes by.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Color.h"
#include "engine/core/Texture2D.h"
#include "engine/render/PngWriter.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Rendering.h"
#include "engine/render/Screen.h"

namespace road {

struct Picture {
    engine::Texture2D pixels;
    engine::Color32 At(int x, int y) const { return pixels.GetPixel(x, y); }
    bool Inside(int x, int y) const {
        return x >= 0 && y >= 0 && x < pixels.width && y < pixels.height;
    }
    // The picture at half its width and height, each pixel the mean of the four it stands for.
    engine::Texture2D Halved() const {
        engine::Texture2D half(pixels.name, pixels.width / 2, pixels.height / 2);
        half.pixels.reserve(static_cast<std::size_t>(half.width) * half.height);
        for (int y = 0; y < half.height; ++y) {
            for (int x = 0; x < half.width; ++x) {
                int sum[4] = {0, 0, 0, 0};
                for (int dy = 0; dy < 2; ++dy) {
                    for (int dx = 0; dx < 2; ++dx) {
                        const engine::Color32 c = At(2 * x + dx, 2 * y + dy);
                        sum[0] += c.r, sum[1] += c.g, sum[2] += c.b, sum[3] += c.a;
                    }
                }
                half.pixels.push_back(
                    {static_cast<std::uint8_t>(sum[0] / 4), static_cast<std::uint8_t>(sum[1] / 4),
                     static_cast<std::uint8_t>(sum[2] / 4), static_cast<std::uint8_t>(sum[3] / 4)});
            }
        }
        return half;
    }
    // The frame the window backend drew last. With SALTREIGN_PICTURES set to a folder, it is
    // also written there as <test name>.png at half its size (how the README's pictures are
    // taken).
    static Picture Shot() {
        Picture shot{engine::Rendering::Backend().Capture(
            0, engine::Screen::width(), engine::Screen::height(), engine::Color::Black())};
        const char* folder = std::getenv("SALTREIGN_PICTURES");
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        if (folder && *folder && test && !shot.pixels.pixels.empty())
            engine::WritePng(std::string(folder) + "/" + test->name() + ".png", shot.Halved());
        return shot;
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

// How well a control's label reads: the best contrast inside the rectangle (pixels x0..x1,
// y0..y1) against its face by its left edge.
inline float LabelContrast(const Picture& shot, int x0, int y0, int x1, int y1) {
    const engine::Color32 face =
        shot.At(std::clamp(x0 + 4, 0, shot.pixels.width - 1), (y0 + y1) / 2);
    float best = 1.0f;
    for (int y = std::max(0, y0); y < std::min(y1, shot.pixels.height); ++y)
        for (int x = std::max(0, x0); x < std::min(x1, shot.pixels.width); ++x)
            best = std::max(best, Contrast(face, shot.At(x, y)));
    return best;
}

// The shares of the frame drawn in the palette's missing colour and left plain white.
struct FrameShares {
    double missing = 0.0;
    double white = 0.0;
};
inline FrameShares Shares(const Picture& shot) {
    int missing = 0, white = 0;
    for (const engine::Color32& c : shot.pixels.pixels) {
        if (c.r > 240 && c.b > 240 && c.g < 30) ++missing;
        if (c.r > 250 && c.g > 250 && c.b > 250) ++white;
    }
    const double total = static_cast<double>(shot.pixels.pixels.size());
    return {missing / total, white / total};
}

// The images of the last frame (null backend) that drew a sprite as a plain shape, with no
// picture: "object (sprite)" for each.
inline std::vector<std::string> SpritesDrawnBare() {
    std::vector<std::string> bare;
    for (const engine::DrawCall& c : engine::Rendering::NullBackend()->lastFrame()) {
        if (c.kind == engine::DrawCall::Kind::Rect && !c.text.empty() && c.icon == 0)
            bare.push_back(c.name + " (" + c.text + ")");
    }
    return bare;
}

}  // namespace road

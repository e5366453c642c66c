#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/RenderBackend.h"

namespace engine::null_backend_test {
namespace {

// A call as the null backend should give it back: which kind and every field set here.
struct Drawn {
    DrawCall::Kind kind;
    std::string name;
    std::string text;
    std::size_t glyphs;
    std::size_t points;
    float x;
    bool operator==(const Drawn&) const = default;
};

DrawCall Make(const Drawn& d) {
    DrawCall c;
    c.kind = d.kind;
    c.name = d.name;
    c.text = d.text;
    c.glyphs.resize(d.glyphs);
    c.points.resize(d.points);
    c.rect.x = d.x;
    return c;
}

Drawn Seen(const DrawCall& c) {
    return {c.kind, c.name, c.text, c.glyphs.size(), c.points.size(), c.rect.x};
}

// The backend keeps the calls of earlier frames to write the next ones over: each finished
// frame still reads back as exactly the calls drawn in it, whatever came before, more or
// fewer calls, of other kinds.
TEST(NullBackendTest, EachFrameReadsBackAsExactlyItsOwnCalls) {
    using K = DrawCall::Kind;
    const std::vector<std::vector<Drawn>> frames = {
        {{K::Text, "Caption", "Long enough to leave the small buffer", 38, 0, 1},
         {K::Shape, "Hull", "", 0, 12, 2},
         {K::Rect, "Panel", "", 0, 0, 3}},
        {{K::Rect, "Bar", "", 0, 0, 4}},
        {},
        {{K::Rect, "Icon", "Anchor", 0, 0, 5},
         {K::Text, "Label", "Aye", 3, 0, 6},
         {K::Particles, "Smoke", "", 0, 40, 7},
         {K::Text, "Reply", "No", 2, 0, 8}},
        {{K::Sprite, "Flag", "Flag", 0, 0, 9}, {K::Rect, "Panel", "", 0, 0, 10}},
    };
    NullRenderBackend backend;
    for (std::size_t f = 0; f < frames.size(); ++f) {
        SCOPED_TRACE(f);
        backend.BeginFrame(1280, 720);
        for (const Drawn& d : frames[f]) {
            const DrawCall call = Make(d);
            switch (d.kind) {
                case K::Shape:
                    backend.DrawShape(call);
                    break;
                case K::Sprite:
                    backend.DrawSprite(call);
                    break;
                case K::Rect:
                    backend.DrawRect(call);
                    break;
                case K::Text:
                    backend.DrawText(call);
                    break;
                case K::Particles:
                    backend.DrawParticles(call);
                    break;
            }
        }
        backend.EndFrame();
        std::vector<Drawn> seen;
        for (const DrawCall& c : backend.lastFrame()) seen.push_back(Seen(c));
        EXPECT_EQ(seen, frames[f]);
    }
}

}  // namespace
}  // namespace engine::null_backend_test

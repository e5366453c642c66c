#include "engine/render/RenderBackend.h"

#include <algorithm>

namespace engine {

void NullRenderBackend::BeginFrame(int, int) {
    current_.clear();
}

void NullRenderBackend::EndFrame() {
    last_.swap(current_);
    current_.clear();
    lastPasses_.swap(passes_);
    passes_.clear();
    ++frames_;
}

Texture2D NullRenderBackend::Capture(int, int width, int height, const Color& clear) {
    ++captures_;
    Texture2D t("Capture", std::max(0, width), std::max(0, height));
    t.pixels.assign(static_cast<std::size_t>(t.width) * static_cast<std::size_t>(t.height),
                    Color32(clear));
    return t;
}

int NullRenderBackend::CountOf(DrawCall::Kind kind) const {
    return static_cast<int>(std::count_if(last_.begin(), last_.end(),
                                          [kind](const DrawCall& c) { return c.kind == kind; }));
}

bool NullRenderBackend::Drew(const std::string& name) const {
    return std::any_of(last_.begin(), last_.end(),
                       [&](const DrawCall& c) { return c.name == name; });
}

}  // namespace engine

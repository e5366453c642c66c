/*
 * Stands in for a drawing backend by recording the draw calls of a frame, so that the last
 * finished frame can be queried.
 */
#include "engine/render/RenderBackend.h"

#include <algorithm>

namespace engine {

void NullRenderBackend::BeginFrame(int, int) {
    recorded_ = 0;
}

void NullRenderBackend::Record(const DrawCall& call) {
    // Overwrites calls left from an earlier frame before growing the vector, so their storage is
    // reused.
    if (recorded_ < current_.size()) {
        current_[recorded_] = call;
    } else {
        current_.push_back(call);
    }
    ++recorded_;
}

void NullRenderBackend::EndFrame() {
    // Cuts off leftovers beyond this frame's calls: after 10 old calls and 7 new ones, 7 remain.
    // This must come before the swap, because CountOf and Drew search all of last_.
    current_.resize(recorded_);
    last_.swap(current_);
    recorded_ = 0;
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

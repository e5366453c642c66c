/*
 * Answers what the device can draw from one shared record, which the setters change and Reset
 * replaces with the defaults.
 */
#include "engine/render/ImageEffect.h"

#include <set>

namespace engine {

namespace {

struct Caps {
    bool imageEffects = true;
    std::set<RenderTextureFormat> unsupported;
};

Caps& C() {
    static Caps caps;
    return caps;
}

}  // namespace

bool RenderCapabilities::supportsImageEffects() {
    return C().imageEffects;
}

void RenderCapabilities::SetSupportsImageEffects(bool supported) {
    C().imageEffects = supported;
}

bool RenderCapabilities::SupportsRenderTextureFormat(RenderTextureFormat format) {
    // Only refused formats are stored, so a format never mentioned counts as supported, and
    // allowing one means erasing it from the set.
    return C().unsupported.count(format) == 0;
}

void RenderCapabilities::SetSupportsRenderTextureFormat(RenderTextureFormat format,
                                                        bool supported) {
    if (supported) {
        C().unsupported.erase(format);
    } else {
        C().unsupported.insert(format);
    }
}

void RenderCapabilities::Reset() {
    C() = Caps();
}

}  // namespace engine

#pragma once

#include "engine/render/RenderTexture.h"

namespace engine {

// A post-process hook. A behaviour on a camera's object that also derives from ImageEffect
// gets the camera's finished picture (`source`) each time the camera renders while the
// behaviour is enabled, after the post-render hooks; `destination` is the camera's target
// texture, or nullptr for the screen. Effects run in component order.
class ImageEffect {
public:
    virtual ~ImageEffect() = default;
    virtual void OnRenderImage(RenderTexture& source, RenderTexture* destination) = 0;
};

// What the device can draw. Both answer yes unless a test or the host's device settings say
// otherwise; Engine::Reset restores that.
class RenderCapabilities {
public:
    static bool supportsImageEffects();
    static void SetSupportsImageEffects(bool supported);
    static bool SupportsRenderTextureFormat(RenderTextureFormat format);
    static void SetSupportsRenderTextureFormat(RenderTextureFormat format, bool supported);
    static void Reset();
};

}  // namespace engine

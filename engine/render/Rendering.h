#pragma once

#include <functional>
#include <memory>

#include "engine/core/Rect.h"
#include "engine/core/Texture2D.h"
#include "engine/render/RenderBackend.h"

namespace engine {

class Camera;

// The render phase: each frame, particle systems and trails step, every enabled camera (by
// depth) draws the enabled renderers it sees through the backend, and renderers that came
// into or went out of view get their visibility hooks.
class Rendering {
public:
    static RenderBackend& Backend();
    // nullptr goes back to a fresh null backend.
    static void SetBackend(std::unique_ptr<RenderBackend> backend);
    // The null backend when it is the one in use, else nullptr (tests read its record).
    static NullRenderBackend* NullBackend();

    // Draws one camera now into its target texture (the frozen-camera effect).
    static void RenderCamera(Camera& camera);
    // Copies pixels from RenderTexture::active() (the screen picture when none) into `dest`,
    // `source` in pixels, to (destX, destY); a `dest` without pixels gets them made.
    static void ReadPixels(Texture2D& dest, const Rect& source, int destX, int destY);

    static void RenderFrame();
    // Drawn after every camera, before the frame ends: the interface puts its canvases here.
    static void SetOverlayPass(std::function<void(RenderBackend&)> pass);
    // Plugs the render phase into the frame loop (done when a camera or renderer is enabled).
    static void Install();
};

}  // namespace engine

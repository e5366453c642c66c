#pragma once

#include <memory>
#include <string>

#include "engine/render/RenderBackend.h"

namespace engine {

// Draws frames with OpenGL 3.3 core into an off-screen picture the size of the screen, which
// the window then shows and screenshots read. The world is drawn through each camera's view:
// meshes as their triangles with flat shading, lines and trails as ribbons, particles as small
// squares facing the viewer, other shapes as flat quads over the top of their bounds, in their
// palette colours, nearer above farther; the interface follows on top, its rectangles (whole,
// or the share of a radial fill) and the characters of its texts (DejaVu Sans through
// SDL2_ttf, at the sizes the layout chose) gathered into as few draw calls as the glyph atlas
// allows; a screen effect (a blur or a vignette) is drawn over what came before it.
//
// Make it with a GL 3.3 context current (the window host does); it draws nothing when its
// shaders could not be built (logged).
class GlRenderBackend final : public RenderBackend {
public:
    explicit GlRenderBackend(std::string fontPath, std::string boldFontPath = {});
    ~GlRenderBackend() override;
    GlRenderBackend(const GlRenderBackend&) = delete;
    GlRenderBackend& operator=(const GlRenderBackend&) = delete;

    const char* Name() const override { return "gl"; }
    bool ready() const;
    void BeginFrame(int width, int height) override;
    void BeginCamera(const CameraPass& pass) override;
    void DrawShape(const DrawCall& call) override;
    void DrawSprite(const DrawCall& call) override;
    void DrawRect(const DrawCall& call) override;
    void DrawText(const DrawCall& call) override;
    void DrawParticles(const DrawCall& call) override;
    // A blur copies the picture drawn so far and draws it back averaged inside the rectangle;
    // a vignette darkens the rectangle towards its edges.
    void DrawScreenEffect(const DrawCall& call) override;
    void EndFrame() override;
    // The last finished frame for camera 0 (the screen); other cameras get their clear colour.
    Texture2D Capture(int camera, int width, int height, const Color& clear) override;

    // Copies the last frame onto the bound window framebuffer of `width` x `height`.
    void Present(int width, int height);
    // GL draw calls issued by the last finished frame.
    int drawCallsLastFrame() const;
    // Interface items (rectangles and texts) drawn by the last finished frame.
    int interfaceItemsLastFrame() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine

#pragma once

namespace engine {

class RenderBackend;

// The interface's part of a frame: every screen-space canvas, bottom first (the reverse of the
// hit-test order), hands its graphics to the backend in draw order: texts as DrawText with
// their characters placed as the layout placed them, every other graphic as DrawRect in its
// draw colour. Clipping areas cut rectangles and drop the characters outside them; a mask that
// hides its graphic keeps it out.
// World-space canvases are drawn first, where the main camera sees them, facing the viewer at
// the size their distance gives. With a palette loaded, images and texts take their colours
// and shapes from it; filled images draw the share they are filled to. Graphics drawn as their
// own geometry (MeshGraphic) hand their triangles with the rectangle; an image with a wave
// material is drawn as the wave screen effect.
class CanvasRendering {
public:
    static void Draw(RenderBackend& backend);
};

}  // namespace engine

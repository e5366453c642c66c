#pragma once

namespace engine {

// The size of the screen in pixels, as the host reports it (1280 x 720 when headless).
class Screen {
public:
    static int width();
    static int height();
    static void SetResolution(int width, int height);
    static float dpi();
};

}  // namespace engine

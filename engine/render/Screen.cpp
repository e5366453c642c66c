#include "engine/render/Screen.h"

namespace engine {

namespace {
int gWidth = 1280;
int gHeight = 720;
}  // namespace

int Screen::width() {
    return gWidth;
}
int Screen::height() {
    return gHeight;
}
void Screen::SetResolution(int width, int height) {
    if (width > 0) gWidth = width;
    if (height > 0) gHeight = height;
}
float Screen::dpi() {
    return 96.0f;
}

}  // namespace engine

/*
 * Keeps the screen's size, orientation and sleep setting in file-level variables behind static
 * accessors. The setters only store what they are given for others to read.
 */
#include "engine/render/Screen.h"

#include "engine/core/StaticState.h"

namespace engine {

namespace {
int gWidth = 1280;
int gHeight = 720;
ScreenOrientation gOrientation = ScreenOrientation::Unknown;  // not set
int gSleepTimeout = SleepTimeout::SystemSetting;
// A run starts with the window's size and no orientation or sleep setting of its own.
SALTREIGN_RESET_STATIC(gWidth, Screen::Reset());
}  // namespace

int Screen::width() {
    return gWidth;
}
int Screen::height() {
    return gHeight;
}
void Screen::SetResolution(int width, int height) {
    // Each side is checked by itself, so SetResolution(0, 600) keeps the width and changes the
    // height.
    if (width > 0) gWidth = width;
    if (height > 0) gHeight = height;
}
float Screen::dpi() {
    return 96.0f;
}

ScreenOrientation Screen::orientation() {
    if (gOrientation != ScreenOrientation::Unknown) return gOrientation;
    // Worked out at each call, so it follows later size changes: 1280 x 720 gives LandscapeLeft.
    return gWidth >= gHeight ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}
void Screen::SetOrientation(ScreenOrientation orientation) {
    gOrientation = orientation;
}

int Screen::sleepTimeout() {
    return gSleepTimeout;
}
void Screen::SetSleepTimeout(int value) {
    gSleepTimeout = value;
}

void Screen::Reset() {
    gWidth = 1280;
    gHeight = 720;
    gOrientation = ScreenOrientation::Unknown;
    gSleepTimeout = SleepTimeout::SystemSetting;
}

}  // namespace engine

#pragma once

namespace engine {

// Screen orientations, numbered as the original platform numbers them.
enum class ScreenOrientation {
    Unknown = 0,
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    AutoRotation = 5,
};

// Values of Screen::sleepTimeout besides a number of seconds.
struct SleepTimeout {
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
};

// The screen as the host reports it: its size in pixels (1280 x 720 when headless, or the
// "device" settings), its orientation and how soon it may dim.
class Screen {
public:
    static int width();
    static int height();
    static void SetResolution(int width, int height);
    static float dpi();

    // The orientation set by the game or the host; until one is set, landscape-left when the
    // screen is at least as wide as it is tall, else portrait.
    static ScreenOrientation orientation();
    static void SetOrientation(ScreenOrientation orientation);
    // Seconds without input before the screen may dim, or a SleepTimeout value
    // (SystemSetting at start). The window backend keeps the screen awake for NeverSleep.
    static int sleepTimeout();
    static void SetSleepTimeout(int value);

    // The headless defaults again (the engine's reset).
    static void Reset();
};

}  // namespace engine

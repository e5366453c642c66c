#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/app/Host.h"

namespace engine {

class GlRenderBackend;
class SdlInputSource;

struct WindowOptions {
    // false: a hidden window for off-screen pictures (SDL's off-screen driver when there is
    // no display)
    bool visible = true;
    int width = 1280;
    int height = 720;
    // Seconds per frame instead of the wall clock (repeatable runs).
    std::optional<float> frameTime;
    // Without frameTime: each frame runs for the game's target frame time instead of the wall
    // clock, so a counted run plays the same frames as a headless one (the window still waits
    // so frames come no faster than the target rate).
    bool fixedStep = false;
    // Where the last frame goes as a PNG when the window closes (empty: nowhere).
    std::string screenshot;
    std::string title = "Saltreign";
};

// Frames from an SDL window with an OpenGL 3.3 core context: each frame pumps the window's
// events (closing the window ends the loop, resizing changes the screen size, input goes to
// the input module), runs for the wall-clock time since the last frame (at most a quarter
// second), then shows the picture and waits so frames come no faster than the game's target
// frame rate. While it lives, the GL backend draws and the SDL source feeds input.
class WindowBackend : public FrameBackend {
public:
    // nullptr (with a log line) when no window or GL context can be made.
    static std::unique_ptr<WindowBackend> Create(const WindowOptions& options);
    ~WindowBackend() override;
    WindowBackend(const WindowBackend&) = delete;
    WindowBackend& operator=(const WindowBackend&) = delete;

    bool BeginFrame(float& deltaSeconds) override;
    void EndFrame() override;

    // Writes the last frame as a PNG now.
    bool WriteScreenshot(const std::string& path) const;
    // The GL backend while it is the one drawing, else nullptr.
    GlRenderBackend* renderer() const { return LiveRenderer(); }

private:
    WindowBackend() = default;
    GlRenderBackend* LiveRenderer() const;
    struct Native;
    std::unique_ptr<Native> native_;
    WindowOptions options_;
    GlRenderBackend* renderer_ = nullptr;  // owned by the render module
    std::unique_ptr<SdlInputSource> input_;
    double lastFrame_ = -1.0;
    double nextDeadline_ = 0.0;
    float current_ = 0.0f;
    bool ignoringLeaks_ = false;  // sanitizer builds: see WindowBackend.cpp
};

}  // namespace engine

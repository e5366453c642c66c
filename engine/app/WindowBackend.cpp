/*
 * Opens an SDL window with an OpenGL context and turns it into a source of frames for the host
 * loop. Create builds everything in dependency order (video, window, context, GL functions,
 * renderer, input) and the destructor takes it down in reverse. In between, BeginFrame pumps
 * events and picks the frame's length, and EndFrame presents and waits. The renderer is handed to
 * the Rendering module and only watched from here, so uses of it after Create first go through
 * LiveRenderer.
 */
#include "engine/app/WindowBackend.h"

#include <GL/glew.h>
#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/sdl/SdlInputSource.h"
#include "engine/render/PngWriter.h"
#include "engine/render/Rendering.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/GlRenderBackend.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace engine {

namespace {

// The leak checker leaves allocations alone while a window lives: SDL's video start (D-Bus)
// and the GL driver keep allocations they never free, and unload their modules at the end.
void IgnoreLeaks(bool ignore) {
#if defined(__SANITIZE_ADDRESS__)
    // The two calls nest like a counter, so each disable needs exactly one enable.
    ignore ? __lsan_disable() : __lsan_enable();
#else
    (void)ignore;
#endif
}

// Ignores leaks from here on, until it goes unless kept (then the window's end stops it).
struct LeakIgnore {
    // Covers the early returns of Create: on a failure the destructor turns leak checking back on,
    // while on success `keep` passes that duty to the window's ignoringLeaks_.
    LeakIgnore() { IgnoreLeaks(true); }
    ~LeakIgnore() {
        if (!keep) IgnoreLeaks(false);
    }
    LeakIgnore(const LeakIgnore&) = delete;
    LeakIgnore& operator=(const LeakIgnore&) = delete;
    bool keep = false;
};

constexpr float kWindowFrameSeconds = 1.0f / 30.0f;
// Upper limit of a wall-clock step: after a 2 s stall the next frame advances by 0.25 s.
constexpr float kLongestFrame = 0.25f;
constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// Counts from an arbitrary start, so only differences between two readings mean anything.
double CounterSeconds() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

// Asked anew on each call, so a changed target takes effect at once. 60 gives 1/60 s; zero or less
// gives 1/30 s, the same rule as HeadlessBackend, which lets fixed-step runs match headless ones.
float TargetFrameSeconds() {
    const int fps = Application::targetFrameRate();
    return fps > 0 ? 1.0f / static_cast<float>(fps) : kWindowFrameSeconds;
}

}  // namespace

struct WindowBackend::Native {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
};

std::unique_ptr<WindowBackend> WindowBackend::Create(const WindowOptions& options) {
    LeakIgnore leaks;
    // Nothing needs undoing when this fails. Once `self` exists below, its destructor makes the
    // matching SDL_QuitSubSystem call.
    bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!started && !options.visible) {
        // No display: SDL's off-screen driver still makes a GL context through EGL.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    }
    if (!started) {
        Log::Warning(std::string("No window: ") + SDL_GetError());
        return nullptr;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE;
    flags |= options.visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN;
    // From here on a failed step can simply return: the destructor of `self` frees whatever has
    // been made and skips what is still null.
    std::unique_ptr<WindowBackend> self(new WindowBackend());
    self->options_ = options;
    self->native_ = std::make_unique<Native>();
    Native& n = *self->native_;
    n.window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         std::max(1, options.width), std::max(1, options.height), flags);
    if (!n.window) {
        Log::Warning(std::string("No window: ") + SDL_GetError());
        return nullptr;
    }
    n.context = SDL_GL_CreateContext(n.window);
    if (!n.context) {
        Log::Warning(std::string("No OpenGL 3.3 context: ") + SDL_GetError());
        return nullptr;
    }
    // Makes GLEW load entry points without relying on the extension string, which core contexts do
    // not offer in the old form.
    glewExperimental = GL_TRUE;
    const GLenum glew = glewInit();
    // GLEW may fail without a GLX display (it asks for GLX entry points) though GL works.
    if (glew != GLEW_OK && glew != GLEW_ERROR_NO_GLX_DISPLAY) {
        Log::Warning(std::string("OpenGL functions not found: ") +
                     reinterpret_cast<const char*>(glewGetErrorString(glew)));
        return nullptr;
    }
    glGetError();               // glewInit may leave one behind on core contexts
    SDL_GL_SetSwapInterval(0);  // the frame-rate cap paces frames
    auto renderer = std::make_unique<GlRenderBackend>(kFont, kBoldFont);
    // The local renderer is destroyed before `self` on this return, so it goes while its context
    // still exists.
    if (!renderer->ready()) return nullptr;
    // The plain pointer is taken before ownership moves away in the next call.
    self->renderer_ = renderer.get();
    Rendering::SetBackend(std::move(renderer));
    self->input_ = std::make_unique<SdlInputSource>();
    Input::SetSource(self->input_.get());
    int w = 0, h = 0;
    SDL_GetWindowSize(n.window, &w, &h);
    Screen::SetResolution(w, h);
    Log::Info(std::string("Window ") + std::to_string(w) + "x" + std::to_string(h) + ", " +
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    leaks.keep = true;
    self->ignoringLeaks_ = true;
    return self;
}

GlRenderBackend* WindowBackend::LiveRenderer() const {
    // An engine reset puts a null backend in place (and ends ours).
    auto* gl = dynamic_cast<GlRenderBackend*>(&Rendering::Backend());
    // renderer_ may point to a destroyed object, so it is compared with the live backend and not
    // dereferenced.
    return gl && gl == renderer_ ? gl : nullptr;
}

WindowBackend::~WindowBackend() {
    // The picture must be taken first, while renderer and context both exist.
    if (LiveRenderer() && !options_.screenshot.empty()) WriteScreenshot(options_.screenshot);
    // The renderer has to go before its context is deleted below. A backend or input source that
    // someone else has put in place since is left alone.
    if (LiveRenderer()) Rendering::SetBackend(nullptr);
    if (input_ && Input::source() == input_.get()) Input::SetSource(nullptr);
    if (native_) {
        if (native_->context) SDL_GL_DeleteContext(native_->context);
        if (native_->window) SDL_DestroyWindow(native_->window);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (ignoringLeaks_) IgnoreLeaks(false);
}

bool WindowBackend::WriteScreenshot(const std::string& path) const {
    if (!LiveRenderer()) {
        Log::Error("Screenshot not written: the window no longer draws");
        return false;
    }
    Log::Info("Last frame: " + std::to_string(renderer_->drawCallsLastFrame()) + " draw calls, " +
              std::to_string(renderer_->interfaceItemsLastFrame()) + " interface items");
    // The picture has the size of Screen, which can differ from the window's drawable size.
    return WritePng(path, renderer_->Capture(0, Screen::width(), Screen::height(), Color::Black()));
}

bool WindowBackend::BeginFrame(float& deltaSeconds) {
    int w = 0, h = 0;
    SDL_GetWindowSize(native_->window, &w, &h);
    SDL_Event event;
    bool open = true;
    // The queue is drained even after a close event, so input that came with it is still fed.
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) open = false;
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE) {
            open = false;
        }
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            w = event.window.data1;
            h = event.window.data2;
        }
        // h already holds the new height when a resize came earlier in the queue.
        if (input_) input_->Feed(event, h);
    }
    // A size of zero keeps the last resolution.
    if (w > 0 && h > 0 && (w != Screen::width() || h != Screen::height())) {
        Screen::SetResolution(w, h);
    }
    const double now = CounterSeconds();
    // A given frame time wins over the fixed step, and that over the clock. The first frame has no
    // earlier reading (lastFrame_ is still negative), so it runs for the target time.
    if (options_.frameTime) {
        current_ = *options_.frameTime;
    } else if (options_.fixedStep || lastFrame_ < 0.0) {
        current_ = TargetFrameSeconds();
    } else {
        current_ = std::clamp(static_cast<float>(now - lastFrame_), 0.0f, kLongestFrame);
    }
    lastFrame_ = now;
    deltaSeconds = current_;
    return open;
}

void WindowBackend::EndFrame() {
    if (LiveRenderer()) {
        int w = 0, h = 0;
        // Presents at the drawable size in pixels, which on high-density displays can exceed the
        // window size used for Screen.
        SDL_GL_GetDrawableSize(native_->window, &w, &h);
        renderer_->Present(w, h);
    }
    SDL_GL_SwapWindow(native_->window);
    if (options_.frameTime && !options_.visible) return;  // off-screen runs go as fast as they can
    const double now = CounterSeconds();
    // Being up to 1 s late keeps the old schedule, so the next frames skip the wait until they are
    // back on it. Beyond that, the schedule restarts from now.
    if (nextDeadline_ <= 0.0 || now - nextDeadline_ > 1.0) nextDeadline_ = now;  // no catch-up
    nextDeadline_ += TargetFrameSeconds();
    if (nextDeadline_ > now) {
        std::this_thread::sleep_for(std::chrono::duration<double>(nextDeadline_ - now));
    }
}

}  // namespace engine

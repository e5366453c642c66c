#include "engine/app/Host.h"

#include <CLI/CLI.hpp>
#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/core/SceneBuilders.h"
#include "engine/core/SceneManager.h"

namespace engine {
namespace {

constexpr float kDefaultFrameSeconds = 1.0f / 30.0f;

std::atomic<bool> stopRequested{false};

extern "C" void OnStopSignal(int) {
    stopRequested.store(true);
}

double WallSeconds() {
    using Clock = std::chrono::steady_clock;
    static const Clock::time_point start = Clock::now();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

}  // namespace

HeadlessBackend::HeadlessBackend(std::optional<float> frameTime, bool paced)
    : frameTime_(frameTime), paced_(paced) {}

float HeadlessBackend::FrameSeconds() const {
    if (frameTime_) return *frameTime_;
    const int fps = Application::targetFrameRate();
    return fps > 0 ? 1.0f / static_cast<float>(fps) : kDefaultFrameSeconds;
}

bool HeadlessBackend::BeginFrame(float& deltaSeconds) {
    current_ = FrameSeconds();
    deltaSeconds = current_;
    return true;
}

void HeadlessBackend::EndFrame() {
    if (!paced_) return;
    const double now = WallSeconds();
    if (nextDeadline_ <= 0.0 || now - nextDeadline_ > 1.0) nextDeadline_ = now;  // no catch-up
    nextDeadline_ += current_;
    if (nextDeadline_ > now) {
        std::this_thread::sleep_for(std::chrono::duration<double>(nextDeadline_ - now));
    }
}

int Host::ParseOptions(int argc, const char* const* argv, HostOptions& out) {
    CLI::App app{"Saltreign"};
    app.add_flag("--headless", out.headless, "Run without a window");
    app.add_option("--frames", out.frames, "Frames to run (0: until quit)")
        ->check(CLI::NonNegativeNumber);
    float frameTime = 0.0f;
    CLI::Option* frameTimeOption =
        app.add_option("--frame-time", frameTime,
                       "Seconds per frame when headless (default: the game's target frame rate)")
            ->check(CLI::PositiveNumber);
    int seed = 0;
    CLI::Option* seedOption = app.add_option("--seed", seed, "Seed of the random generator");
    app.add_option("--data-dir", out.dataDir, "Folder for saved data");
    app.add_option("--log-level", out.logLevel, "debug, info, warning or error")
        ->check([](const std::string& text) {
            LogLevel level;
            return Log::ParseLevel(text, level) ? std::string()
                                                : std::string("unknown log level: ") + text;
        });
    app.add_option("--screenshot", out.screenshot,
                   "Write the last frame to this PNG file (off-screen when headless)");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e);
    }
    if (seedOption->count() > 0) out.seed = seed;
    if (frameTimeOption->count() > 0) out.frameTime = frameTime;
    return -1;
}

Host::Host(HostOptions options) : options_(std::move(options)) {}

Host::~Host() = default;

void Host::SetBackend(std::unique_ptr<FrameBackend> backend) {
    backend_ = std::move(backend);
}

void Host::RequestStop() {
    stopRequested.store(true);
}

void Host::InstallSignalHandlers() {
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
}

void Host::Setup() {
    if (!options_.logLevel.empty()) {
        LogLevel level;
        if (Log::ParseLevel(options_.logLevel, level)) Log::SetMinLevel(level);
    }
    if (!options_.dataDir.empty()) Paths::SetDataDir(options_.dataDir);
    if (options_.seed) Random::InitState(*options_.seed);
    Application::SetTargetFrameRate(30);
    if (moduleSetup_) moduleSetup_();
    if (!backend_) {
        if (!options_.headless) {
            Log::Info("No window backend in this build; running headless");
        }
        // Until-quit runs follow the wall clock; counted runs go as fast as they can.
        backend_ = std::make_unique<HeadlessBackend>(options_.frameTime, options_.frames == 0);
    }
    const auto& buildList = SceneBuilders::BuildList();
    if (!buildList.empty()) {
        SceneManager::LoadScene(buildList.front());
    } else {
        Log::Info("No scene in the build list; running over an empty scene");
    }
}

int Host::Run() {
    stopRequested.store(false);
    framesRun_ = 0;
    Setup();
    while (!Application::hasQuit()) {
        if (stopRequested.load()) {
            Application::Quit();
            break;
        }
        float dt = options_.frameTime.value_or(kDefaultFrameSeconds);
        if (!backend_->BeginFrame(dt)) {
            Application::Quit();
            break;
        }
        Engine::Frame(dt);
        backend_->EndFrame();
        ++framesRun_;
        if (options_.frames > 0 && framesRun_ >= options_.frames) break;
    }
    Log::Info("Stopped after " + std::to_string(framesRun_) + " frames");
    return 0;
}

}  // namespace engine

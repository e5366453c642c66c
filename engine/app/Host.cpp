#include "engine/app/Host.h"

#include <semaphore.h>
#include <unistd.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cmath>
#include <csignal>
#include <limits>
#include <mutex>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/DateTime.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/core/SceneBuilders.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

constexpr float kDefaultFrameSeconds = 1.0f / 30.0f;
// Where the clock of a reproducible run starts: 2026-03-01 12:00 UTC.
constexpr std::int64_t kReproducibleStartTicks = 639'079'632'000'000'000;

std::atomic<bool> stopRequested{false};

// A stop signal the frame loop has not answered within this time (a start-up or a frame stuck
// in long work) ends the process as the signal would without the handler. Files are written
// whole or not at all, so nothing saved is lost.
constexpr auto kStopAnswerTime = std::chrono::seconds(3);

// Stop signals received, and the count of them the loop had seen when it answered.
std::atomic<int> stopSignals{0};
std::atomic<int> stopSignalsAnswered{0};
std::atomic<int> lastStopSignal{0};
sem_t stopSignalPosted;

extern "C" void OnStopSignal(int signal) {
    lastStopSignal.store(signal);
    stopSignals.fetch_add(1);
    stopRequested.store(true);
    ::sem_post(&stopSignalPosted);
}

// The loop has seen every stop signal received so far.
void AnswerStopSignals() {
    stopSignalsAnswered.store(stopSignals.load());
}

// Waits for each stop signal and, when the loop does not answer it in time, ends the process.
void WatchStopSignals() {
    for (;;) {
        if (::sem_wait(&stopSignalPosted) != 0) continue;  // interrupted
        const int received = stopSignals.load();
        const auto until = std::chrono::steady_clock::now() + kStopAnswerTime;
        while (stopSignalsAnswered.load() < received && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        if (stopSignalsAnswered.load() >= received) continue;
        // The main thread is busy and may hold the log's lock: plain system calls only.
        static constexpr char kMessage[] =
            "Stop requested and the game did not answer within 3 s; ending at once\n";
        (void)!::write(STDERR_FILENO, kMessage, sizeof(kMessage) - 1);
        const int signal = lastStopSignal.load();
        std::signal(signal, SIG_DFL);
        ::kill(::getpid(), signal);
        ::_exit(128 + signal);  // not reached: the signal's default action ends the process
    }
}

// The longest single sleep of a paced frame: a stop request is seen at least this often.
constexpr double kSleepSliceSeconds = 0.02;

// Command-line checks with plain messages (CLI11 puts the option's name in front).
std::string CheckWholeNumber(const std::string& text, long long low, long long high,
                             const char* what) {
    long long value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || value < low || value > high) {
        return "\"" + text + "\" is not " + what + " (a whole number from " + std::to_string(low) +
               " to " + std::to_string(high) + ")";
    }
    return {};
}

std::string CheckFrameTime(const std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || !std::isfinite(value) || value < kMinFrameSeconds ||
        value > kMaxFrameSeconds) {
        return "\"" + text + "\" is not a frame time (seconds from 0.001 to 1)";
    }
    return {};
}

double WallSeconds() {
    using Clock = std::chrono::steady_clock;
    static const Clock::time_point start = Clock::now();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

}  // namespace

HeadlessBackend::HeadlessBackend(std::optional<float> frameTime, bool paced, Sleeper sleeper)
    : frameTime_(frameTime), paced_(paced), sleeper_(std::move(sleeper)) {}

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
    // Sleeps in short slices so that a stop request (a signal) ends the wait.
    for (double left = nextDeadline_ - now; left > 0.0 && !stopRequested.load();
         left -= kSleepSliceSeconds) {
        const double slice = std::min(left, kSleepSliceSeconds);
        if (sleeper_) {
            sleeper_(slice);
        } else {
            std::this_thread::sleep_for(std::chrono::duration<double>(slice));
        }
    }
}

int Host::ParseOptions(int argc, const char* const* argv, HostOptions& out) {
    CLI::App app{"Saltreign"};
    app.add_flag("--headless", out.headless, "Run without a window");
    app.add_option("--frames", out.frames, "Frames to run (0: until quit)")
        ->check([](const std::string& text) {
            return CheckWholeNumber(text, 0, std::numeric_limits<int>::max(), "a frame count");
        });
    float frameTime = 0.0f;
    CLI::Option* frameTimeOption =
        app.add_option("--frame-time", frameTime,
                       "Seconds per frame when headless, 0.001 to 1 (default: the game's target "
                       "frame rate)")
            ->check(CheckFrameTime);
    int seed = 0;
    CLI::Option* seedOption =
        app.add_option("--seed", seed, "Seed of the random generator")
            ->check([](const std::string& text) {
                return CheckWholeNumber(text, std::numeric_limits<int>::min(),
                                        std::numeric_limits<int>::max(), "a seed");
            });
    app.add_option("--data-dir", out.dataDir, "Folder for saved data")
        ->check([](const std::string& text) {
            return text.empty() ? std::string("the data folder must be named (not empty)")
                                : std::string();
        });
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
    static std::once_flag watcher;
    std::call_once(watcher, [] {
        ::sem_init(&stopSignalPosted, 0, 0);
        std::thread(WatchStopSignals).detach();
    });
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
}

bool Host::Setup() {
    if (!options_.logLevel.empty()) {
        LogLevel level;
        if (Log::ParseLevel(options_.logLevel, level)) Log::SetMinLevel(level);
    }
    if (!options_.dataDir.empty()) Paths::SetDataDir(options_.dataDir);
    if (!dataLock_) {
        const std::filesystem::path folder = Paths::DataDir();
        std::string error;
        if (DataFolderLock::Acquire(folder, dataLock_, error) != DataFolderLock::Result::Locked) {
            Log::Error("The data folder " + folder.string() + " cannot be used: " + error +
                       "; not starting (nothing could be saved)");
            return false;
        }
    }
    if (options_.seed) Random::InitState(*options_.seed);
    if (options_.seed && options_.frames > 0) {
        // A reproducible run: the date follows the frames from a fixed start, so that the same
        // seed and frame count write the same data.
        DateTime::SetClock([] {
            return DateTime(kReproducibleStartTicks, DateTimeKind::Utc) +
                   TimeSpan::FromSeconds(Time::realtimeSinceStartupAsDouble());
        });
    }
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
    return true;
}

int Host::Run() {
    // A signal that came before the run (while the window opened) still ends it.
    if (stopSignals.load() == stopSignalsAnswered.load()) stopRequested.store(false);
    framesRun_ = 0;
    if (!Setup()) return kExitNoDataFolder;
    while (!Application::hasQuit()) {
        if (stopRequested.load()) {
            // The run that takes the request answers it: nothing after this run finds it pending.
            AnswerStopSignals();
            stopRequested.store(false);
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

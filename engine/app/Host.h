#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/app/DataFolderLock.h"

namespace engine {

// The frame times the command line accepts, in seconds.
inline constexpr double kMinFrameSeconds = 0.001;
inline constexpr double kMaxFrameSeconds = 1.0;

// What the command line sets.
struct HostOptions {
    bool headless = false;
    int frames = 0;  // 0: run until quit
    // Seconds per frame when headless; when not given, one frame of the target frame rate
    // the game asks for (Application::SetTargetFrameRate; 1/30 s while it asks for none).
    // The command line takes kMinFrameSeconds to kMaxFrameSeconds.
    std::optional<float> frameTime;
    // Seeds the engine's Random; with a frame count, the date also follows the frames from a
    // fixed start (a reproducible run).
    std::optional<int> seed;
    std::string dataDir;     // overrides the data folder
    std::string logLevel;    // "debug", "info", "warning" or "error"
    std::string screenshot;  // PNG of the last frame (drawn off-screen when headless)
};

// Supplies the frames: the headless backend hands out the fixed frame time; a window backend
// (added with the window module) pumps its events, reads the wall clock and presents.
class FrameBackend {
public:
    virtual ~FrameBackend() = default;
    // The real duration of the frame about to run; false ends the loop (window closed).
    virtual bool BeginFrame(float& deltaSeconds) = 0;
    virtual void EndFrame() {}
};

// Runs frames of a set length: the given frame time, else one frame of the application's
// target frame rate, read every frame (so a later request takes effect on the next frame).
// When `paced`, sleeps so frames follow the wall clock at that rate; the wait is cut short as
// soon as a stop is requested (a signal is answered within the frame).
class HeadlessBackend : public FrameBackend {
public:
    // Sleeps for the given seconds (tests pass their own; empty: the real clock).
    using Sleeper = std::function<void(double seconds)>;
    HeadlessBackend(std::optional<float> frameTime, bool paced, Sleeper sleeper = {});
    bool BeginFrame(float& deltaSeconds) override;
    void EndFrame() override;
    // The length of the next frame.
    float FrameSeconds() const;

private:
    std::optional<float> frameTime_;
    bool paced_;
    Sleeper sleeper_;
    float current_ = 0.0f;
    double nextDeadline_ = 0.0;
};

// The host: parses the command line, takes the data folder, sets the engine up, loads the first
// scene and drives the frame loop until the frame count is reached, the application quits or a
// stop is requested (SIGINT / SIGTERM, which ask the application to quit; a signal the loop
// does not take up within 3 s, while a start-up or a frame is stuck, ends the process as the
// signal's default would). It refuses to start
// (exit code kExitNoDataFolder, logged) when the data folder cannot be made or written, or
// another instance holds it; the folder stays locked while the host lives.
class Host {
public:
    // Fills `out` from argv. Returns -1 to go on, otherwise the exit code (0 after --help).
    static int ParseOptions(int argc, const char* const* argv, HostOptions& out);

    explicit Host(HostOptions options);
    ~Host();
    const HostOptions& options() const { return options_; }
    // Replaces the frame source (the window host puts its backend here).
    void SetBackend(std::unique_ptr<FrameBackend> backend);
    // Runs once per Run, after the data folder, log level and seed are set and before the first
    // scene loads: the program plugs its engine modules in here (they may read the settings).
    void SetModuleSetup(std::function<void()> setup) { moduleSetup_ = std::move(setup); }
    // Returns the process exit code.
    int Run();
    static constexpr int kExitNoDataFolder = 3;
    // Frames run by the last Run.
    int framesRun() const { return framesRun_; }

    // Safe from a signal handler: the loop asks the application to quit.
    static void RequestStop();
    // SIGINT and SIGTERM request a stop; a watcher thread ends the process when the loop does
    // not answer one in time.
    static void InstallSignalHandlers();

private:
    bool Setup();
    HostOptions options_;
    std::unique_ptr<DataFolderLock> dataLock_;
    std::unique_ptr<FrameBackend> backend_;
    std::function<void()> moduleSetup_;
    int framesRun_ = 0;
};

}  // namespace engine

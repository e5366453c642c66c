/*
 * Keeps the application's process-wide state in one static AppState and tells behaviours when
 * focus, pause or quit changes. Quitting has two stages: Quit records the request, and
 * CarryOutQuit does the work, at once when no frame is running and otherwise when it is called
 * later. Until the second stage finishes, isQuitting is already true while hasQuit is still false.
 * The path functions only convert what Paths returns to strings.
 */
#include "engine/core/Application.h"

#include "engine/core/AtomicFile.h"
#include "engine/core/Engine.h"
#include "engine/core/Paths.h"
#include "engine/core/detail/World.h"

namespace engine {
namespace {

struct AppState {
    bool focused = true;
    bool paused = false;
    bool quitRequested = false;
    bool quit = false;
    int targetFrameRate = -1;
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    bool batchMode = true;
    std::function<void()> quitWork;
};

AppState& S() {
    static AppState state;
    return state;
}

}  // namespace

bool Application::isPlaying() {
    return !S().quit;
}
bool Application::isFocused() {
    return S().focused;
}
bool Application::isPaused() {
    return S().paused;
}

void Application::SetFocus(bool focused) {
    if (S().focused == focused || S().quit) return;
    // Stored before the callbacks run, so a behaviour asking isFocused() inside OnApplicationFocus
    // sees the new value. SetPause keeps the same order.
    S().focused = focused;
    detail::World::Get().ForEachAwokenBehaviour(
        [focused](Behaviour* b) { b->OnApplicationFocus(focused); });
}

void Application::SetPause(bool paused) {
    if (S().paused == paused || S().quit) return;
    S().paused = paused;
    detail::World::Get().ForEachAwokenBehaviour(
        [paused](Behaviour* b) { b->OnApplicationPause(paused); });
}

void Application::Quit() {
    if (S().quitRequested || S().quit) return;
    // Set before any quit work, so a further Quit() call, for example from OnApplicationQuit,
    // returns early instead of starting the sequence again.
    S().quitRequested = true;
    if (!Engine::InFrame()) CarryOutQuit();
}

void Application::CarryOutQuit() {
    if (S().quit) return;
    auto& world = detail::World::Get();
    // The order matters: behaviours may make requests in OnApplicationQuit, the quit work
    // completes them while the objects still exist, and only then is the world destroyed.
    world.ForEachAwokenBehaviour([](Behaviour* b) { b->OnApplicationQuit(); });
    if (S().quitWork) S().quitWork();
    world.DestroyEverything();
    world.EndOfFrameCleanup();
    // What the quit saved is on the disk before the program goes on to end.
    WaitForFileWrites();
    // Set last, so isPlaying() stays true throughout the callbacks, the quit work and the
    // destruction hooks.
    S().quit = true;
}

void Application::SetQuitWork(std::function<void()> work) {
    S().quitWork = std::move(work);
}

bool Application::isQuitting() {
    return S().quitRequested || S().quit;
}
bool Application::hasQuit() {
    return S().quit;
}

int Application::targetFrameRate() {
    return S().targetFrameRate;
}
void Application::SetTargetFrameRate(int fps) {
    S().targetFrameRate = fps;
}

const std::string& Application::version() {
    static const std::string v = "0.1.0";
    return v;
}

RuntimePlatform Application::platform() {
    return S().platform;
}
void Application::SetPlatform(RuntimePlatform platform) {
    S().platform = platform;
}
bool Application::isMobilePlatform() {
    return S().platform == RuntimePlatform::Android ||
           S().platform == RuntimePlatform::IPhonePlayer;
}
bool Application::isEditor() {
    return S().platform == RuntimePlatform::LinuxEditor ||
           S().platform == RuntimePlatform::WindowsEditor ||
           S().platform == RuntimePlatform::OSXEditor;
}

std::string Application::persistentDataPath() {
    return Paths::PersistentDataPath().string();
}
std::string Application::temporaryCachePath() {
    return (Paths::DataDir() / "cache").string();
}
std::string Application::dataPath() {
    return Paths::ContentDir().string();
}
std::string Application::streamingAssetsPath() {
    return Paths::ContentDir().string();
}

bool Application::isBatchMode() {
    return S().batchMode;
}

void Application::SetBatchMode(bool batchMode) {
    S().batchMode = batchMode;
}

void Application::Reset() {
    // Platform and batch mode describe the host and survive the reset. Everything else returns to
    // its default, including the quit flags, the frame rate and the quit work, which has to be set
    // again if it is still wanted.
    const RuntimePlatform platform = S().platform;
    const bool batchMode = S().batchMode;
    S() = AppState{};
    S().platform = platform;
    S().batchMode = batchMode;
}

}  // namespace engine

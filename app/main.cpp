#include <chrono>
#include <memory>

#include "engine/app/DeviceSettings.h"
#include "engine/app/Host.h"
#include "engine/app/WindowBackend.h"
#include "engine/audio/Audio.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/profile/time/ServerTimeChecker.h"
#include "platform/common/Dispatcher.h"
#include "platform/common/ServiceContext.h"

namespace {

// How long the quit waits for the services' answers to the requests made at quit.
constexpr std::chrono::milliseconds kQuitWorkLimit{3000};

// The device facts the settings pose, the engine modules that do not plug themselves in when
// first used, and the sound backend named by the settings ("audio.backend": "null" or "sdl";
// windows default to "sdl", headless runs stay silent).
void SetUpModules(bool headless) {
    engine::ApplyDeviceSettings(engine::Settings::Shared());
    engine::RegisterPhysicsModule();
    engine::RegisterNavModule();
    const std::string audio = headless
                                  ? std::string("null")
                                  : engine::Settings::Shared().GetString("audio.backend", "sdl");
    if (!engine::Audio::SelectBackend(audio)) {
        engine::Log::Warning("Audio backend \"" + audio + "\" is not available; staying silent");
        engine::Audio::SelectBackend("null");
    }
}

}  // namespace

int main(int argc, char** argv) {
    engine::HostOptions options;
    const int exitCode = engine::Host::ParseOptions(argc, argv, options);
    if (exitCode >= 0) return exitCode;
    engine::Host::InstallSignalHandlers();
    // A window unless headless; headless runs that take a screenshot draw in a hidden one.
    std::unique_ptr<engine::WindowBackend> window;
    if (!options.headless || !options.screenshot.empty()) {
        engine::WindowOptions windowOptions;
        windowOptions.visible = !options.headless;
        windowOptions.frameTime = options.frameTime;
        // A counted run steps by the frame, as a headless one does, so both reach each scene
        // on the same frame.
        windowOptions.fixedStep = options.frames > 0;
        windowOptions.screenshot = options.screenshot;
        window = engine::WindowBackend::Create(windowOptions);
        if (!window) {
            if (!options.screenshot.empty()) {
                engine::Log::Error("No OpenGL context; the screenshot will not be written");
            }
            options.headless = true;
        }
    }
    // The same seed makes the same identifiers in the stand-ins.
    if (options.seed) platform::SeedIdentifiers(static_cast<std::uint32_t>(*options.seed));
    // A reproducible run (a seed and a frame count): the services answer on the frame clock, and
    // the time check runs on the main loop (a worker's answer would come in whatever frame the
    // worker happened to finish).
    if (options.seed && options.frames > 0) {
        platform::MainLoopDispatcher::SharedLoop()->UseFrameClock(true);
        Quorvale::Services::Impl::ServerTimeChecker::SetFactory(
            [] { return std::make_unique<Quorvale::Services::Impl::ServerTimeChecker>(); });
    }
    engine::Host host(options);
    // A person can play only in a window that shows.
    engine::Application::SetBatchMode(options.headless);
    if (window) host.SetBackend(std::move(window));
    host.SetModuleSetup([headless = options.headless] { SetUpModules(headless); });
    // The save made at quit goes to the services as requests whose answers come through the
    // main loop: they are handled before the objects go, so that it reaches the cloud.
    engine::Application::SetQuitWork(
        [] { platform::MainLoopDispatcher::SharedLoop()->RunDueWork(kQuitWorkLimit); });
    const int result = host.Run();
    // Another instance holds the data folder, or it is unusable: touch nothing in it.
    if (result == engine::Host::kExitNoDataFolder) return result;
    // Leaving: quit (destruction hooks run) if the loop ended on the frame count, and keep the
    // plain preferences, as the original platform does when the application ends.
    engine::Application::Quit();
    engine::PlayerPrefs::Save();
    return result;
}

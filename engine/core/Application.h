#pragma once

#include <functional>
#include <string>

#include "engine/core/SystemInfo.h"

namespace engine {

enum class RuntimePlatform {
    LinuxPlayer,
    Android,
    IPhonePlayer,
    WindowsPlayer,
    OSXPlayer,
    LinuxEditor,
    WindowsEditor,
    OSXEditor,
};

// The running application: focus, pause, quit, frame rate, version, platform, data folders.
// The host (and tests) simulate the phone with SetFocus / SetPause.
class Application {
public:
    static bool isPlaying();
    static bool isFocused();
    static bool isPaused();
    // Changes send OnApplicationFocus / OnApplicationPause to every live behaviour.
    static void SetFocus(bool focused);
    static void SetPause(bool paused);

    // Sends OnApplicationQuit to every live behaviour, then destroys every object (the
    // kept-across-loads ones too, so their destruction hooks run) and stops the loop. Inside a
    // frame this happens at the end of that frame.
    static void Quit();
    // Work the quit waits for: it runs after OnApplicationQuit has reached every behaviour and
    // before any object is destroyed (the host finishes the services' answers to the requests
    // made there, such as the save at quit). Empty: none.
    static void SetQuitWork(std::function<void()> work);
    static bool isQuitting();
    // True once the quit has been carried out: the host leaves its loop.
    static bool hasQuit();

    // The frame rate the game asks for (-1: the platform's default).
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);

    // The device's language (SystemInfo.h).
    static SystemLanguage systemLanguage() { return SystemInfo::systemLanguage(); }

    static const std::string& version();
    static RuntimePlatform platform();
    static void SetPlatform(RuntimePlatform platform);
    static bool isMobilePlatform();
    static bool isEditor();
    // Whether nobody can play: no window shows the game (tests and headless runs, the default).
    // The host clears it when it opens a visible window; the engine's reset keeps it.
    static bool isBatchMode();
    static void SetBatchMode(bool batchMode);

    // Data folders (engine/core/Paths.h).
    static std::string persistentDataPath();
    static std::string temporaryCachePath();
    static std::string dataPath();
    static std::string streamingAssetsPath();

    // ---- engine ----
    static void CarryOutQuit();
    static void Reset();
};

}  // namespace engine

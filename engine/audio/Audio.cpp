/*
 * Owns the one sound backend that sources play through and swaps it by name. Install ties sound to
 * the engine: a frame-loop system advances the sources on unscaled time, and a reset hook puts the
 * null backend back. The state starts with a null backend, so Backend has something to return
 * before any selection.
 */
#include "engine/audio/Audio.h"

#include <memory>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/detail/SdlAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

constexpr const char* kSystemId = "engine.audio";

class NullAudioBackend final : public AudioBackend {
public:
    const char* Name() const override { return "null"; }
    void Play(int, const std::string&, float, float, float, float, bool, float) override {
        ++plays_;
    }
    void Stop(int) override {}
    void SetPaused(int, bool) override {}
    void SetGain(int, float) override {}
    int PlayCount() const override { return plays_; }

private:
    int plays_ = 0;
};

struct State {
    std::unique_ptr<AudioBackend> backend = std::make_unique<NullAudioBackend>();
    std::string name = "null";
    bool hookAdded = false;
};

State& S() {
    static State state;
    return state;
}

}  // namespace

bool Audio::SelectBackend(std::string_view name) {
    State& s = S();
    if (name == "null") {
        s.backend = std::make_unique<NullAudioBackend>();
        s.name = "null";
        return true;
    }
    if (name == "sdl") {
        auto sdl = detail::MakeSdlAudioBackend();
        if (!sdl) {
            Log::Warning("Audio: no sound device could be opened; sound stays off");
            s.backend = std::make_unique<NullAudioBackend>();
            s.name = "null";
            return false;
        }
        s.backend = std::move(sdl);
        s.name = "sdl";
        return true;
    }
    Log::Warning("Audio: unknown sound backend \"" + std::string(name) + "\"; keeping " + s.name);
    return false;
}

const std::string& Audio::BackendName() {
    return S().name;
}

AudioBackend& Audio::Backend() {
    return *S().backend;
}

void Audio::Install() {
    State& s = S();
    // The hook is added once, but the system is looked up on each call. Install can therefore run
    // on every source enable, and it adds the system again if the loop no longer has it.
    if (!s.hookAdded) {
        s.hookAdded = true;
        Engine::AddResetHook(kSystemId, [] { Reset(); });
    }
    if (PlayerLoop::HasSystem(kSystemId)) return;
    PlayerLoop::AddSystem(
        LoopPhase::Update, kSystemId, [] { AudioSource::AdvanceAll(Time::unscaledDeltaTime()); },
        100);
}

void Audio::Reset() {
    // Sources may still hold voice numbers given to the old backend. The null backend ignores
    // every number, so their later Stop calls do nothing.
    SelectBackend("null");
    AudioListener::SetVolume(1.0f);
    AudioListener::SetPause(false);
}

}  // namespace engine

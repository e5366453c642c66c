#pragma once

#include <string>
#include <string_view>

namespace engine {

class AudioBackend;

// The sound output. "null" (the default, and in tests) plays nothing but keeps every
// source's timing; "sdl" plays generated tones through SDL2_mixer. Selecting an unknown name,
// or "sdl" where no sound device opens, logs it and keeps (or falls back to) the null one.
class Audio {
public:
    static bool SelectBackend(std::string_view name);
    static const std::string& BackendName();
    static AudioBackend& Backend();
    // Plugs source timing into the frame loop (done when a source is first enabled).
    static void Install();
    // Engine reset: back to the null backend, listener volume 1, not paused.
    static void Reset();
};

// What a sound backend does. Voices are numbered by the sources; the timing is the sources'.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual const char* Name() const = 0;
    virtual void Play(int voice, const std::string& clipName, float length, float frequency,
                      float gain, float pitch, bool loop, float startTime) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetPaused(int voice, bool paused) = 0;
    virtual void SetGain(int voice, float gain) = 0;
    // Voices started so far (the null backend counts them; tests read it).
    virtual int PlayCount() const = 0;
};

}  // namespace engine

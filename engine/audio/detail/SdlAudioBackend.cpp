/*
 * Stands in for recorded sound by generating sine tones and playing them on SDL_mixer channels.
 * Play takes a free channel and notes the source's voice number against it; Stop, SetPaused and
 * SetGain find the channel again through that number. Tones are built on first use and kept until
 * the backend is destroyed, because the mixer reads their samples in place.
 */
#include "engine/audio/detail/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace engine::detail {

namespace {

constexpr int kRate = 22050;
constexpr int kChannels = 32;
constexpr float kMaxToneSeconds = 4.0f;  // long clips (music) loop a short tone

class SdlAudioBackend final : public AudioBackend {
public:
    ~SdlAudioBackend() override {
        // A failed Open has already undone its own steps, so there is nothing to close.
        if (!opened_) return;
        // Channels are halted before the chunks they play are freed, and the chunks are freed
        // before the device closes. The sample buffers go last, with the map itself.
        Mix_HaltChannel(-1);
        for (auto& [name, tone] : tones_) Mix_FreeChunk(tone.chunk);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool Open() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log::Warning(std::string("Audio: SDL audio failed: ") + SDL_GetError());
            return false;
        }
        if (Mix_OpenAudio(kRate, AUDIO_S16SYS, 1, 1024) != 0) {
            Log::Warning(std::string("Audio: opening the sound device failed: ") + Mix_GetError());
            // Undone here because opened_ is still false, which makes the destructor skip its
            // cleanup.
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        Mix_AllocateChannels(kChannels);
        voices_.assign(kChannels, 0);
        opened_ = true;
        return true;
    }

    const char* Name() const override { return "sdl"; }

    void Play(int voice, const std::string& clipName, float length, float frequency, float gain,
              float pitch, bool loop, float startTime) override {
        ++plays_;
        Mix_Chunk* chunk = ToneFor(clipName, length, frequency, pitch);
        if (!chunk) return;
        const bool longClip = length > kMaxToneSeconds;
        // The first -1 asks for any free channel; a loop count of -1 repeats without end. A 10 s
        // clip that does not loop thus repeats its 4 s tone until the source calls Stop.
        const int channel = Mix_PlayChannel(-1, chunk, (loop || longClip) ? -1 : 0);
        // With all channels busy the sound is dropped, and later calls for this voice find no
        // channel and do nothing.
        if (channel < 0 || channel >= kChannels) return;
        voices_[static_cast<std::size_t>(channel)] = voice;
        Mix_Volume(channel, Volume(gain));
        // A long non-looping clip is cut off when its length has passed (the source stops it).
    }

    void Stop(int voice) override {
        if (const int c = ChannelOf(voice); c >= 0) Mix_HaltChannel(c);
    }
    void SetPaused(int voice, bool paused) override {
        if (const int c = ChannelOf(voice); c >= 0) paused ? Mix_Pause(c) : Mix_Resume(c);
    }
    void SetGain(int voice, float gain) override {
        if (const int c = ChannelOf(voice); c >= 0) Mix_Volume(c, Volume(gain));
    }
    int PlayCount() const override { return plays_; }

private:
    struct Tone {
        std::vector<std::int16_t> samples;
        Mix_Chunk* chunk = nullptr;
    };

    static int Volume(float gain) {
        // Gain above 1 is legal for sources but is capped here; 0.5 becomes 64 of the mixer's 128.
        const float v = gain < 0.0f ? 0.0f : (gain > 1.0f ? 1.0f : gain);
        return static_cast<int>(std::lround(v * MIX_MAX_VOLUME));
    }

    int ChannelOf(int voice) const {
        if (voice == 0) return -1;
        for (int c = 0; c < kChannels; ++c) {
            // A finished channel keeps its old number, so it must also be playing to match. Paused
            // channels still count as playing, which lets SetPaused resume them.
            if (voices_[static_cast<std::size_t>(c)] == voice && Mix_Playing(c)) return c;
        }
        return -1;
    }

    // A sine tone with short fades, pitched from the clip's frequency or its name.
    Mix_Chunk* ToneFor(const std::string& name, float length, float frequency, float pitch) {
        // Pitch is part of the key because it is baked into the samples.
        const std::string key = name + "@" + std::to_string(pitch);
        if (auto it = tones_.find(key); it != tones_.end()) return it->second.chunk;
        // Without a frequency, the name's hash picks a whole number from 220 to 879 Hz, so a clip
        // keeps its tone throughout a run.
        float hz = frequency > 0.0f
                       ? frequency
                       : 220.0f + static_cast<float>(std::hash<std::string>{}(name) % 660u);
        if (pitch > 0.0f) hz *= pitch;
        const float seconds = std::fmin(std::fmax(length, 0.05f), kMaxToneSeconds);
        const int count = static_cast<int>(seconds * kRate);
        // This is 220 samples, about 10 ms. The shortest tone, 0.05 s or 1102 samples, has room
        // for both fades, which prevent clicks at the ends.
        const int fade = kRate / 100;
        Tone tone;
        tone.samples.resize(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            float env = 1.0f;
            if (i < fade) env = static_cast<float>(i) / fade;
            if (count - i < fade) env = static_cast<float>(count - i) / fade;
            const float s = std::sin(2.0f * 3.14159265f * hz * static_cast<float>(i) / kRate);
            tone.samples[static_cast<std::size_t>(i)] =
                static_cast<std::int16_t>(s * env * 0.3f * 32767.0f);
        }
        // The chunk points at the vector's buffer without copying it. Moving the tone into the map
        // keeps that buffer, but resizing the samples later would leave the chunk dangling.
        tone.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(tone.samples.data()),
                                       static_cast<Uint32>(count * sizeof(std::int16_t)));
        if (!tone.chunk) return nullptr;
        auto [it, inserted] = tones_.emplace(key, std::move(tone));
        return it->second.chunk;
    }

    std::map<std::string, Tone> tones_;
    std::vector<int> voices_;
    int plays_ = 0;
    bool opened_ = false;
};

}  // namespace

std::unique_ptr<AudioBackend> MakeSdlAudioBackend() {
    auto backend = std::make_unique<SdlAudioBackend>();
    if (!backend->Open()) return nullptr;
    return backend;
}

}  // namespace engine::detail

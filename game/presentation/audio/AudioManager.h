#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/serial/Fields.h"
#include "engine/tween/Tween.h"
#include "game/foundation/core/Singleton.h"
#include "game/presentation/audio/AudioInfo.h"
#include "game/presentation/audio/SoundClipSettings.h"
#include "game/presentation/audio/SoundType.h"

namespace Quorvale::Audio {

// The game's sound service: one audio source per channel (made on demand in the active scene,
// so it ends with that scene), routed into the mixer group of the channel's name, whose exposed
// parameter of the same name carries the player's volume. Remembers the scene's main music so a
// temporary track can be cross-faded in and the main music resumed where it stopped.
//
// Volumes are kept in the preferences "MasterVolumes" (float) and "AudioVolumes" (the volume
// list as XML). Loading completes the list with every channel it lacks, at volume 1, so every
// channel can always be set. Fades run on real time.
class AudioManager : public Singleton<AudioManager> {
public:
    static constexpr const char* FileName = "Audio";
    static constexpr const char* SavePath = "Assets/Resources/Quorvale";

    // One channel's volume as saved.
    struct AudioVolume {
        std::string Name;     // a channel name
        float Volume = 1.0f;  // 0..1

        SALTREIGN_RECORD("Quorvale.Audio.AudioManager+AudioVolume", Name, Volume)
    };

    std::shared_ptr<engine::AudioMixer> MasterMixer;
    std::map<SoundType, engine::Ref<engine::AudioSource>> AudioSources;
    std::shared_ptr<Quorvale::Audio::AudioInfo> AudioInfo;
    std::vector<AudioVolume> AudioVolumes;
    float masterVolumes = 1.0f;
    engine::tween::Tween _crossFadeTween;
    std::shared_ptr<engine::AudioClip> CurrentMusic;  // the main music
    float currentTime = 0.0f;                         // seconds into the main music

    // ---- channels and volumes ----
    engine::AudioSource* GetAudioSources(SoundType type);
    std::shared_ptr<engine::AudioMixerGroup> GetAudioMixerGroup(SoundType type) const;
    void SetVolume(const std::string& name, float volume);
    void SetVolume(SoundType type, float volume);
    float GetVolume(SoundType type) const;
    void SetMasterVolume(float volume);
    float GetMasterVolume() const { return masterVolumes; }
    // Tweens the mixer parameter `name` to `endValue` dB over `duration` real seconds.
    void FadeVolume(const std::string& name, float endValue, float duration);
    virtual void Save();
    virtual void Load();
    virtual std::vector<AudioVolume> CreateDefaultAudioVolumes();

    // ---- one-shots (they do not interrupt what plays on the channel) ----
    // Sets the channel's pitch, which stays for everything on that channel.
    void PlayOneShot(const std::shared_ptr<engine::AudioClip>& clip, float volume, SoundType type,
                     float pitch = 1.0f);
    void PlayOneShot(const std::string& id, SoundType type);
    // An entry at its own volume; the channel's pitch is left as it is.
    void PlayOneShot(const SoundClipSettings& settings, SoundType type);
    void PlayRandomOneShot(const std::vector<std::shared_ptr<engine::AudioClip>>& clips,
                           float volume, SoundType type);

    // ---- music ----
    // Nothing when the music source already holds `clip`; else it loops it and makes it the
    // main music.
    void PlayMusic(const std::shared_ptr<engine::AudioClip>& clip, float volume);
    void PlayMusic(float volume);
    void PlayMusic(const std::string& id);
    void PlayMusic(const std::string& id, float volume);
    void PlayMusic(const SoundIdSettings& settings);
    // Fades the music out and `clip` in, `speed` real seconds each way; leaving the main music
    // remembers its position and coming back to it resumes there.
    void CrossFadeMusic(const std::shared_ptr<engine::AudioClip>& clip, float speed);
    void StopMusic();

    void StopAllSounds(bool ignoreMusic);
    std::vector<SoundIdSettings> GetAudioSettings(const std::string& id, SoundType type) const;

    // b + c * (1 - (t/d - 1)^4).
    static float EaseOut(float t, float b, float c, float d);
    // The mixer level for a volume: -80 dB x (1 - v)^4, so 0 -> -80 dB and 1 -> 0 dB.
    static float VolumeToDecibels(float volume);

    void OnDestroy() override;

protected:
    void Ini() override;
    void Start() override;
    virtual engine::AudioSource* CreateAudioAudioSource(const std::string& name);
    void SetVolumeInMixer(const std::string& name, float volume);

private:
    AudioVolume* FindVolume(const std::string& name);
    const AudioVolume* FindVolume(const std::string& name) const;
};

}  // namespace Quorvale::Audio

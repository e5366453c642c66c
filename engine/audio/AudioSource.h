#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Behaviour.h"
#include "engine/core/EnabledList.h"

namespace engine {

// Plays clips. Playback advances on real time (unaffected by the time scale), stops advancing
// while AudioListener::pause() is set, and ends for a non-looping clip once its length has
// passed (pitch speeds it up). One-shots play over the source's own clip and count as playing.
// Disabling the source stops it; enabling it plays the clip when playOnAwake is set.
class AudioSource : public Behaviour {
public:
    AudioSource();
    // A copy has the same settings and starts silent.
    AudioSource(const AudioSource& other);
    ~AudioSource() override;
    Component* CloneInto(GameObject& target) const override;

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    void SetClip(std::shared_ptr<AudioClip> clip);
    float volume() const { return volume_; }
    void SetVolume(float v);  // 0..1
    float pitch() const { return pitch_; }
    void SetPitch(float p) { pitch_ = p; }
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool mute() const { return mute_; }
    void SetMute(bool mute) { mute_ = mute; }
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool v) { playOnAwake_ = v; }
    bool ignoreListenerPause() const { return ignoreListenerPause_; }
    void SetIgnoreListenerPause(bool v) { ignoreListenerPause_ = v; }
    // 0 = 2D, 1 = fully 3D (volume falls off with the distance to the listener).
    float spatialBlend() const { return spatialBlend_; }
    void SetSpatialBlend(float v);
    float minDistance() const { return minDistance_; }
    void SetMinDistance(float d) { minDistance_ = d; }
    float maxDistance() const { return maxDistance_; }
    void SetMaxDistance(float d) { maxDistance_ = d; }
    const std::shared_ptr<AudioMixerGroup>& outputAudioMixerGroup() const { return group_; }
    void SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group) {
        group_ = std::move(group);
    }

    // Playing position of the clip in seconds.
    float time() const { return time_; }
    void SetTime(float seconds);

    void Play();
    void PlayDelayed(float delaySeconds);
    void Stop();
    void Pause();
    void UnPause();
    // Plays `clip` once over whatever plays; volumeScale may exceed 1.
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1.0f);
    bool isPlaying() const;
    // One-shots still sounding.
    int oneShotCount() const { return static_cast<int>(oneShots_.size()); }

    // The gain the backend is given: volume x group chain x listener x distance (0 when muted).
    float EffectiveGain(float volumeScale = 1.0f) const;

    // Advances every playing source by `unscaledDeltaTime` (the frame loop does this).
    static void AdvanceAll(float unscaledDeltaTime);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Voice {
        std::shared_ptr<AudioClip> clip;
        float time = 0.0f;
        float scale = 1.0f;
        int id = 0;
    };
    void Advance(float dt);
    void StartMain();
    void StopOneShots();

    std::shared_ptr<AudioClip> clip_;
    std::shared_ptr<AudioMixerGroup> group_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    float spatialBlend_ = 0.0f;
    float minDistance_ = 1.0f;
    float maxDistance_ = 500.0f;
    float time_ = 0.0f;
    float delay_ = 0.0f;  // seconds left before a delayed play starts
    bool loop_ = false;
    bool mute_ = false;
    bool playOnAwake_ = true;
    bool ignoreListenerPause_ = false;
    bool playing_ = false;  // the main clip is playing (or waiting for its delay)
    bool paused_ = false;
    int voice_ = 0;  // backend voice of the main clip
    std::vector<Voice> oneShots_;
    EnabledSlot registryIndex_;
};

}  // namespace engine

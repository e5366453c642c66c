/*
 * Each source keeps its own clock and tells the backend when to start, pause or stop a voice, so
 * timing and isPlaying work even with the null backend. Enabling a source puts it in a registry;
 * AdvanceAll then steps the registered sources once per frame and ends clips whose length has
 * passed. The main clip has one voice at a time, with 0 meaning none, while one-shots carry their
 * own voices and clocks.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/EnabledList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
EnabledList<AudioSource>& Registry() {
    static EnabledList<AudioSource> sources;
    return sources;
}
int NextVoice() {
    // Numbers start at 1 because 0 means "no voice".
    static int next = 0;
    return ++next;
}
}  // namespace

AudioSource::AudioSource() = default;

// Playback state and the registry slot are left at their defaults. A copied voice number would let
// one source stop the other's sound. A new setting has to be added to this list to be cloned.
AudioSource::AudioSource(const AudioSource& o)
    : Behaviour(o),
      clip_(o.clip_),
      group_(o.group_),
      volume_(o.volume_),
      pitch_(o.pitch_),
      spatialBlend_(o.spatialBlend_),
      minDistance_(o.minDistance_),
      maxDistance_(o.maxDistance_),
      loop_(o.loop_),
      mute_(o.mute_),
      playOnAwake_(o.playOnAwake_),
      ignoreListenerPause_(o.ignoreListenerPause_) {}

Component* AudioSource::CloneInto(GameObject& target) const {
    return CloneComponent(*this, target);
}

AudioSource::~AudioSource() {
    // If the slot is still registered, the source must leave the registry here, or AdvanceAll
    // would later use a dangling pointer.
    if (registryIndex_.in()) OnDisable();
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip_ == clip) return;
    // Stop also ends the one-shots; if the main clip is idle, they play on.
    if (playing_) Stop();
    clip_ = std::move(clip);
    time_ = 0.0f;
}

void AudioSource::SetVolume(float v) {
    volume_ = Mathf::Clamp01(v);
}
void AudioSource::SetSpatialBlend(float v) {
    spatialBlend_ = Mathf::Clamp01(v);
}

void AudioSource::SetTime(float seconds) {
    const float length = clip_ ? clip_->length : 0.0f;
    time_ = Mathf::Clamp(seconds, 0.0f, length);
}

float AudioSource::EffectiveGain(float volumeScale) const {
    if (mute_) return 0.0f;
    float gain = volume_ * volumeScale * AudioListener::volume();
    if (group_) gain *= group_->Gain();
    if (spatialBlend_ > 0.0f) {
        if (const AudioListener* listener = AudioListener::Current()) {
            // Beyond the minimum distance the gain falls as near / d. With a minimum of 2, a
            // distance of 8 and a blend of 0.5, falloff is 0.25 and the factor 0.625. Past
            // maxDistance it stops falling but does not drop to silence.
            const float d = Mathf::Min(
                Vector3::Distance(listener->transform()->position(), transform()->position()),
                maxDistance_);
            const float near = Mathf::Max(minDistance_, 0.0001f);
            const float falloff = d <= near ? 1.0f : near / d;
            gain *= Mathf::LerpUnclamped(1.0f, falloff, spatialBlend_);
        }
    }
    return gain;
}

void AudioSource::StartMain() {
    // The old voice is stopped before its number is replaced, since afterwards nothing could
    // address it.
    if (voice_ != 0) Audio::Backend().Stop(voice_);
    voice_ = NextVoice();
    Audio::Backend().Play(voice_, clip_->name(), clip_->length, clip_->frequency, EffectiveGain(),
                          pitch_, loop_, time_);
}

void AudioSource::Play() {
    if (!clip_ || !isActiveAndEnabled()) return;
    // Only a restart rewinds. On a stopped source, a position given to SetTime is kept as the
    // starting point.
    if (playing_) time_ = 0.0f;
    playing_ = true;
    paused_ = false;
    delay_ = 0.0f;
    StartMain();
}

void AudioSource::PlayDelayed(float delaySeconds) {
    if (!clip_ || !isActiveAndEnabled()) return;
    if (delaySeconds <= 0.0f) {
        Play();
        return;
    }
    // While the delay runs, the source counts as playing but has no voice; Advance starts one when
    // the delay is used up.
    if (voice_ != 0) Audio::Backend().Stop(voice_);
    voice_ = 0;
    time_ = 0.0f;
    playing_ = true;
    paused_ = false;
    delay_ = delaySeconds;
}

void AudioSource::StopOneShots() {
    for (const Voice& v : oneShots_) Audio::Backend().Stop(v.id);
    oneShots_.clear();
}

void AudioSource::Stop() {
    if (voice_ != 0) Audio::Backend().Stop(voice_);
    voice_ = 0;
    playing_ = false;
    paused_ = false;
    delay_ = 0.0f;
    time_ = 0.0f;
    StopOneShots();
}

void AudioSource::Pause() {
    if (paused_) return;
    paused_ = true;
    if (voice_ != 0) Audio::Backend().SetPaused(voice_, true);
    for (const Voice& v : oneShots_) Audio::Backend().SetPaused(v.id, true);
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    if (voice_ != 0) Audio::Backend().SetPaused(voice_, false);
    for (const Voice& v : oneShots_) Audio::Backend().SetPaused(v.id, false);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
    if (!clip || !isActiveAndEnabled()) return;
    Voice v;
    v.clip = clip;
    v.scale = volumeScale < 0.0f ? 0.0f : volumeScale;
    v.id = NextVoice();
    Audio::Backend().Play(v.id, clip->name(), clip->length, clip->frequency, EffectiveGain(v.scale),
                          pitch_, false, 0.0f);
    oneShots_.push_back(std::move(v));
}

bool AudioSource::isPlaying() const {
    if (paused_) return false;
    return playing_ || !oneShots_.empty();
}

void AudioSource::Advance(float dt) {
    if (paused_ || (AudioListener::pause() && !ignoreListenerPause_)) return;
    // A negative pitch counts as 0, so the clock stands still and the clip does not end by itself.
    const float rate = Mathf::Max(pitch_, 0.0f);
    if (playing_ && clip_) {
        float step = dt;
        if (delay_ > 0.0f) {
            delay_ -= dt;
            // The part of the frame beyond the delay is played at once: with 0.05 s left and a dt
            // of 0.08, the clip advances 0.03 s in this frame.
            step = delay_ < 0.0f ? -delay_ : 0.0f;
            if (delay_ <= 0.0f) {
                delay_ = 0.0f;
                StartMain();
            }
        }
        if (delay_ <= 0.0f) {
            time_ += step * rate;
            const float length = clip_->length;
            if (time_ >= length) {
                // Wrapping keeps the overshoot: 1.6 s in a 1.5 s loop becomes 0.1 s. A looping
                // clip of zero length ends instead, as fmod by 0 gives NaN.
                if (loop_ && length > 0.0f) {
                    time_ = std::fmod(time_, length);
                } else {
                    Audio::Backend().Stop(voice_);
                    voice_ = 0;
                    playing_ = false;
                    time_ = 0.0f;
                }
            } else if (voice_ != 0) {
                // Sent every frame so that changes in volume, mute, mixer or distance reach a
                // voice already playing.
                Audio::Backend().SetGain(voice_, EffectiveGain());
            }
        }
    } else if (playing_) {
        playing_ = false;
    }
    for (std::size_t i = 0; i < oneShots_.size();) {
        Voice& v = oneShots_[i];
        v.time += dt * rate;
        if (v.time >= v.clip->length) {
            Audio::Backend().Stop(v.id);
            // The index stays put after an erase, because the next one-shot has moved into this
            // place.
            oneShots_.erase(oneShots_.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

void AudioSource::AdvanceAll(float unscaledDeltaTime) {
    // A copy: advancing never adds sources, but a backend might run code that does.
    const std::vector<AudioSource*> sources = Registry().items();
    for (AudioSource* s : sources) {
        if (s->registryIndex_.in()) s->Advance(unscaledDeltaTime);
    }
}

void AudioSource::OnEnable() {
    Audio::Install();
    Registry().Add(this, registryIndex_);
    if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() {
    // Voices are stopped before the source leaves the registry; after that, Advance would no
    // longer run to end them.
    Stop();
    Registry().Remove(registryIndex_,
                      [](AudioSource& s) -> EnabledSlot& { return s.registryIndex_; });
}

}  // namespace engine

/*
 * Plays battle effects on the FX channel through the audio manager. Gun sounds arrive by event
 * while the component is enabled and are not paced; hit and destroy sounds are direct calls that
 * go through PlayPaced. These two kinds keep separate last times and waits, so a burst of one does
 * not silence the other.
 */
#include "game/presentation/audio/GameSounds.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/foundation/events/EventManager.h"
#include "game/presentation/audio/AudioManager.h"

using Quorvale::Audio::AudioManager;
using Quorvale::Audio::SoundType;

namespace {

float DrawGap() {
    return engine::Random::Range(0.1f, 0.25f);
}

// Plays `clip` when the gap since `last` has passed, then starts a new gap.
void PlayPaced(const std::shared_ptr<engine::AudioClip>& clip, float volume, float& last,
               float& wait) {
    const float now = engine::Time::realtimeSinceStartup();
    // With last 10.0 and wait 0.2, a request at 10.1 is dropped and leaves both values alone; one
    // at 10.3 plays.
    if (now < last + wait) return;
    AudioManager::Instance()->PlayOneShot(clip, volume, SoundType::FX, 1.0f);
    last = now;
    wait = DrawGap();
}

}  // namespace

void GameSounds::Awake() {
    Instance = this;
    randomHitWait = DrawGap();
    randomDestroyWait = DrawGap();
}

void GameSounds::OnEnable() {
    EventManager::OnGunsFired.Add(this, &GameSounds::OnGunsFired);
}

void GameSounds::OnDisable() {
    EventManager::OnGunsFired.Remove(this, &GameSounds::OnGunsFired);
}

void GameSounds::OnDestroy() {
    // A newer instance may have taken the slot in its Awake and must not be cleared.
    if (Instance == this) Instance = nullptr;
}

void GameSounds::OnGunsFired(float /*intensity*/) {
    if (FireSounds.empty()) return;
    const float pitch = engine::Random::Range(PitchMin, PitchMax);
    const auto& clip = FireSounds[engine::Random::Range(0, static_cast<int>(FireSounds.size()))];
    AudioManager::Instance()->PlayOneShot(clip, 1.0f, SoundType::FX, pitch);
}

void GameSounds::PlayHitFX(const std::shared_ptr<engine::AudioClip>& clip) {
    PlayPaced(clip, 1.0f, lastHitFireTime, randomHitWait);
}

void GameSounds::PlayDestroyFX(const std::shared_ptr<engine::AudioClip>& clip) {
    PlayPaced(clip, 0.2f, lastDestroyFireTime, randomDestroyWait);
}

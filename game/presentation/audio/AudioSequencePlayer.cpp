#include "game/presentation/audio/AudioSequencePlayer.h"

#include "engine/tween/AudioTweens.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/missions/api/MissionEvents.h"

namespace Quorvale::Audio {

void AudioSequencePlayer::Awake() {
    source = gameObject()->GetComponent<engine::AudioSource>();
    if (!source) source = gameObject()->AddComponent<engine::AudioSource>();
}

// Subscribed on every enable, so a player that was switched off and on again still follows
// scene loads and mission ends.
void AudioSequencePlayer::OnEnable() {
    if (PlayOnAwake) LoadInScenes::OnSceneLoaded.Add(this, &AudioSequencePlayer::OnStart);
    MissionEvents::OnMissionFail.Add(this, &AudioSequencePlayer::FadeOut);
    MissionEvents::OnMissionComplete.Add(this, &AudioSequencePlayer::FadeOut);
}

void AudioSequencePlayer::OnDisable() {
    LoadInScenes::OnSceneLoaded.Remove(this, &AudioSequencePlayer::OnStart);
    MissionEvents::OnMissionFail.Remove(this, &AudioSequencePlayer::FadeOut);
    MissionEvents::OnMissionComplete.Remove(this, &AudioSequencePlayer::FadeOut);
}

void AudioSequencePlayer::OnStart() {
    Stop();
    Play();
}

void AudioSequencePlayer::Stop() {
    PlayIndex = 0;
    if (source) source->Stop();
}

void AudioSequencePlayer::Play() {
    if (!source) return;
    StopCoroutine(endTimer_);
    endTimer_ = {};
    // The list is over: stay silent rather than read past its end.
    if (PlayIndex < 0 || PlayIndex >= static_cast<int>(PlayList.size())) {
        source->Stop();
        return;
    }
    const AudioData& entry = PlayList[PlayIndex];
    source->SetClip(entry.Clip);
    if (entry.Loop) {
        source->SetLoop(true);
    } else {
        const float length = entry.Clip ? entry.Clip->length : 0.0f;
        endTimer_ = StartCoroutine(EndOfEntry(entry.EndFrame >= 0.0f ? entry.EndFrame : length));
    }
    source->SetVolume(1.0f);
    source->Play();
}

engine::Routine AudioSequencePlayer::EndOfEntry(float seconds) {
    source->SetLoop(false);
    co_await engine::WaitForSeconds(seconds);
    endTimer_ = {};  // this routine ends here; Play must not stop it
    ++PlayIndex;
    Play();
}

void AudioSequencePlayer::Next() {
    ++PlayIndex;
    Play();
}

void AudioSequencePlayer::FadeOut() {
    if (source) engine::tween::Fade(source, 0.0f, 0.5f);
}

}  // namespace Quorvale::Audio

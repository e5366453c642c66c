/*
 * Crossfades between two looping sources. PushClip and PopClip change the stack and call Fade,
 * which starts the top clip on currentChannel, lowers the other channel and then swaps the two.
 * With an empty stack nothing is started, and the channel filled last is faded out.
 */
#include "game/presentation/audio/StackFader.h"

#include "engine/core/Time.h"
#include "game/presentation/audio/AudioManager.h"

namespace Quorvale::Audio {

void StackFader::Ini() {
    if (channels.empty()) channels.resize(2);
    auto group = AudioManager::Instance()->GetAudioMixerGroup(SoundType::FX);
    for (auto& channel : channels) {
        auto* source = gameObject()->AddComponent<engine::AudioSource>();
        source->SetPlayOnAwake(false);
        source->SetOutputAudioMixerGroup(group);
        source->SetLoop(true);
        channel = source;
    }
    // Moves currentChannel from its default 0 to 1, so the first push fades up channel 1 and the
    // second channel 0.
    CycleNextChannel();
}

void StackFader::PushClip(std::shared_ptr<engine::AudioClip> clip) {
    clips.push(std::move(clip));
    Fade();
}

void StackFader::PopClip() {
    if (clips.empty()) return;
    clips.pop();
    Fade();
}

void StackFader::Fade() {
    if (channels.size() < 2) return;
    // Both old fades stop first, or they would go on writing volumes to the channels the new ones
    // drive.
    StopCoroutine(routineA);
    StopCoroutine(routineB);
    if (!clips.empty()) {
        engine::Ref<engine::AudioSource> channel = channels[currentChannel];
        if (channel) channel->SetClip(clips.top());
        routineA = StartCoroutine(FadeRoutine(FadeDirection::FadeUp, channel));
    }
    routineB = StartCoroutine(FadeRoutine(FadeDirection::FadeDown, channels[PeekNext()]));
    CycleNextChannel();
}

engine::Routine StackFader::FadeRoutine(FadeDirection direction,
                                        engine::Ref<engine::AudioSource> channel) {
    if (!channel) co_return;
    if (direction == FadeDirection::FadeUp) channel->Play();
    float t = 0.0f;
    while (t < 1.0f) {
        if (!channel) co_return;
        // Halfway, at t 0.5, the rising channel is at 0.25 and the falling one at 0.75.
        channel->SetVolume(direction == FadeDirection::FadeUp ? t * t : 1.0f - t * t);
        t += engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
}

}  // namespace Quorvale::Audio

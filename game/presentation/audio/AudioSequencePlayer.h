#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/serial/Fields.h"

namespace Quorvale::Audio {

// One track of a playlist: the whole clip (EndFrame -1) or its first EndFrame seconds, or the
// clip repeated for ever (Loop).
struct AudioData {
    std::shared_ptr<engine::AudioClip> Clip;
    bool Loop = false;
    float EndFrame = -1.0f;  // seconds; -1 = the whole clip

    SALTREIGN_RECORD("Quorvale.Audio.AudioData", Clip, Loop, EndFrame)
};

// Plays a list of tracks in order on its own audio source, from the first after every finished
// scene load, and fades out when the battle mission ends. Track ends are timed on game time.
// Past the last track the player stops. It listens while enabled.
class AudioSequencePlayer : public engine::Behaviour {
public:
    std::vector<AudioData> PlayList;
    bool PlayOnAwake = true;
    engine::AudioSource* source = nullptr;
    int PlayIndex = 0;

    void Play();
    void Next();
    void Stop();
    void OnStart();
    void FadeOut();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine EndOfEntry(float seconds);
    engine::Coroutine endTimer_;
};

}  // namespace Quorvale::Audio

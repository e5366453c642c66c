#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"

// Starts its scene's music when the scene starts, as the main music. A treasure-hunt variant
// plays only in a treasure hunt and an ordinary one only outside of one, so a scene may carry
// both.
class PlayMusic : public engine::Behaviour {
public:
    bool IsTreasureMusic = false;
    std::shared_ptr<engine::AudioClip> Clip;
    float Volume = 1.0f;
    engine::AudioSource* audioSource = nullptr;  // not used

    // Stops the music channel.
    void StopMusic();

protected:
    void Start() override;
};

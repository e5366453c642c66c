#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/presentation/audio/PlayMusic.h"

// Stops the scene music when it starts and, with replaceWithMusic, plays its own clip instead.
class RemoveBackgroundMusic : public engine::Behaviour {
public:
    std::shared_ptr<engine::AudioClip> Clip;
    float Volume = 1.5f;  // above the source's range: full volume
    std::vector<PlayMusic*> musicScripts;
    bool replaceWithMusic = false;

protected:
    void Start() override {
        musicScripts = engine::Object::FindObjectsOfType<PlayMusic>();
        for (PlayMusic* music : musicScripts) music->StopMusic();
        if (replaceWithMusic) Quorvale::Audio::AudioManager::Instance()->PlayMusic(Clip, Volume);
    }
};

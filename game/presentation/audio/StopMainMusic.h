#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/presentation/audio/PlayMusic.h"

// Stops the scene music each time its object is enabled.
class StopMainMusic : public engine::Behaviour {
protected:
    void OnEnable() override {
        if (PlayMusic* music = engine::Object::FindObjectOfType<PlayMusic>()) music->StopMusic();
    }
};

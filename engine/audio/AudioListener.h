#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

// The ears of the scene (on the main camera). Its statics are the overall volume and the
// pause switch: while paused, sources stop advancing (and stay "playing").
class AudioListener : public Behaviour {
public:
    Component* CloneInto(GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    static float volume();
    static void SetVolume(float volume);
    static bool pause();
    static void SetPause(bool paused);
    // The enabled listener (first in creation order), or nullptr.
    static AudioListener* Current();
};

}  // namespace engine

/*
 * Keeps the overall volume and pause switch as globals, so they hold even when no listener exists,
 * and looks up the current listener afresh on each call instead of caching it.
 */
#include "engine/audio/AudioListener.h"

#include "engine/core/GameObject.h"

namespace engine {

namespace {
float gVolume = 1.0f;
bool gPaused = false;
}  // namespace

float AudioListener::volume() {
    return gVolume;
}
void AudioListener::SetVolume(float volume) {
    gVolume = volume < 0.0f ? 0.0f : volume;
}
bool AudioListener::pause() {
    return gPaused;
}
void AudioListener::SetPause(bool paused) {
    gPaused = paused;
}

AudioListener* AudioListener::Current() {
    for (AudioListener* l : Object::FindObjectsOfType<AudioListener>()) {
        if (l->isActiveAndEnabled()) return l;
    }
    return nullptr;
}

}  // namespace engine

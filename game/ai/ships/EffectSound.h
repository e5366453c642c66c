#pragma once

#include <memory>

namespace engine {
class AudioClip;
}

// Plays `clip` once on the effects channel at volume 1 and a random pitch in 0.5..1.4, when the
// game's audio manager is up (the AI's weapon effects use it).
void PlayEffectSound(const std::shared_ptr<engine::AudioClip>& clip);

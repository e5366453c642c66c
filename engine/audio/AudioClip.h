#pragma once

#include <memory>
#include <string>

#include "engine/core/ContentRecord.h"
#include "engine/core/JsonRecordFwd.h"

namespace engine {

// A sound as content (content/data/audio/<name>.json): its length and, for the sound backend,
// the pitch of the short generated tone that stands in for the recorded sound.
//   {"$type": "AudioClip", "length": 1.5, "frequency": 440}
class AudioClip : public ContentRecord {
public:
    float length = 0.0f;     // seconds
    float frequency = 0.0f;  // Hz of the stand-in tone; 0 picks one from the clip's name

    // A clip made in code (tests, generated sounds).
    static std::shared_ptr<AudioClip> Create(std::string name, float lengthSeconds,
                                             float frequencyHz = 0.0f);

    SALTREIGN_RECORD("AudioClip", length, frequency)
};

}  // namespace engine

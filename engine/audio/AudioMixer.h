#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ContentRecord.h"
#include "engine/core/JsonRecordFwd.h"

namespace engine {

namespace detail {
// The exposed parameters of one mixer, shared with its groups.
struct MixerState {
    std::map<std::string, float, std::less<>> defaults;   // dB as authored
    std::map<std::string, float, std::less<>> overrides;  // set with SetFloat
    const float* Find(std::string_view name) const;
};
}  // namespace detail

class AudioMixer;

// One group of a mixer: sources sent to it are scaled by its volume parameter (dB) and those
// of its parents.
class AudioMixerGroup {
public:
    const std::string& name() const { return name_; }
    // The linear gain of the group's chain (1 at 0 dB, 0 at -80 dB or below).
    float Gain() const;
    const std::shared_ptr<AudioMixerGroup>& parent() const { return parent_; }

private:
    friend class AudioMixer;
    std::string name_;
    std::string volumeParameter_;
    std::shared_ptr<AudioMixerGroup> parent_;
    std::shared_ptr<detail::MixerState> state_;
};

// A mixer asset (content/data/audio/...):
//   {"$type": "AudioMixer",
//    "groups": [{"name": "Master", "volumeParameter": "Master"},
//               {"name": "Music", "parent": "Master", "volumeParameter": "Music"}],
//    "exposedParameters": [{"name": "Music", "value": 0}]}
// Exposed parameters are read and written by name, in decibels.
class AudioMixer : public ContentRecord {
public:
    struct GroupRecord {
        std::string name;
        std::string parent;
        std::string volumeParameter;
        SALTREIGN_RECORD("GroupRecord", name, parent, volumeParameter)
    };
    struct ParameterRecord {
        std::string name;
        float value = 0.0f;  // dB
        SALTREIGN_RECORD("ParameterRecord", name, value)
    };
    std::vector<GroupRecord> groups;
    std::vector<ParameterRecord> exposedParameters;

    AudioMixer();

    // False (and nothing changes) for a name that is not exposed.
    bool SetFloat(std::string_view name, float valueDb);
    bool GetFloat(std::string_view name, float& valueDb) const;
    // Back to the authored value.
    bool ClearFloat(std::string_view name);
    // Groups whose path ("Master/Music") contains `subPath`, in authored order.
    std::vector<std::shared_ptr<AudioMixerGroup>> FindMatchingGroups(std::string_view subPath);
    std::shared_ptr<AudioMixerGroup> FindGroup(std::string_view name);

    // Builds the groups from the records (run after loading; call again after editing them).
    void OnLoaded() override;

    // dB to a linear gain and back (-80 dB and below is silence).
    static float DbToGain(float db);
    static float GainToDb(float gain);

    SALTREIGN_RECORD("AudioMixer", groups, exposedParameters)

private:
    std::string PathOf(const AudioMixerGroup& group) const;
    // Builds the groups and defaults when the records were filled in code.
    void EnsureBuilt() const;
    std::shared_ptr<detail::MixerState> state_;
    std::vector<std::shared_ptr<AudioMixerGroup>> built_;
};

}  // namespace engine

#pragma once

#include <string>
#include <vector>

#include "engine/core/ContentRecord.h"
#include "engine/serial/Fields.h"
#include "game/presentation/audio/SoundClipSettings.h"

namespace Quorvale::Audio {

// The game's named sounds per channel (content record "Quorvale/Audio").
class AudioInfo : public engine::ContentRecord {
public:
    std::vector<SoundTypeList> soundTypeList;

    // A new asset: one empty list per channel, in enumeration order.
    static std::shared_ptr<AudioInfo> CreateEmpty();

    // Every entry of the first list of `type` whose id is `id`, in list order; empty when the
    // channel has no list.
    std::vector<SoundIdSettings> GetAudioSettings(const std::string& id, SoundType type) const;

    SALTREIGN_RECORD("Quorvale.Audio.AudioInfo", soundTypeList)
};

}  // namespace Quorvale::Audio

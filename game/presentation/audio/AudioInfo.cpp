/*
 * Builds an empty sound table and looks entries up by channel and id; the lookup returns copies,
 * so a caller's list doesn't change with the table.
 */
#include "game/presentation/audio/AudioInfo.h"

namespace Quorvale::Audio {

std::shared_ptr<AudioInfo> AudioInfo::CreateEmpty() {
    auto info = std::make_shared<AudioInfo>();
    for (SoundType type : kSoundTypes) info->soundTypeList.push_back(SoundTypeList{type, {}});
    return info;
}

std::vector<SoundIdSettings> AudioInfo::GetAudioSettings(const std::string& id,
                                                         SoundType type) const {
    std::vector<SoundIdSettings> found;
    for (const SoundTypeList& list : soundTypeList) {
        if (list.SoundType != type) continue;
        // Entries may share an id: they are alternatives, all returned for the caller to choose
        // from.
        for (const SoundIdSettings& entry : list.AudioSettings)
            if (entry.id == id) found.push_back(entry);
        break;
    }
    return found;
}

}  // namespace Quorvale::Audio

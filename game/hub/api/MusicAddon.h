#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "game/hub/api/MenuAddon.h"

namespace Quorvale::Hub {

// The building's own music, played while its menu is open.
class MusicAddon : public MenuAddon {
public:
    std::shared_ptr<engine::AudioClip> Music;

    SALTREIGN_RECORD_DERIVED("Quorvale.Hub.MusicAddon", MenuAddon, Music)
};

// A mixer level moved while the building's menu is open.
class SoundFadeAddon : public MenuAddon {
public:
    std::string MixerName;
    float EnableVolume = 0.0f;   // dB while the menu is open
    float DisableVolume = 0.0f;  // dB after it closes

    SALTREIGN_RECORD_DERIVED("Quorvale.Hub.SoundFadeAddon", MenuAddon, MixerName, EnableVolume,
                             DisableVolume)
};

}  // namespace Quorvale::Hub

#pragma once

#include <array>
#include <string>

#include "engine/serial/Fields.h"

namespace Quorvale::Audio {

// The sound channels. A channel's audio source, mixer group, exposed mixer parameter and saved
// volume entry are all found by the channel's name.
enum class SoundType : int { Music = 0, FX = 1, UI = 2, Voice = 3 };

}  // namespace Quorvale::Audio

SALTREIGN_ENUM(Quorvale::Audio::SoundType, "Quorvale.Audio.SoundType",
               {Quorvale::Audio::SoundType::Music, "Music"}, {Quorvale::Audio::SoundType::FX, "FX"},
               {Quorvale::Audio::SoundType::UI, "UI"}, {Quorvale::Audio::SoundType::Voice, "Voice"})

namespace Quorvale::Audio {

// Every channel, in enumeration order.
inline constexpr std::array<SoundType, 4> kSoundTypes = {SoundType::Music, SoundType::FX,
                                                         SoundType::UI, SoundType::Voice};

// "Music", "FX", "UI", "Voice".
inline std::string SoundTypeName(SoundType type) {
    auto name = engine::serial::EnumName(type);
    return name ? std::string(*name) : std::string();
}

}  // namespace Quorvale::Audio

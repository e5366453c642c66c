#pragma once

#include "engine/core/ContentRecord.h"
#include "engine/serial/Fields.h"
#include "game/presentation/audio/SoundClipSettings.h"

namespace Quorvale::Audio {

// A button's set of sounds and the channel they play on (content record).
class ButtonSound : public engine::ContentRecord {
public:
    Quorvale::Audio::SoundType SoundType = Quorvale::Audio::SoundType::UI;
    SoundClipSettings OnClick, OnUp, OnDown, OnEnter, OnExit;

    SALTREIGN_RECORD("Quorvale.Audio.ButtonSound", SoundType, OnClick, OnUp, OnDown, OnEnter,
                     OnExit)
};

}  // namespace Quorvale::Audio

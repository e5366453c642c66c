/*
 * Compares the treasure flag with the current treasure ID once at start and hands the clip to the
 * audio manager only when they agree.
 */
#include "game/presentation/audio/PlayMusic.h"

#include "engine/core/Object.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/profile/account/PlayerData.h"

using Quorvale::Audio::AudioManager;

void PlayMusic::Start() {
    const bool treasureHunt = PlayerData::CurrentTreasureID != TreasureID::None;
    if (IsTreasureMusic == treasureHunt) AudioManager::Instance()->PlayMusic(Clip, Volume);
}

void PlayMusic::StopMusic() {
    AudioManager::Instance()->StopMusic();
}

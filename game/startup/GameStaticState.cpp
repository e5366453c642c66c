#include "game/startup/GameStaticState.h"

#include "engine/prefs/PlayerPrefs.h"


void GameStaticState::Reset() {
    // The hubs first: the resets below may raise nothing, but a hub cleared last could keep a
    // listener a later reset re-adds.

    // The plain preferences are read again from the next data folder.
    engine::PlayerPrefs::ResetCache();

    // The screens' notifications that the achievements hear.

}

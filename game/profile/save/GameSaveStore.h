#pragma once

#include "game/net/library/NetworkGameHandler.h"
#include "game/profile/save/SaveStoreProvider.h"

// The save store of the assembled game: the backend copy of the player data logs by the
// networking library's debug level.
class GameSaveStore final : public SaveStoreProvider {
public:
    int NetworkDebugLevel() override { return Tindrel::Networking::NetworkGameHandler::debug; }
};

#pragma once

#include <memory>

#include "game/net/library/NetworkGameHandler.h"
#include "platform/services/PlatformServices.h"

namespace Tindrel::Networking {

// The backend the lobby's screens ask: the match handler's, else the platform's.
inline std::shared_ptr<platform::gamesparks::IGameSparks> LobbyBackend() {
    if (NetworkGameHandler* handler = NetworkGameHandler::UnSafeInstance())
        return handler->Backend();
    return platform::PlatformServices::Shared().gameSparks;
}

}  // namespace Tindrel::Networking

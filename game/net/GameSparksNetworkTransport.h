#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/net/ITransportListener.h"
#include "platform/gamesparks/IGameSparks.h"

// The game's transport over the backend: the request path, the listener it was initialised with
// (the match handler) and the backend user ids of the other players of the current match.
// Matchmaking and real-time sessions fill the opponent list; until they exist it is set by
// whoever holds the match.
class GameSparksNetworkTransport {
public:
    GameSparksNetworkTransport(std::shared_ptr<platform::gamesparks::IGameSparks> backend,
                               ITransportListener* listener)
        : _listener(listener), backend_(std::move(backend)) {}

    ITransportListener* _listener = nullptr;

    platform::gamesparks::IGameSparks& Backend() const { return *backend_; }
    // The connected participants other than the local player; empty when nobody is connected.
    std::vector<std::string> GetConnectedOpponentGlobalIds() const { return opponents_; }
    void SetConnectedOpponentGlobalIds(std::vector<std::string> ids) {
        opponents_ = std::move(ids);
    }

private:
    std::shared_ptr<platform::gamesparks::IGameSparks> backend_;
    std::vector<std::string> opponents_;
};

#pragma once

#include <string>
#include <utility>

#include "game/net/library/NetworkPlayer.h"
#include "platform/gamesparks/GSData.h"

namespace Tindrel::Networking {

// A participant of a match the backend found: the player record with the participant's script
// data (the match-side statistics of the player).
class GameSparksNetworkPlayer : public NetworkPlayer {
public:
    GameSparksNetworkPlayer(std::string globalUserId, std::string peerId, bool isOurself,
                            platform::gamesparks::GSData scriptData, std::string displayName)
        : NetworkPlayer(std::move(globalUserId), std::move(peerId), isOurself,
                        std::move(displayName)),
          scriptData(std::move(scriptData)) {}

    platform::gamesparks::GSData scriptData;
};

}  // namespace Tindrel::Networking

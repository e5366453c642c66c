#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "game/net/library/NetworkGameHandler.h"
#include "game/net/match/NetworkEventManager.h"
#include "game/net/match/NetworkPickup.h"
#include "game/net/match/NetworkScores.h"
#include "game/ships/core/ServerMessageData.h"

namespace platform::gamesparks {
class GSData;
}

namespace Tindrel::Networking {

class NetworkPlayerShip;

// The layer of the match handler that knows the match's players: the registry of match ships
// by networked-object id, the local ship, the score records of the backend's match messages,
// and the spawn places and pickups the server sent before play, with the callers waiting for a
// player's ship. What the backend and the server send is outside input: a record or place that
// does not check out is logged and left out.
class LobbyMatchHandler : public NetworkGameHandler {
public:
    using ShipCallback = NetworkEventManager::ShipCallback;

    // The match ships by networked-object id, in registration order.
    std::vector<std::pair<std::string, engine::Ref<NetworkPlayerShip>>> playerObjects;
    engine::Ref<NetworkPlayerShip> localPlayer;
    std::vector<NetworkScores> playerScores;
    // Spawn vectors (x, heading in degrees, z) waiting for their ship, by player id.
    std::map<std::string, engine::Vector3> spawnData;
    std::vector<NetworkPickup::PickupData> pickupData;
    std::map<std::string, std::vector<ShipCallback>> playerRequests;

    std::string LocalPlayersID() const override;

    // Score records of a match-found message, one per valid "PlayerStats" entry; false when
    // the message has no "PlayerStats" object.
    bool ParseScores(const platform::gamesparks::GSData& matchFound);
    // Score records of the players a match-updated message adds.
    void ParseUpdatedScores(const platform::gamesparks::GSData& matchUpdated);
    // Op 28: a player's spawn place.
    void ReceiveSpawnPosition(const ServerMessageData& data);
    // Op 30 outside play: the pickups are cached.
    void ReceivePickup(const ServerMessageData& data);
    void SendSpawnCommand(const std::string& playerID, engine::Vector3 pos);
    NetworkPlayerShip* GetPlayerByGlobalID(const std::string& id) const;
    NetworkPlayerShip* GetPlayerByNetworkID(const std::string& id) const;
    // The ship registered under that networked-object id, or none.
    NetworkPlayerShip* RegisteredShip(const std::string& id) const;
    void CleanUp() override;

    // The pickups of an op 30 (count at key 1, then four whole numbers each from key 2); none
    // when the count is not positive or more keys are named than the message holds.
    static std::vector<NetworkPickup::PickupData> ReadPickups(const ServerMessageData& data);

    // The most players a match holds; lists of players in the server's messages longer than
    // this are refused.
    static constexpr int MaxPlayers = 32;

    void OnPeerDisconnected(const std::shared_ptr<NetworkPlayer>& player) override {}

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnGameStateChanged(GameState newGameState) override;

    bool InPlay() const {
        return gameState() == GameState::Spectator || gameState() == GameState::Playing;
    }

private:
    void OnRequestNetworkScores(const NetworkEventManager::ScoresCallback& callback,
                                bool clearCache);
    void OnNetworkPlayerSpawned(engine::Transform* ship);
    void OnNetworkPlayerDestroyed(engine::Transform* ship);
    void OnRequestPlayerByNetworkID(const std::string& id, const ShipCallback& callback);
};

}  // namespace Tindrel::Networking

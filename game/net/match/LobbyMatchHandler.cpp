/*
 * Matches up players, ships and server messages that can arrive in any order. Scores, spawn
 * places, pickups and ship requests are cached until they can be used. A registered ship collects
 * its waiting spawn place and callers, and the change to Playing delivers the remaining places and
 * the pickups. Spawn places and requests are keyed by player id, while playerObjects is keyed by
 * networked-object id, so the two kinds of id must not be mixed. CleanUp empties all of these
 * caches.
 */
#include "game/net/match/LobbyMatchHandler.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/net/library/NetworkEntity.h"
#include "game/net/match/MatchShipStats.h"
#include "game/net/match/NetworkPlayerShip.h"
#include "game/presentation/menus/MenuManager.h"
#include "platform/gamesparks/GSData.h"

namespace Tindrel::Networking {
namespace {

using platform::gamesparks::GSData;

std::optional<GSData> Participant(const GSData& message, const std::string& id) {
    // A missing list counts as empty. The match is returned as a copy because the list is a
    // temporary that ends with the loop.
    for (const GSData& p : message.GetGSDataList("participants").value_or(std::vector<GSData>{})) {
        if (p.GetString("id") == id) return p;
    }
    return std::nullopt;
}

int FlagOf(const GSData& participant) {
    // A participant without "scriptData" or a whole "Flag" gets flag 0.
    return WholeNumber(participant.GetGSData("scriptData").value_or(GSData()), "Flag").value_or(0);
}

}  // namespace

std::string LobbyMatchHandler::LocalPlayersID() const {
    const NetworkPlayerShip* ship = localPlayer.Get();
    // Empty until a ship owned by this client has registered.
    return ship ? ship->GetPlayerID() : std::string();
}

bool LobbyMatchHandler::ParseScores(const GSData& matchFound) {
    const auto stats =
        matchFound.GetGSData("matchData").value_or(GSData()).GetGSData("PlayerStats");
    // Only a missing "PlayerStats" fails the parse. Entries left out below still end in true, even
    // if none remain, and records are appended to those already held.
    if (!stats) {
        engine::Log::Warning("LobbyMatchHandler: a match-found message without \"PlayerStats\"");
        return false;
    }
    for (const auto& [id, value] : stats->BaseData().items()) {
        const std::optional<GSData> participant = Participant(matchFound, id);
        if (!participant || !value.is_object()) {
            engine::Log::Warning("LobbyMatchHandler: \"PlayerStats\" names " + id +
                                 ", who is not in the match; left out");
            continue;
        }
        const GSData entry(value);
        const auto name = entry.GetString("Name");
        const auto kills = WholeNumber(entry, "Kills"), deaths = WholeNumber(entry, "Deaths"),
                   steals = WholeNumber(entry, "Steals"), assists = WholeNumber(entry, "Assists"),
                   elo = WholeNumber(entry, "Elo"),
                   division = WholeNumber(entry, "CurrentDivision");
        // These tests ask whether a value is present, not whether it is non-zero: a player with 0
        // kills is kept, one without "Kills" is left out.
        if (!name || !kills || !deaths || !steals || !assists || !elo || !division) {
            engine::Log::Warning("LobbyMatchHandler: the stats of " + id +
                                 " lack a name or a number; left out");
            continue;
        }
        // Deaths go last here although they are read second; the values are passed by position, so
        // a swap would compile unnoticed.
        playerScores.emplace_back(id, *name, *elo, *division, *kills, *steals, *assists, *deaths,
                                  FlagOf(*participant));
    }
    return true;
}

void LobbyMatchHandler::ParseUpdatedScores(const GSData& matchUpdated) {
    const auto added = matchUpdated.GetStringList("addedPlayers");
    if (!added) return;
    for (const GSData& p :
         matchUpdated.GetGSDataList("participants").value_or(std::vector<GSData>{})) {
        const std::string id = p.GetString("id").value_or("");
        // The message lists participants who were already there too; only ids in "addedPlayers"
        // get a record, which avoids doubling the others.
        if (id.empty() || std::find(added->begin(), added->end(), id) == added->end()) continue;
        const GSData script = p.GetGSData("scriptData").value_or(GSData());
        // Unlike ParseScores, missing fields fall back to an empty name or 0 instead of dropping
        // the player, and the four match counters start at 0.
        NetworkScores score(
            id, p.GetString("displayName").value_or(""), WholeNumber(script, "Elo").value_or(0),
            WholeNumber(script, "CurrentDivision").value_or(0), 0, 0, 0, 0, FlagOf(p));
        // During play the record goes straight to the event manager; before that it waits in
        // playerScores until the scores are requested.
        if (InPlay()) {
            NetworkEventManager::AddNetworkScore(score);
        } else {
            playerScores.push_back(score);
        }
    }
}

void LobbyMatchHandler::ReceiveSpawnPosition(const ServerMessageData& data) {
    const std::string id = data.GetString(1).value_or("");
    // Key 4 is the heading and goes in the middle. Keys 2, 3 and 4 holding 10, 20 and 90 give (10,
    // 90, 20). A missing number becomes 0 and passes the check below.
    const engine::Vector3 spawn{data.GetFloat(2).value_or(0), data.GetFloat(4).value_or(0),
                                data.GetFloat(3).value_or(0)};
    if (id.empty() || !std::isfinite(spawn.x) || !std::isfinite(spawn.y) ||
        !std::isfinite(spawn.z)) {
        engine::Log::Warning(
            "LobbyMatchHandler: dropped a spawn place without a player or with "
            "a number that is not finite");
        return;
    }
    if (InPlay()) {
        SendSpawnCommand(id, spawn);
    } else {
        // A later place for the same player replaces the earlier one.
        spawnData[id] = spawn;
    }
}

std::vector<NetworkPickup::PickupData> LobbyMatchHandler::ReadPickups(
    const ServerMessageData& data) {
    const int count = data.GetInt(1).value_or(0);
    std::vector<NetworkPickup::PickupData> pickups;
    if (count <= 0) return pickups;
    // The count is widened before multiplying, so a huge value from the message cannot overflow an
    // int. Two pickups need 2 * 4 + 1 = 9 values: the count at key 1 and the pickups at keys 2 to
    // 9.
    if (static_cast<std::size_t>(count) * 4 + 1 > data.values.size()) {
        engine::Log::Warning("LobbyMatchHandler: dropped a pickup list of " +
                             std::to_string(count) + " that names more keys than it holds");
        return pickups;
    }
    for (int i = 0; i < count; ++i) {
        // The second pickup (i = 1) starts at k = 6, with its id at key 6, type at 7, x at 8 and z
        // at 9.
        const unsigned k = 2 + 4 * static_cast<unsigned>(i);
        const int type = data.GetInt(k + 1).value_or(0);
        NetworkPickup::PickupData pickup;
        pickup.ID = data.GetInt(k).value_or(0);
        // A type outside 0 to 3 becomes None, but the pickup stays in the list with its id and
        // position.
        pickup.Type = type >= 0 && type <= 3 ? static_cast<PickupType>(type) : PickupType::None;
        pickup.Position = {static_cast<float>(data.GetInt(k + 2).value_or(0)), 0,
                           static_cast<float>(data.GetInt(k + 3).value_or(0))};
        pickups.push_back(pickup);
    }
    return pickups;
}

void LobbyMatchHandler::ReceivePickup(const ServerMessageData& data) {
    // Appends, so several messages before play add up until the state changes to Playing.
    for (const auto& pickup : ReadPickups(data)) pickupData.push_back(pickup);
}

void LobbyMatchHandler::SendSpawnCommand(const std::string& playerID, engine::Vector3 pos) {
    // Finds the ship through playerObjects, so the ship must be registered first; otherwise the
    // place is logged and lost.
    NetworkPlayerShip* ship = GetPlayerByGlobalID(playerID);
    if (!ship) {
        engine::Log::Error("Player Object for Spawn Command does not exist");
        return;
    }
    ship->OnSpawn(pos);
    if (ship->IsMaster()) {
        if (auto* menus = Quorvale::UI::MenuManager::Instance()) menus->CloseMenu("ScoreScreen");
    }
}

NetworkPlayerShip* LobbyMatchHandler::GetPlayerByGlobalID(const std::string& id) const {
    for (const auto& [key, ref] : playerObjects) {
        NetworkPlayerShip* ship = ref.Get();
        // Compares the ship's own player id, not the registry key, and skips entries whose ship no
        // longer exists.
        if (ship && ship->GetPlayerID() == id) return ship;
    }
    return nullptr;
}

NetworkPlayerShip* LobbyMatchHandler::GetPlayerByNetworkID(const std::string& id) const {
    for (const auto& [key, ref] : playerObjects) {
        NetworkPlayerShip* ship = ref.Get();
        if (ship && ship->GetNetworkID() == id) return ship;
    }
    return nullptr;
}

NetworkPlayerShip* LobbyMatchHandler::RegisteredShip(const std::string& id) const {
    for (const auto& [key, ref] : playerObjects) {
        // May be null for a key that is present, if its ship is gone.
        if (key == id) return ref.Get();
    }
    return nullptr;
}

void LobbyMatchHandler::CleanUp() {
    NetworkGameHandler::CleanUp();
    playerObjects.clear();
    spawnData.clear();
    pickupData.clear();
    playerScores.clear();
    // Callers still waiting are dropped without being called.
    playerRequests.clear();
    localPlayer = {};
}

void LobbyMatchHandler::OnEnable() {
    NetworkEventManager::OnRequestNetworkScores.Add(this,
                                                    &LobbyMatchHandler::OnRequestNetworkScores);
    NetworkEventManager::OnNetworkPlayerSpawned.Add(this,
                                                    &LobbyMatchHandler::OnNetworkPlayerSpawned);
    NetworkEventManager::OnNetworkPlayerDestroyed.Add(this,
                                                      &LobbyMatchHandler::OnNetworkPlayerDestroyed);
    NetworkEventManager::OnRequestPlayerByNetworkID.Add(
        this, &LobbyMatchHandler::OnRequestPlayerByNetworkID);
}

void LobbyMatchHandler::OnDisable() {
    NetworkEventManager::OnRequestNetworkScores.Remove(this,
                                                       &LobbyMatchHandler::OnRequestNetworkScores);
    NetworkEventManager::OnNetworkPlayerSpawned.Remove(this,
                                                       &LobbyMatchHandler::OnNetworkPlayerSpawned);
    NetworkEventManager::OnNetworkPlayerDestroyed.Remove(
        this, &LobbyMatchHandler::OnNetworkPlayerDestroyed);
    NetworkEventManager::OnRequestPlayerByNetworkID.Remove(
        this, &LobbyMatchHandler::OnRequestPlayerByNetworkID);
}

void LobbyMatchHandler::OnGameStateChanged(GameState newGameState) {
    // Spectator counts as in play for incoming messages, but the cached places and pickups are
    // released only on Playing.
    if (newGameState != GameState::Playing) return;
    for (const auto& [key, ref] : playerObjects) {
        NetworkPlayerShip* ship = ref.Get();
        if (!ship) continue;
        auto waiting = spawnData.find(ship->GetPlayerID());
        // Places whose ship has not registered yet stay cached, and OnNetworkPlayerSpawned picks
        // them up.
        if (waiting == spawnData.end()) continue;
        // Copied before the erase, which invalidates the iterator.
        const engine::Vector3 spawn = waiting->second;
        spawnData.erase(waiting);
        SendSpawnCommand(ship->GetPlayerID(), spawn);
    }
    if (pickupData.empty()) return;
    // The cache is emptied before the pickups are dropped, so the loop runs over its own list even
    // if a drop leads to new entries in pickupData.
    const auto pickups = std::exchange(pickupData, {});
    for (const auto& p : pickups) NetworkEventManager::ServerDropPickup(p.ID, p.Type, p.Position);
}

void LobbyMatchHandler::OnRequestNetworkScores(const NetworkEventManager::ScoresCallback& callback,
                                               bool clearCache) {
    // The callback runs before the clear so that it sees the records; clearing without a callback
    // discards them.
    if (callback) callback(playerScores);
    if (clearCache) playerScores.clear();
}

void LobbyMatchHandler::OnNetworkPlayerSpawned(engine::Transform* transform) {
    auto* ship = transform ? transform->GetComponent<NetworkPlayerShip>() : nullptr;
    auto* entity = transform ? transform->GetComponent<NetworkEntity>() : nullptr;
    if (!ship || !entity || entity->ID.empty()) return;
    if (RegisteredShip(entity->ID)) {
        engine::Log::Warning("LobbyMatchHandler: ship " + entity->ID + " is registered already");
        return;
    }
    // Registration has to precede the spawn command below, which looks the ship up in
    // playerObjects.
    playerObjects.emplace_back(entity->ID, engine::Ref<NetworkPlayerShip>(ship));
    if (entity->IsOwner()) localPlayer = engine::Ref<NetworkPlayerShip>(ship);
    const std::string player = ship->GetPlayerID();
    // The waiting place is applied before the callers are answered, so they receive a ship that
    // has already been placed.
    if (auto waiting = spawnData.find(player); waiting != spawnData.end()) {
        const engine::Vector3 spawn = waiting->second;
        spawnData.erase(waiting);
        SendSpawnCommand(player, spawn);
    }
    if (auto callers = playerRequests.find(player); callers != playerRequests.end()) {
        // The list is moved out and its entry erased first, so a callback that makes a new request
        // cannot change the list being walked.
        const auto list = std::move(callers->second);
        playerRequests.erase(callers);
        for (const auto& callback : list) {
            if (callback) callback(ship);
        }
    }
}

void LobbyMatchHandler::OnNetworkPlayerDestroyed(engine::Transform* transform) {
    auto* entity = transform ? transform->GetComponent<NetworkEntity>() : nullptr;
    if (!entity) return;
    std::erase_if(playerObjects, [&](const auto& entry) { return entry.first == entity->ID; });
}

void LobbyMatchHandler::OnRequestPlayerByNetworkID(const std::string& id,
                                                   const ShipCallback& callback) {
    // The id is compared with the player id, not the networked-object id. A known ship is handed
    // over at once; otherwise the callback waits until that player's ship registers, and several
    // callers may wait for one player.
    if (NetworkPlayerShip* ship = GetPlayerByGlobalID(id)) {
        if (callback) callback(ship);
        return;
    }
    playerRequests[id].push_back(callback);
}

}  // namespace Tindrel::Networking

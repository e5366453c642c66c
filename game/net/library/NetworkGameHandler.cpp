/*
 * Sits between the chosen transport and the rest of the game: it creates the transport on first
 * use, passes requests down to it, and turns its callbacks into NetworkEvents or state changes.
 * Incoming match messages are sorted by their first byte, going to NetworkEntities, to the sync of
 * a newly joined peer, or to the OnMessageReceived subscribers. Two values steer most of this:
 * gs_, the phase of the match, and isConnected, which gates incoming messages. A match normally
 * passes through CreateQuickGame, OnRoomConnected, OnRoomConnectedSuccess and finally CleanUp.
 */
#include "game/net/library/NetworkGameHandler.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "game/net/backend/GameSparksNetworkTransport.h"
#include "game/net/backend/GameSparksStartup.h"
#include "game/net/library/MessageConstants.h"
#include "game/net/library/NetworkEntities.h"
#include "game/net/library/NetworkEvents.h"
#include "game/net/library/NetworkPlayer.h"
#include "game/net/library/NetworkReader.h"
#include "game/net/relay/RelayNetworkTransport.h"
#include "platform/services/PlatformServices.h"

namespace Tindrel::Networking {

// Any value above 0 makes the hub log when a match is found or started. The reset below repeats
// the initial value, so the two must be changed together.
decltype(NetworkGameHandler::debug) NetworkGameHandler::debug = 1;
SALTREIGN_RESET_STATIC(NetworkGameHandler::debug, NetworkGameHandler::debug = 1);
decltype(NetworkGameHandler::OnMessageReceived) NetworkGameHandler::OnMessageReceived;
SALTREIGN_RESET_STATIC(NetworkGameHandler::OnMessageReceived,
                       NetworkGameHandler::OnMessageReceived.Clear());
// Unlike OnMessageReceived, this list is not emptied by CleanUp, so its subscribers stay on from
// one match to the next.
decltype(NetworkGameHandler::OnStateChanged) NetworkGameHandler::OnStateChanged;
SALTREIGN_RESET_STATIC(NetworkGameHandler::OnStateChanged,
                       NetworkGameHandler::OnStateChanged.Clear());

namespace {

// Returned by reference so that SetBackend can assign through it; as a function-local static it is
// built on first use, whatever the order of static initialisation.
std::shared_ptr<platform::gamesparks::IGameSparks>& BackendSlot() {
    static std::shared_ptr<platform::gamesparks::IGameSparks> backend;
    SALTREIGN_RESET_LOCAL_IN(Services, backend, backend.reset());
    return backend;
}

}  // namespace

// Removes one entry per call, the owner's latest: with entries A, B, A, removing A leaves A, B. An
// unknown owner changes nothing.
void PeerMessageSubscribers::Remove(const void* owner) {
    for (auto it = list_.rbegin(); it != list_.rend(); ++it) {
        if (it->first == owner) {
            // A reverse iterator's base() points one element past it, hence the step before
            // converting. The loop must end here because erasing invalidates the iterators.
            list_.erase(std::next(it).base());
            return;
        }
    }
}

void PeerMessageSubscribers::Invoke(const std::string& sender,
                                    std::span<const std::uint8_t> message) const {
    // Iterating over a copy lets a handler subscribe or remove during the call. A handler removed
    // meanwhile is still called in this round, and one added waits for the next message.
    const auto snapshot = list_;
    for (const auto& [owner, handler] : snapshot) {
        // A reader for each handler, so that what one reads does not move the position of the
        // next.
        NetworkReader reader(message, 0);
        handler(sender, reader);
    }
}

// Affects later Backend() calls only; a transport already created keeps the backend it was given.
// Passing null returns to the shared platform service.
void NetworkGameHandler::SetBackend(std::shared_ptr<platform::gamesparks::IGameSparks> backend) {
    BackendSlot() = std::move(backend);
}

// An existing transport wins over transportType, so changing the type afterwards has no effect
// while that transport remains. Throws std::out_of_range for a type without a case.
ITransport& NetworkGameHandler::Transport() {
    if (mpc) return *mpc;
    // The relay can be destroyed by the engine while the pointer is still set; the liveness check
    // then lets the switch obtain it anew.
    if (relay_ && engine::IsAlive(relay_)) return *relay_;
    switch (transportType) {
        case TransportType::GameSparks: {
            auto backend = Backend();
            auto* startup = gameObject()->AddComponent<GameSparksStartup>();
            startup->backend = backend;
            mpc = GameSparksNetworkTransport::Realtime(backend);
            break;
        }
        case TransportType::Relay:
            relay_ = RelayNetworkTransport::Realtime(*this);
            return *relay_;
        default:
            throw std::out_of_range("NetworkGameHandler: no transport of this type");
    }
    return *mpc;
}

// The handlers capture this, and the hub outlives the object, so OnDestroy has to remove them. A
// second call would subscribe everything twice.
void NetworkGameHandler::Ini() {
    NetworkEvents::OnClanBattleStarted.Add(
        this,
        [this](const std::shared_ptr<ClanBattleInvitation>&) { _isClanBattleInProgress = true; });
    // Once the battle is over, later matches no longer ask for its score.
    NetworkEvents::OnClanBattleEnded.Add(this, [this](bool) { _isClanBattleInProgress = false; });
    NetworkEvents::OnClanInfoReceived.Add(this, [this](const std::shared_ptr<ClanInfo>& info) {
        // A null record leaves the last known clan name in place, whereas a record without a name
        // sets it to empty.
        if (!info) {
            engine::Log::Info("Clan info is null");
            return;
        }
        _localPlayerClanName = info->clanName.value_or("");
    });
}

void NetworkGameHandler::OnDestroy() {
    NetworkEvents::OnClanBattleStarted.RemoveAll(this);
    NetworkEvents::OnClanBattleEnded.RemoveAll(this);
    NetworkEvents::OnClanInfoReceived.RemoveAll(this);
    Singleton<NetworkGameHandler>::OnDestroy();
}

void NetworkGameHandler::Start() {
    Transport().Init(this);
}

// OnStateChanged subscribers run first, then OnGameStateChanged; SetGameState alone skips the
// latter.
void NetworkGameHandler::SwitchGameState(GameState newGameState) {
    SetGameState(newGameState);
    OnGameStateChanged(newGameState);
}

void NetworkGameHandler::SetGameState(GameState newGameState) {
    gs_ = newGameState;
    OnStateChanged.Invoke(newGameState);
}

void NetworkGameHandler::OnRoomConnectedSuccess() {
    // Raised before the switch, so OnMatchStarted handlers still see the previous state.
    // BringUpToDate starts serving peers only once the state is Spectator.
    NetworkEvents::MatchStarted(Transport().GetSelf());
    SwitchGameState(GameState::Spectator);
}

std::shared_ptr<platform::gamesparks::IGameSparks> NetworkGameHandler::Backend() const {
    return BackendSlot() ? BackendSlot() : platform::PlatformServices::Shared().gameSparks;
}

void NetworkGameHandler::SelfDestruct() {
    // Leaving the room comes before the session is disconnected. In state None CleanUp does
    // nothing, but the disconnect and the destruction still follow.
    CleanUp();
    if (auto* session = RealtimeSession()) session->Disconnect();
    engine::Object::Destroy(gameObject());
}

platform::gamesparks::IRTSession* NetworkGameHandler::RealtimeSession() const {
    auto backend = Backend();
    return backend ? backend->RealtimeSession() : nullptr;
}

void NetworkGameHandler::CreateQuickGame(std::uint32_t maxOpponents, std::uint32_t skillLevel,
                                         std::uint32_t variant) {
    // The state is set before the request, so a failure reported from within the call is not
    // overwritten by SettingUp.
    SwitchGameState(GameState::SettingUp);
    // The transport takes variant before skillLevel, the reverse of this method: maxOpponents 3,
    // skillLevel 5, variant 2 go out as minOpponents, 3, 2, 5.
    Transport().CreateQuickGame(minOpponents, maxOpponents, variant, skillLevel);
}

void NetworkGameHandler::CreateQuickGame(const std::string& match, std::uint32_t skillLevel) {
    SwitchGameState(GameState::SettingUp);
    Transport().CreateQuickGame(match, skillLevel);
}

void NetworkGameHandler::Authorize(bool silent, std::function<void(bool)> mAuthCallback,
                                   const std::string& uid, AuthType type) {
    Transport().Authorize(silent, std::move(mAuthCallback), uid, type);
}

void NetworkGameHandler::OnNetworkLogEvent(const void* owner,
                                           std::function<void(const std::string&)> subscriber) {
    Transport().onLogEvent().Add(owner, std::move(subscriber));
}

void NetworkGameHandler::RemoveNetworkLog(const void* owner) {
    Transport().onLogEvent().Remove(owner);
}

void NetworkGameHandler::CleanUp() {
    if (gs_ == GameState::None) return;
    engine::Log::Info("NetworkGameHandler: CLEAN UP");
    NetworkEntities::Cleanup();
    Transport().LeaveRoom();
    OnMessageReceived.Clear();
    // Forgetting the peers lets one with the same id be brought up to date again in the next
    // match.
    gamePlayers.clear();
    SwitchGameState(GameState::Aborted);
}

// Every state but None counts, including SettingUp, SetupFailed and Aborted; use IsConnected to
// ask about the room itself.
bool NetworkGameHandler::IsNetworkGame() {
    auto* handler = UnSafeInstance();
    return handler && engine::IsAlive(handler) && handler->gs_ != GameState::None;
}

bool NetworkGameHandler::IsConnected() {
    auto* handler = UnSafeInstance();
    return handler && engine::IsAlive(handler) && handler->isConnected;
}

void NetworkGameHandler::SendMessageToAll(bool isReliable, std::span<const std::uint8_t> data) {
    // Outside a network game the message is dropped silently, which also guards the instance
    // dereferenced below.
    if (!IsNetworkGame()) return;
    UnSafeInstance()->Transport().SendMessageToAll(isReliable, data);
}

void NetworkGameHandler::SendMessageToPeer(int peerID, bool isReliable,
                                           std::span<const std::uint8_t> data) {
    if (!IsNetworkGame()) return;
    UnSafeInstance()->Transport().SendMessageToPeer(peerID, isReliable, data);
}

void NetworkGameHandler::OnRoomSetupProgress(float percent) {
    engine::Log::Info("Room Setup progress: " + std::to_string(percent));
}

void NetworkGameHandler::OnRoomConnected(bool success) {
    if (success) {
        engine::Log::Info("Room connected!");
        // Set before the event, so OnMatchFound handlers already see IsConnected() as true. The
        // state stays as it is until OnRoomConnectedSuccess.
        isConnected = true;
        NetworkEvents::MatchHasBeenFound(Transport().GetSelf());
    } else {
        SwitchGameState(GameState::SetupFailed);
        engine::Log::Info("Room connection failed!");
    }
}

void NetworkGameHandler::OnLeftRoom() {
    isConnected = false;
    NetworkEvents::PlayerLeftTheMatch();
}

void NetworkGameHandler::OnPeersConnected(const std::vector<std::string>& participantIds) {
    engine::Log::Info("Peers connected");
    for (std::size_t i = 0; i < participantIds.size(); ++i) {
        engine::Log::Info("Player: " + std::to_string(i) + " is: " + participantIds[i]);
    }
    auto self = Transport().GetSelf();
    engine::Log::Info("My ID is: " + (self ? self->PeerId() : std::string()));
}

void NetworkGameHandler::OnPeersDisconnected(const std::vector<std::string>&) {
    // Judged by who is left, not by who went: two remaining raise nothing, one or none raises the
    // event, and a further disconnect can raise it again.
    if (Transport().GetConnectedParticipants().size() <= 1) NetworkEvents::AllLeft();
}

// Messages that arrive while not connected, or that are empty, are dropped; the emptiness check
// must precede the read of the first byte.
void NetworkGameHandler::OnRealTimeMessageReceived(bool, const std::string& senderId,
                                                   NetworkReader& data) {
    if (!isConnected) return;
    const auto bytes = data.Data();
    if (bytes.empty()) return;
    switch (bytes[0]) {
        case MessageConstants::OBJECTRPC: {
            // Starts at 0, so the kind byte is still part of what the reader covers.
            NetworkReader reader(bytes, 0);
            NetworkEntities::ObjectRPC(reader);
            return;
        }
        case MessageConstants::SYNCTRANSFORM: {
            NetworkReader reader(bytes, 0);
            NetworkEntities::SyncTransform(reader, senderId);
            return;
        }
        case MessageConstants::CONNECTEDTOGAME:
            // A repeated announcement is ignored, so the entities are not sent twice; REQUESTSYNC
            // has no such check and lets a peer ask again.
            if (std::find(gamePlayers.begin(), gamePlayers.end(), senderId) != gamePlayers.end()) {
                return;
            }
            BringUpToDate(senderId);
            gamePlayers.push_back(senderId);
            return;
        case MessageConstants::REQUESTSYNC:
            BringUpToDate(senderId);
            return;
        default:
            // Subscribers receive the whole message, kind byte included.
            OnMessageReceived.Invoke(senderId, bytes);
    }
}

// Sends this side's entities to the peer, but only in Spectator or Playing and never to the local
// player's own id. Without a registry nothing is sent.
void NetworkGameHandler::BringUpToDate(const std::string& peer) {
    if (gs_ != GameState::Spectator && gs_ != GameState::Playing) return;
    auto self = Transport().GetSelf();
    if (self && self->PeerId() == peer) return;
    if (auto* registry = NetworkEntities::Instance()) registry->SyncEntitiesToPeer(peer);
}

// This callback and those below keep nothing: the hub's handlers run before each returns, on the
// transport's calling thread.
void NetworkGameHandler::OnGlobalChatMessageReceived(const std::string& sender,
                                                     const std::string& message) {
    NetworkEvents::ReceivedGlobalChatMessage(sender, message);
}

void NetworkGameHandler::OnClanChatMessageReceived(const std::string& sender,
                                                   const std::string& message) {
    NetworkEvents::ReceivedClanChatMessage(sender, message);
}

void NetworkGameHandler::OnInvitation(const std::string& name) {
    NetworkEvents::HasInvitation(name);
}

// Raised for failed sign-ins too, so listeners must check the flag.
void NetworkGameHandler::OnAuthenticated(AuthType type, bool isSuccess) {
    NetworkEvents::Authenticated(type, isSuccess);
}

void NetworkGameHandler::OnNetworkAvailable() {
    NetworkEvents::NetworkReady();
}

void NetworkGameHandler::OnAchievementUnlocked(const std::string& achievementId,
                                               const std::string& title,
                                               const std::string& message) {
    NetworkEvents::AchievementEarned(achievementId, title, message);
}

}  // namespace Tindrel::Networking

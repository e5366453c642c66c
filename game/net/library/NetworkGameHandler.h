#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/foundation/core/Singleton.h"
#include "game/net/library/AuthType.h"
#include "game/net/library/ITransport.h"
#include "game/net/library/ITransportListener.h"
#include "game/net/library/NetworkArgument.h"

namespace platform::gamesparks {
class IGameSparks;
class IRTSession;
}  // namespace platform::gamesparks

namespace Tindrel::Networking {

class NetworkReader;
class RelayNetworkTransport;

// The subscribers of received peer messages, under their owner's key: each one reads the
// message from its first byte, whatever the ones before it read.
class PeerMessageSubscribers {
public:
    using Handler = std::function<void(const std::string& sender, NetworkReader& reader)>;
    void Add(const void* owner, Handler handler) { list_.push_back({owner, std::move(handler)}); }
    // Takes out the last one added under that key.
    void Remove(const void* owner);
    void Clear() { list_.clear(); }
    bool Empty() const { return list_.empty(); }
    void Invoke(const std::string& sender, std::span<const std::uint8_t> message) const;

private:
    std::vector<std::pair<const void*, Handler>> list_;
};

// The match handler: the one service through which the game reaches the multiplayer layer. It
// picks and owns the transport, keeps the match state, hears every transport callback and
// relays what happens as NetworkEvents, and forwards sign-in and matchmaking.
//
// Received peer messages go by their first byte: remote calls to the registry, CONNECTEDTOGAME
// (once per peer) and REQUESTSYNC (every time) bring that peer up to date with the objects this
// device announced, while Spectator or Playing; every other message goes to OnMessageReceived.
// Transform updates go to the registry too.
class NetworkGameHandler : public Singleton<NetworkGameHandler>, public ITransportListener {
public:
    // Which transport the handler uses. No transport exists for GooglePlayServices.
    enum class TransportType : int {
        GooglePlayServices = 0,
        Relay = 1,
        GameSparks = 2,
    };
    enum class GameState : int {
        None = 0,
        SettingUp = 1,
        LoadingGame = 2,
        Spectator = 3,
        Playing = 4,
        Finished = 5,
        SetupFailed = 6,
        Aborted = 7,
    };

    // The library's diagnostic lines are written while this is above 0.
    static int debug;
    // Every received peer message, with its sender's peer id; each subscriber reads from the
    // message's first byte.
    static PeerMessageSubscribers OnMessageReceived;
    static engine::Event<GameState> OnStateChanged;

    // The backend the GameSparks transport is made over; unset: the game's platform services.
    static void SetBackend(std::shared_ptr<platform::gamesparks::IGameSparks> backend);

    TransportType transportType = TransportType::GameSparks;
    std::uint32_t minOpponents = 1;  // the least number of opponents asked of matchmaking

    // The transport, made on first use.
    ITransport& Transport();

    GameState gameState() const { return gs_; }
    // Stores the state, tells the state listeners, then runs the handler's own reaction
    // (OnGameStateChanged).
    void SwitchGameState(GameState newGameState);
    // The state setter alone: the listeners hear it, the handler's own reaction does not run.
    void SetGameState(GameState newGameState);

    // The player id of the local ship; "" here, the game's handlers know it.
    virtual std::string LocalPlayersID() const { return {}; }
    virtual void CreateQuickGame(std::uint32_t maxOpponents, std::uint32_t skillLevel,
                                 std::uint32_t variant);
    virtual void CreateQuickGame(const std::string& match, std::uint32_t skillLevel);
    virtual void Authorize(bool silent, std::function<void(bool)> mAuthCallback,
                           const std::string& uid, AuthType type);
    // Ends the match: the registry's objects go, the room is left, the state is Aborted.
    virtual void CleanUp();
    // Leaves the match (CleanUp here).
    virtual void Quit() { CleanUp(); }
    // A message to the match server; the base sends nothing (the game's handler does). The
    // values are those of the op code's layout, in order.
    virtual void SendMessageToServer(int opCode, bool isReliable,
                                     const std::vector<NetworkArgument>& data) {}
    // Milliseconds since 1970 and the match clock in milliseconds; 0 in the base.
    virtual std::int64_t GetTimeStamp() { return 0; }
    virtual std::int64_t GetUniversalTimeStamp() { return 0; }
    // Once the match scene is loaded and its arena set up: raises MatchStarted with the local
    // participant, then switches to Spectator.
    virtual void OnRoomConnectedSuccess();
    // The backend the GameSparks transport is made over.
    std::shared_ptr<platform::gamesparks::IGameSparks> Backend() const;
    // Leaves the match and destroys the handler's object.
    void SelfDestruct();
    // Adds a subscriber (under `owner`) to the transport's log lines; RemoveNetworkLog takes
    // out the last one added under that owner.
    void OnNetworkLogEvent(const void* owner, std::function<void(const std::string&)> subscriber);
    void RemoveNetworkLog(const void* owner);
    bool IsReady() { return Transport().IsReady(); }
    bool IsAuthorized() { return Transport().IsAuthorized(); }
    void ChangeDisplayName(const std::string& newName) { Transport().ChangeDisplayName(newName); }

    // Whether a clan battle runs (from the backend's start of it to its end), and the clan name
    // of the last clan info received.
    bool IsClanBattleInProgress() const { return _isClanBattleInProgress; }
    const std::string& LocalPlayersLocalPlayerClanName() const { return _localPlayerClanName; }

    static bool IsNetworkGame();
    static bool IsConnected();
    // Hand a peer message to the transport; dropped while the state is None.
    static void SendMessageToAll(bool isReliable, std::span<const std::uint8_t> data);
    static void SendMessageToPeer(int peerID, bool isReliable, std::span<const std::uint8_t> data);

    std::shared_ptr<NetworkPlayer> GetSelf() { return Transport().GetSelf(); }
    std::shared_ptr<NetworkPlayer> GetParticipant(const std::string& participantId) {
        return Transport().GetParticipant(participantId);
    }
    const std::vector<std::string>& GamePlayers() const { return gamePlayers; }
    std::vector<std::shared_ptr<NetworkPlayer>> GetPlayers() {
        return Transport().GetConnectedParticipants();
    }

    // ITransportListener
    void OnRoomSetupProgress(float percent) override;
    void OnRoomConnected(bool success) override;
    void OnLeftRoom() override;
    void OnPeersConnected(const std::vector<std::string>& participantIds) override;
    void OnPeersDisconnected(const std::vector<std::string>& participantIds) override;
    void OnRealTimeMessageReceived(bool isReliable, const std::string& senderId,
                                   NetworkReader& data) override;
    void OnGlobalChatMessageReceived(const std::string& sender,
                                     const std::string& message) override;
    void OnClanChatMessageReceived(const std::string& sender, const std::string& message) override;
    void OnInvitation(const std::string& name) override;
    void OnAuthenticated(AuthType type, bool isSuccess) override;
    void OnNetworkAvailable() override;
    void OnAchievementUnlocked(const std::string& achievementId, const std::string& title,
                               const std::string& message) override;

protected:
    // Listens for the start of clan battles and for clan infos.
    void Ini() override;
    void OnDestroy() override;
    void Start() override;
    // The handler's own reaction to a state switch; nothing in the base.
    virtual void OnGameStateChanged(GameState newGameState) {}
    // The real-time session of the backend (none when the backend plays no matches).
    platform::gamesparks::IRTSession* RealtimeSession() const;

private:
    std::unique_ptr<ITransport> mpc;
    RelayNetworkTransport* relay_ = nullptr;  // the relay transport is a component of this object
    GameState gs_ = GameState::None;
    bool isConnected = false;
    std::vector<std::string> gamePlayers;  // peers that announced CONNECTEDTOGAME
    bool _isClanBattleInProgress = false;
    std::string _localPlayerClanName;
    void BringUpToDate(const std::string& peer);
};

}  // namespace Tindrel::Networking

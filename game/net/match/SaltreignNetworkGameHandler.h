#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "game/net/match/LobbyMatchHandler.h"

namespace platform::gamesparks {
class GSData;
class RTData;
}  // namespace platform::gamesparks

namespace Tindrel::Networking {

// The game's match handler: it drives one arena match from authorisation to clean-up. It
// authorises before matchmaking, loads the arena of the room the backend names, announces
// itself once the arena is set up, keeps the match clock of the server's timing messages, opens
// the score screen in Spectator and the victory screen 2 s of real time after the round ends,
// asks the other players for a ship it has not heard of (at most once every 5 s), sends the
// player's respawn request, shows backend errors and returns to the lobby when the match is
// left. It writes every server message and reads every one the server sends.
//
// Server messages are outside input: they are taken only from peer 0 (the match server), each
// passes its checked reader (MatchMessages) before anything hears it, a list longer than the
// keys present or the match size is dropped whole, and a timing message without its long keys
// changes no clock.
class SaltreignNetworkGameHandler : public LobbyMatchHandler {
public:
    // Server time in ms at which the round started, the round's length in ms, the pause before
    // a restart in whole seconds.
    std::int64_t serverStartTime = 0;
    std::int64_t serverMatchTime = 0;
    int serverRestartTime = 0;
    float requestPlayerObjectInfoTimer = 0;  // game time (s) of the last ship request; 0: never
    std::int64_t millisecondsLeft = 0;       // in the round, as of the last clock message
    float lastReceivedTime = 0;              // unscaled time (s) of the last clock message

    static constexpr const char* LobbyScene = "MultiplayerStartScene";
    static constexpr float VictoryScreenDelay = 2.0f;  // s of real time

    void CreateQuickGame(std::uint32_t maxOpponents, std::uint32_t skillLevel,
                         std::uint32_t variant) override;
    using LobbyMatchHandler::CreateQuickGame;
    void SendMessageToServer(int opCode, bool isReliable,
                             const std::vector<NetworkArgument>& data) override;
    void OnRealTimeMessageReceived(bool isReliable, const std::string& senderId,
                                   const platform::gamesparks::RTPacket& data) override;
    using LobbyMatchHandler::OnRealTimeMessageReceived;
    std::int64_t GetTimeStamp() override;
    std::int64_t GetUniversalTimeStamp() override;
    void OpenScoreScreen(int index);
    void Quit() override;
    void CleanUp() override;
    void OnPeerDisconnected(const std::shared_ptr<NetworkPlayer>& player) override;
    void OnRoomConnected(bool success) override;
    // A room the transport lost (its server or host went away), not one this device left:
    // the match ends, and the lobby tells the player with LostMatchMessage.
    void OnLeftRoom() override;
    static constexpr const char* LostMatchMessage =
        "The connection to the match was lost. The match has ended.";

    // The server message of the op code's layout from the values in order; none (logged) for
    // an op code without a layout or values that do not fit it.
    static std::optional<ServerMessageData> ServerMessage(int opCode,
                                                          const std::vector<NetworkArgument>& data,
                                                          std::int64_t clock);
    // The keyed values of a server message as the router hands them on, and back.
    static ServerMessageData FromRTData(const platform::gamesparks::RTData& data);
    static platform::gamesparks::RTData ToRTData(const ServerMessageData& data);

    // The backend's match messages and the scene loader's loaded event (bound while active).
    void OnMatchFound(const platform::gamesparks::GSData& message);
    void OnMatchUpdated(const platform::gamesparks::GSData& message);
    void OnLoaded();
    // The score screen's respawn control.
    void OnRespawnRequest();
    // A backend error ("error": "timeout" or another text).
    void OnErrorOccurred(const platform::gamesparks::GSData& data);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnGameStateChanged(GameState newGameState) override;

private:
    void Dispatch(int opCode, ServerMessageData data);
    void FireFanOut(ServerMessageData data);
    void MissingShip();
    void StartTimer(const ServerMessageData& data);
    void SyncClock(const ServerMessageData& data);
    void ArenaReady();
    int MatchSize();
    // Whether a backend user id is one of the match's players (true while they are not known).
    bool InMatch(const std::string& playerId);

    engine::Routine TellMatchLost();

    std::vector<int> backendListeners_;
    bool arenaWaitsForRoom_ = false;
    bool leaving_ = false;  // this device is leaving the room
};

}  // namespace Tindrel::Networking

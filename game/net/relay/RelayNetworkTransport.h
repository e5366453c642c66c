#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/net/library/ITransport.h"
#include "platform/relay/IRelayNetwork.h"

namespace Tindrel::Networking {

class NetworkGameHandler;

// The transport over the relay layer: the first player who finds no open match creates one and
// is its server; the others join as clients and reach the server through the relay, and the
// server passes every client's message on to the other clients. No accounts, chat, clans,
// friends or invitations. A component of the match handler's object; it polls the layer once
// per frame and handles at most one event per frame.
//
// Every message goes out as a frame: its first sender's node (one byte), then the message. The
// server takes a client's frame only with that client's own node and passes it on unchanged,
// so the other clients hear the first sender, whom they add as a participant. This device's
// own participant carries its node as peer id, so the networked objects it makes carry it.
// Events the layer marks as errored are logged and dropped; the reader covers the received
// bytes only; a client tries to reach the server at most kMaxConnectAttempts times in a row.
// A client whose connection to the server drops tries to reach it again; when it is not back
// within kReconnectSeconds, or its attempts run out, the server is gone and the client leaves
// the room (the listener hears OnLeftRoom).
class RelayNetworkTransport : public engine::Behaviour, public ITransport {
public:
    static constexpr int k_ServerPort = 25012;
    static constexpr int k_MaxMessageSize = 65535;
    static constexpr int kMaxConnections = 4;
    static constexpr float kConnectRetrySeconds = 0.3f;
    static constexpr int kMaxConnectAttempts = 20;
    static constexpr float kReconnectSeconds = 10.0f;  // game time, past the attempts' cap

    // Adds the transport to the handler's object.
    static RelayNetworkTransport* Realtime(NetworkGameHandler& handler);
    static bool IsServer() { return m_IsServer; }
    // The layer the transport is made over; unset: the relay named by the settings
    // ("relay.host", "relay.port").
    using NetworkFactory = std::function<std::unique_ptr<platform::relay::IRelayNetwork>()>;
    static void SetNetworkFactory(NetworkFactory factory);
    static void ResetForTests();

    void GetSocialPlatform();

    // ITransport
    void CreateWithInvitationScreen(std::uint32_t, std::uint32_t, std::uint32_t) override {}
    void CreateQuickGame(std::uint32_t minOpponents, std::uint32_t maxOpponents,
                         std::uint32_t variant, std::uint32_t skillLevel) override;
    void CreateQuickGame(const std::string&, std::uint32_t) override {}
    void InvitePlayerToPrivateMatch(const std::vector<std::string>& players,
                                    std::uint32_t variant) override;
    void AcceptFromInbox() override {}
    void AcceptInvitation(const std::string&) override {}
    void SendMessageToAll(bool isReliable, std::span<const std::uint8_t> data) override;
    void SendMessageToPeer(int, bool, std::span<const std::uint8_t>) override {}
    void LeaveRoom() override;
    bool IsReady() override { return true; }
    std::shared_ptr<NetworkPlayer> GetSelf() override;
    std::shared_ptr<NetworkPlayer> GetParticipant(const std::string& participantId) override;
    std::vector<std::shared_ptr<NetworkPlayer>> GetConnectedParticipants() override;
    void Init(ITransportListener* listener) override;
    void Authorize(bool silent, std::function<void(bool)> mAuthCallback, const std::string& uid,
                   AuthType authType) override;
    void HasInvitations(std::function<void(bool)> callback) override;
    GenericDelegate<std::string>& onLogEvent() override { return onLogEvent_; }
    void SetOnLogEvent(const GenericDelegate<std::string>& value) override { onLogEvent_ = value; }
    bool IsAuthorized() override { return true; }
    void SendGlobalChatMessage(const std::string&) override;
    void SendClanChatMessage(const std::string&) override;
    void RequestLastGlobalChatMessages(int) override;
    void RequestLastClanChatMessages(int) override;
    void ChangeDisplayName(const std::string&) override;
    void ClanCreate(const std::string&) override;
    void ClanDrop() override;
    void ClanJoin(const std::string&) override;
    void ClanLeave() override;
    void ClanApplicationApprove(const std::string&) override;
    void ClanApplicationReject(const std::string&) override;
    void ClanSearch(const std::string&) override;
    void ClanInfo(const std::string&) override;
    void ClanInvite(const std::string&) override;
    void ClanKickMember(const std::string&) override;
    void ClanInvitationList(const std::string&, const std::string&) override;
    void ClanInvitationAccept(const std::string&) override;
    void ClanInvitationDecline(const std::string&) override;
    void ClanBattleInvitationCreate(const std::string&) override;
    void ClanBattleInvitationCancel() override;
    void ClanBattleInvitationAccept(const std::string&) override;
    void ClanBattleInvitationReject(const std::string&) override;
    void ClanBattleInvitationList() override;
    void ClanBattleJoin(const std::string&) override;
    void ClanBattleRequestScore() override;
    void SearchPlayers(const std::string&) override;

    // The per-connection send: the first `length` bytes of `data` to that connection.
    void SendMessageToPeer(int connectionId, bool isReliable, std::span<const std::uint8_t> data,
                           std::size_t length);

    const platform::relay::MatchInfo& MatchDescription() const { return matchInfo; }
    int HostId() const { return m_HostId; }

protected:
    void Update() override;

private:
    void InitTransport();
    void OnMatchList(bool success, const std::vector<platform::relay::MatchDesc>& matches,
                     std::uint32_t maxOpponents);
    void OnQuickMatchCreated(bool success, const std::string& info,
                             const platform::relay::MatchInfo& match);
    void OnQuickMatchJoined(bool success, const std::string& info,
                            const platform::relay::MatchInfo& match);
    void StartServer();
    void SetupHost(bool isServer);
    void ConnectThroughRelay();
    void TryConnect();
    void OnData(const platform::relay::NetEvent& event);
    void OnConnect(const platform::relay::NetEvent& event);
    void OnDisconnect(const platform::relay::NetEvent& event);
    std::shared_ptr<NetworkPlayer> AddParticipantIfDoesNotExist(int connectionId);
    // The message behind this device's own node.
    std::vector<std::uint8_t> Frame(std::span<const std::uint8_t> data) const;
    int SelfNode() const;

    int myReiliableChannelId = -1;
    int myUnreliableChannelId = -1;
    std::shared_ptr<NetworkPlayer> self;
    std::map<int, std::shared_ptr<NetworkPlayer>> m_PlayerEntities;
    std::unique_ptr<platform::relay::IRelayNetwork> network_;
    platform::relay::MatchInfo matchInfo;
    int m_HostId = -1;
    static bool m_IsServer;
    // Registers the resets of the private statics (a constant itself).
    static const bool staticResets_;
    std::vector<std::uint8_t> m_ReceiveBuffer;
    ITransportListener* listener = nullptr;
    GenericDelegate<std::string> onLogEvent_;
    std::string matchName_ = "myMatch";
    int maxConnections_ = kMaxConnections;
    int serverPort_ = k_ServerPort;

    // The routine that reaches the server: the attempt's connection id, the attempts so far
    // and the game time of the next look.
    bool connecting_ = false;
    int connectAttempts_ = 0;
    int attemptConnectionId_ = 0;
    float nextConnectLook_ = 0.0f;
    // A client that lost the server: the game time by which it must be back.
    bool reconnecting_ = false;
    float reconnectUntil_ = 0.0f;

    std::function<void(bool)> pendingAuthorization_;
    int authorizationFrame_ = -1;
};

}  // namespace Tindrel::Networking

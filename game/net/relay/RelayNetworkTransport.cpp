/*
 * Finds or creates a match, keeps this device connected to it and moves framed messages between
 * the players. Init must come first, since it makes the network layer the rest works on.
 * CreateQuickGame then asks for the match list, and the answers lead through callbacks to
 * StartServer or ConnectThroughRelay, which both open the host in SetupHost. From there Update
 * times the connection attempts and the reconnect deadline and hands received events to OnData,
 * OnConnect and OnDisconnect. These keep m_PlayerEntities, the table that the sends and the
 * participant queries read.
 */
#include "game/net/relay/RelayNetworkTransport.h"

#include <algorithm>
#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/io/Settings.h"
#include "game/net/library/ITransportListener.h"
#include "game/net/library/NetworkEntities.h"
#include "game/net/library/NetworkEntity.h"
#include "game/net/library/NetworkGameHandler.h"
#include "game/net/library/NetworkPlayer.h"
#include "game/net/library/NetworkReader.h"
#include "platform/relay/RelayNetwork.h"

namespace Tindrel::Networking {

// The role is static, so it is shared by all transports in the process. SetupHost sets it;
// LeaveRoom does not change it, so it keeps its last value until the next host is set up.
decltype(RelayNetworkTransport::m_IsServer) RelayNetworkTransport::m_IsServer = false;
const bool RelayNetworkTransport::staticResets_ = [] {
    engine::StaticState::Add(&m_IsServer, sizeof(m_IsServer),
                             [] { RelayNetworkTransport::ResetForTests(); });
    return engine::StaticState::AddConstant(&staticResets_, sizeof(staticResets_));
}();

namespace relay = platform::relay;

namespace {

// The factory is a function's local static, built on first use, so it can be set at any point of
// start-up without depending on the order in which files initialise their statics.
RelayNetworkTransport::NetworkFactory& FactorySlot() {
    static RelayNetworkTransport::NetworkFactory factory;
    SALTREIGN_RESET_LOCAL_IN(Services, factory, factory = nullptr);
    return factory;
}

[[noreturn]] void NotImplemented(const char* what) {
    throw NotImplementedError(std::string("RelayNetworkTransport: ") + what +
                              " is not available over the relay");
}

std::string ErrorText(relay::NetworkError error) {
    return std::to_string(static_cast<int>(error));
}

}  // namespace

RelayNetworkTransport* RelayNetworkTransport::Realtime(NetworkGameHandler& handler) {
    return handler.gameObject()->AddComponent<RelayNetworkTransport>();
}

void RelayNetworkTransport::SetNetworkFactory(NetworkFactory factory) {
    FactorySlot() = std::move(factory);
}

void RelayNetworkTransport::ResetForTests() {
    FactorySlot() = nullptr;
    m_IsServer = false;
}

void RelayNetworkTransport::GetSocialPlatform() {
    NotImplemented("a social platform");
}

// The listener is held as a plain pointer and not owned, so it must outlive its use here. Until
// this has run network_ is null, and CreateQuickGame and Update return at once.
void RelayNetworkTransport::Init(ITransportListener* newListener) {
    listener = newListener;
    InitTransport();
}

void RelayNetworkTransport::InitTransport() {
    m_ReceiveBuffer.assign(k_MaxMessageSize, 0);
    const engine::Settings settings = engine::Settings::Load();
    matchName_ = settings.GetString("relay.match_name", "myMatch");
    // The settings are clamped before they are narrowed to int, so an odd value cannot wrap: a
    // port of 70000 becomes 65535 and a connection limit of 0 becomes 1.
    maxConnections_ = static_cast<int>(std::clamp<std::int64_t>(
        settings.GetInt("relay.max_connections", kMaxConnections), 1, relay::kMaxNodes));
    serverPort_ = static_cast<int>(
        std::clamp<std::int64_t>(settings.GetInt("relay.port", k_ServerPort), 1, 65535));
    // A factory that has been set takes precedence, and then relay.host is not read. The port is
    // read either way because SetupHost opens the server's host on it.
    if (FactorySlot()) {
        network_ = FactorySlot()();
    } else {
        network_ = std::make_unique<relay::RelayNetwork>(
            settings.GetString("relay.host", "127.0.0.1"), static_cast<std::uint16_t>(serverPort_));
    }
}

// Only maxOpponents is used of the four arguments, and only if a match has to be created. The
// choice between joining and creating waits for the list, in OnMatchList.
void RelayNetworkTransport::CreateQuickGame(std::uint32_t, std::uint32_t maxOpponents,
                                            std::uint32_t, std::uint32_t) {
    if (!network_) return;
    network_->ListMatches(0, 100, [this, maxOpponents](bool success, const auto& matches) {
        OnMatchList(success, matches, maxOpponents);
    });
}

void RelayNetworkTransport::OnMatchList(bool success, const std::vector<relay::MatchDesc>& matches,
                                        std::uint32_t maxOpponents) {
    engine::Log::Info("existing match count: " + std::to_string(matches.size()));
    // A failed listing is treated like an empty one: both go on to create a match. Otherwise the
    // first match listed is joined, with no further selection.
    if (success && !matches.empty()) {
        network_->JoinMatch(matches.front().networkId,
                            [this](bool ok, const std::string& info, const relay::MatchInfo& m) {
                                OnQuickMatchJoined(ok, info, m);
                            });
        return;
    }
    // The limit is capped while still unsigned, so the cast to int cannot turn negative:
    // 4000000000 opponents become 255.
    network_->CreateMatch(matchName_, static_cast<int>(std::min<std::uint32_t>(maxOpponents, 255)),
                          [this](bool ok, const std::string& info, const relay::MatchInfo& m) {
                              OnQuickMatchCreated(ok, info, m);
                          });
}

void RelayNetworkTransport::OnQuickMatchCreated(bool success, const std::string& info,
                                                const relay::MatchInfo& match) {
    if (!success) {
        engine::Log::Error("Create match failed: " + info);
        return;
    }
    // matchInfo is stored before StartServer because the host is connected with it, and because
    // SelfNode takes from it the node that starts each outgoing frame.
    matchInfo = match;
    GetSelf()->SetPeerId(std::to_string(match.nodeId));
    engine::Log::Info("Match created: networkId: " + std::to_string(match.networkId));
    StartServer();
}

void RelayNetworkTransport::StartServer() {
    SetupHost(true);
    // A negative m_HostId means SetupHost could not add the host and has already logged it.
    if (m_HostId >= 0) network_->ConnectAsNetworkHost(m_HostId, matchInfo);
}

void RelayNetworkTransport::OnQuickMatchJoined(bool success, const std::string& info,
                                               const relay::MatchInfo& match) {
    if (!success) {
        engine::Log::Error("Join match failed: " + info);
        return;
    }
    engine::Log::Info("Join match succeeded");
    // As on the creating side, the match is stored first: TryConnect passes it to the layer, and
    // OnData compares incoming frames with its node.
    matchInfo = match;
    GetSelf()->SetPeerId(std::to_string(match.nodeId));
    engine::Log::Info("Connecting to Address:" + match.address +
                      " Port:" + std::to_string(match.port) + " NetworKID: " +
                      std::to_string(match.networkId) + " NodeID: " + std::to_string(match.nodeId));
    ConnectThroughRelay();
}

void RelayNetworkTransport::SetupHost(bool isServer) {
    m_IsServer = isServer;
    engine::Log::Info("Initializing network transport");
    // Reconnecting comes through here again. The channels are added only while their ids are
    // unset, so the ids that the sends and OnData use stay the same over a reconnect.
    if (myReiliableChannelId < 0) {
        // One connection configuration: the reliable channel first, the unreliable second.
        myReiliableChannelId = network_->AddChannel(true);
        myUnreliableChannelId = network_->AddChannel(false);
    }
    m_HostId = network_->AddHost(maxConnections_, isServer ? serverPort_ : 0);
    if (m_HostId < 0) engine::Log::Error("RelayNetworkTransport: the host could not be added");
}

void RelayNetworkTransport::ConnectThroughRelay() {
    SetupHost(false);
    // Without a host no attempt is started. If this happens during a reconnect, reconnecting_
    // stays set and the deadline checked in Update still ends the wait with LeaveRoom.
    if (m_HostId < 0) return;
    connecting_ = true;
    connectAttempts_ = 0;
    TryConnect();
}

// Makes one attempt and sets when Update looks at its result; a connection id of 0 counts as a
// failed attempt. The counter includes the first attempt, which ConnectThroughRelay makes without
// waiting.
void RelayNetworkTransport::TryConnect() {
    engine::Log::Info("Reconnecting...");
    ++connectAttempts_;
    attemptConnectionId_ = network_->ConnectToNetworkPeer(m_HostId, matchInfo);
    nextConnectLook_ = engine::Time::time() + kConnectRetrySeconds;
}

void RelayNetworkTransport::Update() {
    if (!network_) return;
    network_->Pump();
    // The answer comes in a later frame than the request: after Authorize in frame 100 the
    // callback runs in frame 101 at the earliest, never inside Authorize itself.
    if (pendingAuthorization_ && engine::Time::frameCount() > authorizationFrame_) {
        // The callback is moved out and the member cleared before the call, so a callback that
        // calls Authorize again has its new request kept, not wiped afterwards.
        auto callback = std::move(pendingAuthorization_);
        pendingAuthorization_ = nullptr;
        callback(true);
    }
    // This is tested before the attempts and the receiving, since LeaveRoom gives up the host; the
    // return keeps the rest of the frame from working on a closed room.
    if (reconnecting_ && engine::Time::time() >= reconnectUntil_) {
        reconnecting_ = false;
        engine::Log::Warning("RelayNetworkTransport: the match's server is gone");
        LeaveRoom();
        return;
    }
    if (connecting_ && engine::Time::time() >= nextConnectLook_) {
        // A nonzero id ends the attempts but not a reconnect: reconnecting_ stays set until
        // OnConnect handles the connect event, so the deadline goes on running meanwhile.
        if (attemptConnectionId_ != 0) {
            engine::Log::Info("Connection id: " + std::to_string(attemptConnectionId_));
            // Stopping here keeps TryConnect from opening a second connection beside the one just
            // obtained.
            connecting_ = false;
        } else if (connectAttempts_ >= kMaxConnectAttempts) {
            engine::Log::Error("RelayNetworkTransport: the server could not be reached after " +
                               std::to_string(connectAttempts_) + " attempts");
            connecting_ = false;
            // Moving the deadline to now makes the check above leave the room in the next Update.
            // With 20 attempts 0.3 s apart this comes after 6 s at the earliest, ahead of the 10 s
            // limit. A first connection has no room to leave and just stops trying.
            if (reconnecting_) reconnectUntil_ = engine::Time::time();
        } else {
            TryConnect();
        }
    }
    // There is no host to poll before a match is set up or after LeaveRoom, but the callbacks and
    // timers above must still run then.
    if (m_HostId == -1) return;

    // Events of the relay server itself are only logged; the players' table changes only with the
    // events received below.
    switch (network_->ReceiveRelayEvent(m_HostId)) {
        case relay::RelayEventType::Connect:
            engine::Log::Info("Relay server connected");
            break;
        case relay::RelayEventType::Disconnect:
            engine::Log::Info("Relay server disconnected");
            break;
        case relay::RelayEventType::Nothing:
            break;
    }

    const relay::NetEvent event = network_->Receive(m_HostId);
    if (event.error != relay::NetworkError::Ok) {
        engine::Log::Error("Error while receiveing network message: " + ErrorText(event.error));
        return;
    }
    switch (event.type) {
        case relay::NetEvent::Type::Data:
            OnData(event);
            break;
        case relay::NetEvent::Type::Connect:
            OnConnect(event);
            break;
        case relay::NetEvent::Type::Disconnect:
            OnDisconnect(event);
            break;
        case relay::NetEvent::Type::Nothing:
            break;
    }
}

void RelayNetworkTransport::OnData(const relay::NetEvent& event) {
    // The length is bounded by the buffer as well as the frame, so the copy below cannot run past
    // m_ReceiveBuffer. The smallest accepted frame is 2 bytes: the node and one byte of message.
    const std::size_t length = std::min(event.data.size(), m_ReceiveBuffer.size());
    if (length < 2) {
        engine::Log::Warning("RelayNetworkTransport: dropped a frame without a message from " +
                             std::to_string(event.connectionId));
        return;
    }
    std::copy_n(event.data.begin(), length, m_ReceiveBuffer.begin());
    const int origin = m_ReceiveBuffer[0];
    // The server hears each client as itself; a client hears whom the server names.
    const bool fromItself = m_IsServer ? origin == event.connectionId : origin != SelfNode();
    // Nodes outside 1 to kMaxNodes are refused for both roles. On the server a frame from
    // connection 2 that names node 3 is dropped; on a client with node 3 a frame naming 3 is
    // dropped, while one naming 2 passes.
    if (origin < 1 || origin > relay::kMaxNodes || !fromItself) {
        engine::Log::Warning("RelayNetworkTransport: dropped a frame from connection " +
                             std::to_string(event.connectionId) + " naming node " +
                             std::to_string(origin));
        return;
    }
    // The sender is added before the listener is called, so a listener that looks the id up with
    // GetParticipant finds it. The server needs no such step, as its clients are added in
    // OnConnect.
    if (!m_IsServer && origin != event.connectionId) AddParticipantIfDoesNotExist(origin);
    // The listener gets the message without the node byte, which it receives as the sender's id in
    // text form. The reader is made over m_ReceiveBuffer, which the next frame overwrites.
    if (listener) {
        NetworkReader reader(std::span<const std::uint8_t>(m_ReceiveBuffer.data() + 1, length - 1),
                             0);
        listener->OnRealTimeMessageReceived(event.channelId == myReiliableChannelId,
                                            std::to_string(origin), reader);
    }
    if (!m_IsServer) return;
    // The frame goes to all connections but its source: with clients 2, 3 and 4, one from 2 is
    // sent to 3 and 4. If the listener has just left the room, the table is empty and nothing is
    // sent.
    for (const auto& [connection, player] : m_PlayerEntities) {
        if (connection != event.connectionId) {
            SendMessageToPeer(connection, true, m_ReceiveBuffer, length);
        }
    }
}

// Serves both roles: the server meets a new client here, a client meets its server. The peer is
// entered in the table last, so a SendMessageToAll that the listener makes in OnRoomConnected does
// not reach it yet.
void RelayNetworkTransport::OnConnect(const relay::NetEvent& event) {
    engine::Log::Info(
        "Connected through relay, ConnectionID:" + std::to_string(event.connectionId) +
        " ChannelID:" + std::to_string(event.channelId));
    // Only a client sets reconnecting_. Returning here spares the listener a second
    // OnRoomConnected and the peer a second round of spawn messages.
    if (reconnecting_) {
        // Back with the server after a drop: the room goes on.
        reconnecting_ = false;
        AddParticipantIfDoesNotExist(event.connectionId);
        return;
    }
    if (listener) listener->OnRoomConnected(true);
    if (auto* registry = NetworkEntities::Instance()) {
        const auto& objects = registry->CurrentlySpawnedObejcts();
        // Brings the new peer up to date by sending a spawn message for each live object, at its
        // present position and rotation rather than where it first appeared.
        for (const auto& [id, index] : registry->SpawnedObjIdWithPrefabIdx()) {
            auto it = objects.find(id);
            // An id without a live object, or with an index outside networkPrefabs, is skipped;
            // the index is used unchecked below.
            if (it == objects.end() || index < 0 ||
                index >= static_cast<int>(registry->networkPrefabs.size())) {
                continue;
            }
            engine::Transform* t = it->second->transform();
            // This send bypasses SendMessageToAll, so the node byte has to be added here; without
            // it the receiver would take the message's first byte for the sender's node.
            const auto frame = Frame(
                registry->GetSpawnMessage(registry->networkPrefabs[static_cast<std::size_t>(index)],
                                          id, t->position(), t->rotation()));
            SendMessageToPeer(event.connectionId, true, frame, frame.size());
        }
    }
    AddParticipantIfDoesNotExist(event.connectionId);
}

void RelayNetworkTransport::OnDisconnect(const relay::NetEvent& event) {
    engine::Log::Info("Connection disconnected, ConnectionID:" +
                      std::to_string(event.connectionId));
    m_PlayerEntities.erase(event.connectionId);
    // For the server one client less is all that changes, and the others play on. What follows is
    // the client's loss of its server.
    if (m_IsServer) return;
    // The members heard through the server went with it.
    m_PlayerEntities.clear();
    engine::Log::Warning("You have been disconnected !");
    // The deadline is set by the first drop only. After a drop at 100 s and another at 104 s it is
    // still 110 s, so repeated drops cannot put off leaving; the attempts, however, start again
    // from zero.
    if (!reconnecting_) {
        reconnecting_ = true;
        reconnectUntil_ = engine::Time::time() + kReconnectSeconds;
    }
    ConnectThroughRelay();
}

// Files a player under its number, with the same number in text form as its id, the form
// GetParticipant parses back. A known player keeps its existing object, and the result is then
// nullptr.
std::shared_ptr<NetworkPlayer> RelayNetworkTransport::AddParticipantIfDoesNotExist(
    int connectionId) {
    engine::Log::Info("Connected m_ConnectionId: " + std::to_string(connectionId));
    if (m_PlayerEntities.contains(connectionId)) return nullptr;
    auto player = std::make_shared<NetworkPlayer>("", std::to_string(connectionId), false, "");
    m_PlayerEntities[connectionId] = player;
    return player;
}

int RelayNetworkTransport::SelfNode() const {
    return matchInfo.nodeId;
}

// Node 3 and the message bytes 10, 20 give the frame 3, 10, 20. The node is cut to one byte, so it
// must not exceed 255.
std::vector<std::uint8_t> RelayNetworkTransport::Frame(std::span<const std::uint8_t> data) const {
    std::vector<std::uint8_t> frame;
    frame.reserve(data.size() + 1);
    frame.push_back(static_cast<std::uint8_t>(SelfNode()));
    frame.insert(frame.end(), data.begin(), data.end());
    return frame;
}

void RelayNetworkTransport::SendMessageToAll(bool, std::span<const std::uint8_t> data) {
    // Nothing is sent before Init, without a host, or while the node is 0, since OnData refuses
    // frames that name node 0.
    if (!network_ || m_HostId < 0 || SelfNode() == 0) return;
    const auto frame = Frame(data);
    if (m_IsServer) {
        for (const auto& [connection, player] : m_PlayerEntities) {
            SendMessageToPeer(connection, true, frame, frame.size());
        }
        return;
    }
    if (m_PlayerEntities.empty()) return;
    // A client sends once and leaves the spreading to the server. The map is ordered, so begin()
    // is the lowest number in it; this relies on the server's number sorting before those of the
    // other members.
    SendMessageToPeer(m_PlayerEntities.begin()->first, true, frame, frame.size());
}

// The count is limited to the data's size because span::first must not be asked for more than
// there is: 5 bytes with a length of 9 send 5. A failed send is logged and does not stop a
// caller's loop over the other connections.
void RelayNetworkTransport::SendMessageToPeer(int connectionId, bool,
                                              std::span<const std::uint8_t> data,
                                              std::size_t length) {
    // Every send takes the reliable channel.
    const auto error = network_->Send(m_HostId, connectionId, myReiliableChannelId,
                                      data.first(std::min(length, data.size())));
    if (error != relay::NetworkError::Ok) {
        engine::Log::Error("SendMessageToAll Error is: " + ErrorText(error));
    }
}

void RelayNetworkTransport::LeaveRoom() {
    // Both flags are cleared first, so that Update neither tries the server again nor meets an old
    // deadline after the room is left.
    connecting_ = false;
    reconnecting_ = false;
    relay::NetworkError result = relay::NetworkError::Ok;
    // Without a host the closing is skipped and the result stays Ok, which lets this be called
    // twice or before Init. A client drops its connection to the server before the host it runs on
    // is closed.
    if (network_ && m_HostId >= 0) {
        if (!m_IsServer && !m_PlayerEntities.empty()) {
            network_->Disconnect(m_HostId, m_PlayerEntities.begin()->first);
        }
        result = network_->DisconnectNetworkHost(m_HostId);
    }
    m_PlayerEntities.clear();
    m_HostId = -1;
    engine::Log::Info("Host disconnected " + ErrorText(result));
    // Last: a listener that cleans up leaves again, and finds nothing left to close.
    if (listener) listener->OnLeftRoom();
}

// The participant is made on first use and then kept, so a peer id set when a match is created or
// joined is seen by everyone who already holds the object.
std::shared_ptr<NetworkPlayer> RelayNetworkTransport::GetSelf() {
    if (!self) {
        self = std::make_shared<NetworkPlayer>("", "", true, "");
    }
    return self;
}

std::shared_ptr<NetworkPlayer> RelayNetworkTransport::GetParticipant(
    const std::string& participantId) {
    int id = 0;
    const char* end = participantId.data() + participantId.size();
    const auto [at, ec] = std::from_chars(participantId.data(), end, id);
    // The whole text must be one number: "12" is looked up, while "12a", an empty text and a
    // number too large for int end in the error below. GetSelf's participant is not in this table.
    if (ec == std::errc() && at == end && !participantId.empty()) {
        if (auto it = m_PlayerEntities.find(id); it != m_PlayerEntities.end()) return it->second;
    }
    engine::Log::Error("No such participant: " + participantId);
    return nullptr;
}

// The others come in ascending order of their numbers and this device last, so the list is never
// empty: with 3 and 2 in the table it is 2, 3, self.
std::vector<std::shared_ptr<NetworkPlayer>> RelayNetworkTransport::GetConnectedParticipants() {
    std::vector<std::shared_ptr<NetworkPlayer>> players;
    for (const auto& [connection, player] : m_PlayerEntities) players.push_back(player);
    players.push_back(GetSelf());
    return players;
}

// Nothing is checked; Update later answers true. One request is held at a time, so a second call
// before the answer replaces the first callback.
void RelayNetworkTransport::Authorize(bool, std::function<void(bool)> mAuthCallback,
                                      const std::string&, AuthType) {
    if (!mAuthCallback) return;
    pendingAuthorization_ = std::move(mAuthCallback);
    authorizationFrame_ = engine::Time::frameCount();
}

// Unlike Authorize, this answers before it returns, so the caller must be ready for the callback
// during the call.
void RelayNetworkTransport::HasInvitations(std::function<void(bool)> callback) {
    if (callback) callback(false);
}

// From here on the calls have no counterpart over the relay. They throw NotImplementedError
// instead of doing nothing, so code shared between transports must not call them here unguarded.
void RelayNetworkTransport::InvitePlayerToPrivateMatch(const std::vector<std::string>&,
                                                       std::uint32_t) {
    NotImplemented("an invitation to a private match");
}
void RelayNetworkTransport::SendGlobalChatMessage(const std::string&) {
    NotImplemented("the global chat");
}
void RelayNetworkTransport::SendClanChatMessage(const std::string&) {
    NotImplemented("the clan chat");
}
void RelayNetworkTransport::RequestLastGlobalChatMessages(int) {
    NotImplemented("the global chat");
}
void RelayNetworkTransport::RequestLastClanChatMessages(int) {
    NotImplemented("the clan chat");
}
void RelayNetworkTransport::ChangeDisplayName(const std::string&) {
    NotImplemented("a display name");
}
// The clan calls pass their own name to NotImplemented, so the exception's text tells which one
// was reached.
void RelayNetworkTransport::ClanCreate(const std::string&) {
    NotImplemented("ClanCreate");
}
void RelayNetworkTransport::ClanDrop() {
    NotImplemented("ClanDrop");
}
void RelayNetworkTransport::ClanJoin(const std::string&) {
    NotImplemented("ClanJoin");
}
void RelayNetworkTransport::ClanLeave() {
    NotImplemented("ClanLeave");
}
void RelayNetworkTransport::ClanApplicationApprove(const std::string&) {
    NotImplemented("ClanApplicationApprove");
}
void RelayNetworkTransport::ClanApplicationReject(const std::string&) {
    NotImplemented("ClanApplicationReject");
}
void RelayNetworkTransport::ClanSearch(const std::string&) {
    NotImplemented("ClanSearch");
}
void RelayNetworkTransport::ClanInfo(const std::string&) {
    NotImplemented("ClanInfo");
}
void RelayNetworkTransport::ClanInvite(const std::string&) {
    NotImplemented("ClanInvite");
}
void RelayNetworkTransport::ClanKickMember(const std::string&) {
    NotImplemented("ClanKickMember");
}
void RelayNetworkTransport::ClanInvitationList(const std::string&, const std::string&) {
    NotImplemented("ClanInvitationList");
}
void RelayNetworkTransport::ClanInvitationAccept(const std::string&) {
    NotImplemented("ClanInvitationAccept");
}
void RelayNetworkTransport::ClanInvitationDecline(const std::string&) {
    NotImplemented("ClanInvitationDecline");
}
void RelayNetworkTransport::ClanBattleInvitationCreate(const std::string&) {
    NotImplemented("ClanBattleInvitationCreate");
}
void RelayNetworkTransport::ClanBattleInvitationCancel() {
    NotImplemented("ClanBattleInvitationCancel");
}
void RelayNetworkTransport::ClanBattleInvitationAccept(const std::string&) {
    NotImplemented("ClanBattleInvitationAccept");
}
void RelayNetworkTransport::ClanBattleInvitationReject(const std::string&) {
    NotImplemented("ClanBattleInvitationReject");
}
void RelayNetworkTransport::ClanBattleInvitationList() {
    NotImplemented("ClanBattleInvitationList");
}
void RelayNetworkTransport::ClanBattleJoin(const std::string&) {
    NotImplemented("ClanBattleJoin");
}
void RelayNetworkTransport::ClanBattleRequestScore() {
    NotImplemented("ClanBattleRequestScore");
}
// Throwing keeps a caller from mistaking the lack of a search for a search that found nobody.
void RelayNetworkTransport::SearchPlayers(const std::string&) {
    NotImplemented("SearchPlayers");
}

}  // namespace Tindrel::Networking

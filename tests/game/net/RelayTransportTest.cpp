// The relay transport over a scripted relay layer: matchmaking, the server passing messages on
// with their first sender, a client's one connection, a newcomer brought up to date, the
// reconnection after a drop, and what the transport does not serve.
#include "game/net/relay/RelayNetworkTransport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "game/net/library/ITransportListener.h"
#include "game/net/library/MessageConstants.h"
#include "game/net/library/NetworkEntities.h"
#include "game/net/library/NetworkEntity.h"
#include "game/net/library/NetworkPlayer.h"
#include "game/net/library/NetworkReader.h"

namespace relay_transport_test {
namespace {

using namespace Tindrel::Networking;
namespace relay = platform::relay;
using Bytes = std::vector<std::uint8_t>;

// The layer as a script: matchmaking answers at once with the set list and match, events come
// from `events`, and every call is written down.
class ScriptedRelay : public relay::IRelayNetwork {
public:
    // With this false, ListMatches hands over an empty list even when `listed` has entries, so a
    // failed listing can't be joined by accident.
    bool listOk = true;
    std::vector<relay::MatchDesc> listed;
    // The match info that both CreateMatch and JoinMatch answer with. Its network id is 41,
    // whichever listed match was joined, and its node id starts as 1; a client test changes that
    // node id before matchmaking.
    relay::MatchInfo given{"127.0.0.1", 25012, 41, 1, "token"};
    std::deque<int> connectIds;  // what the connection attempts return (then 0)
    std::deque<relay::NetEvent> events;
    std::vector<std::string> calls;
    struct Sent {
        int connection, channel;
        Bytes bytes;
    };
    std::vector<Sent> sent;
    // Runs before the message is recorded in `sent`, so a test can look at the transport's state
    // at the very moment of a send.
    std::function<void(int connection)> onSend;

    // The answer is called before this returns. One CreateQuickGame call therefore goes through
    // listing, creating or joining, and opening the host without a frame in between.
    void ListMatches(int page, int pageSize, MatchList answer) override {
        calls.push_back("list " + std::to_string(page) + " " + std::to_string(pageSize));
        answer(listOk, listOk ? listed : std::vector<relay::MatchDesc>{});
    }
    void CreateMatch(const std::string& name, int size, MatchAnswer answer) override {
        calls.push_back("create " + name + " " + std::to_string(size));
        answer(true, "", given);
    }
    void JoinMatch(std::uint64_t networkId, MatchAnswer answer) override {
        calls.push_back("join " + std::to_string(networkId));
        answer(true, "", given);
    }
    // The id is the channel's place in the order of adding: the first call returns 0, the second
    // 1. The tests rely on this when they read channel 0 as the reliable one.
    int AddChannel(bool reliable) override {
        channels.push_back(reliable);
        return static_cast<int>(channels.size()) - 1;
    }
    // The fixed id 5 ties the fake together: Receive hands out events for host 5 alone, and the
    // tests expect the transport's HostId to be 5.
    int AddHost(int maxConnections, int port) override {
        calls.push_back("host " + std::to_string(maxConnections) + " " + std::to_string(port));
        return 5;
    }
    void ConnectAsNetworkHost(int hostId, const relay::MatchInfo& match) override {
        calls.push_back("serve " + std::to_string(match.networkId));
    }
    // Takes the next scripted id, and 0 once the script has run out. The reconnection test uses 0
    // as a failed attempt, so an empty script is a server that can't be reached.
    int ConnectToNetworkPeer(int hostId, const relay::MatchInfo& match) override {
        calls.push_back("connect " + std::to_string(match.networkId));
        if (connectIds.empty()) return 0;
        const int id = connectIds.front();
        connectIds.pop_front();
        return id;
    }
    void Pump() override {}
    relay::RelayEventType ReceiveRelayEvent(int) override { return relay::RelayEventType::Nothing; }
    // Hands out one queued event per call, oldest first. For another host, or with nothing queued,
    // a default event goes back and the queue stays as it is.
    relay::NetEvent Receive(int hostId) override {
        if (hostId != 5 || events.empty()) return {};
        auto e = events.front();
        events.pop_front();
        return e;
    }
    relay::NetworkError Send(int hostId, int connection, int channel,
                             std::span<const std::uint8_t> data) override {
        if (onSend) onSend(connection);
        // The span is just a view of the sender's buffer, so the bytes are copied to be compared
        // after the call.
        sent.push_back({connection, channel, Bytes(data.begin(), data.end())});
        return relay::NetworkError::Ok;
    }
    relay::NetworkError Disconnect(int, int connection) override {
        calls.push_back("drop " + std::to_string(connection));
        return relay::NetworkError::Ok;
    }
    relay::NetworkError DisconnectNetworkHost(int) override {
        calls.push_back("close");
        return relay::NetworkError::Ok;
    }
    std::vector<bool> channels;
};

// What the transport tells its listener.
class Heard : public ITransportListener {
public:
    // One message as the listener got it. The defaulted comparison lets a test check a whole
    // vector of messages with a single EXPECT_EQ, order included.
    struct Message {
        bool reliable;
        std::string sender;
        Bytes bytes;
        bool operator==(const Message&) const = default;
    };
    // Only successes are counted, so an expected count of 1 means the room was reported connected
    // once; a failure would leave the number unchanged.
    void OnRoomConnected(bool success) override { connected += success ? 1 : 0; }
    void OnLeftRoom() override { ++left; }
    void OnRealTimeMessageReceived(bool isReliable, const std::string& senderId,
                                   NetworkReader& data) override {
        messages.push_back({isReliable, senderId, Bytes(data.Data().begin(), data.Data().end())});
    }
    int connected = 0, left = 0;
    std::vector<Message> messages;
};

// Builds an event on channel 0, the first one added and so the reliable one. That is why messages
// delivered through it are expected with `reliable` true.
relay::NetEvent Event(relay::NetEvent::Type type, int connection, Bytes data = {},
                      relay::NetworkError error = relay::NetworkError::Ok) {
    relay::NetEvent e;
    e.type = type;
    e.connectionId = connection;
    e.channelId = 0;
    e.data = std::move(data);
    e.error = error;
    return e;
}

// Registered at static initialization, before a test runs, so the newcomer test can find this boat
// by its name. A NetworkEntity is its one component.
const engine::RegisterTemplate kRelayBoat("Test/RelayBoat", [](engine::GameObject& root) {
    root.AddComponent<NetworkEntity>();
});

class RelayTransportTest : public ::testing::Test {
protected:
    // Tests with a case table call this again in mid-test, so it must restore everything: the
    // counters in `heard_`, a new relay layer and a new transport.
    void SetUp() override {
        heard_ = Heard{};
        auto fake = std::make_unique<ScriptedRelay>();
        // A plain pointer kept for scripting, while ownership goes to the factory and from there
        // to whoever calls it. It must be taken before the move below empties `fake`.
        relay_ = fake.get();
        // A std::function must be copyable and a unique_ptr is not, so the pointer sits in a
        // shared holder. The factory can hand over the layer once; a second call would return
        // null. It is set before the transport component exists.
        RelayNetworkTransport::SetNetworkFactory(
            [holder = std::make_shared<std::unique_ptr<ScriptedRelay>>(std::move(fake))] {
                return std::unique_ptr<relay::IRelayNetwork>(std::move(*holder));
            });
        transport_ = engine::GameObject::Create("Handler")->AddComponent<RelayNetworkTransport>();
        transport_->Init(&heard_);
    }
    // Clearing the pointer makes a repeated call harmless. Case loops call TearDown and SetUp by
    // hand, and the test framework calls TearDown once more at the end.
    void TearDown() override {
        if (transport_) engine::Object::DestroyImmediate(transport_->gameObject());
        transport_ = nullptr;
    }

    // One event, handled by the next frame.
    void Deliver(relay::NetEvent e) {
        // The event waits in the queue until the step below lets the transport fetch it, so its
        // effects can be checked as soon as Deliver returns.
        relay_->events.push_back(std::move(e));
        engine_.Step();
    }
    // The server of match 41 (node 1) with clients on the given connections.
    void Serve(std::initializer_list<int> clients) {
        // Nothing is listed by default, so matchmaking creates the match and this side becomes its
        // server. `sent` is cleared last, so that a test counts just what follows the connections.
        transport_->CreateQuickGame(1, 3, 0, 0);
        for (int c : clients) Deliver(Event(relay::NetEvent::Type::Connect, c));
        relay_->sent.clear();
    }
    // A client of match 41 as node `node`, connected to the server.
    void Join(std::uint16_t node) {
        // A listed match makes matchmaking join instead of create. The list, node id and
        // connection id must be set first, because the fake answers inside CreateQuickGame; the
        // Connect event afterwards completes the connection.
        relay_->listed = {{41, "myMatch", 3, 1}};
        relay_->given.nodeId = node;
        relay_->connectIds = {1};
        transport_->CreateQuickGame(1, 3, 0, 0);
        Deliver(Event(relay::NetEvent::Type::Connect, 1));
    }

    engine::EngineTestHarness engine_;
    ScriptedRelay* relay_ = nullptr;
    RelayNetworkTransport* transport_ = nullptr;
    Heard heard_;
};

TEST_F(RelayTransportTest, MatchmakingCreatesWithoutAnOpenMatchAndJoinsTheFirstListedOne) {
    struct Case {
        const char* name;
        bool listOk;
        std::vector<relay::MatchDesc> listed;
        std::vector<std::string> calls;
        bool server;
    };
    const Case cases[] = {
        {"no open match",
         true,
         {},
         {"list 0 100", "create myMatch 3", "host 4 25012", "serve 41"},
         true},
        {"failed listing",
         false,
         {{7, "x", 3, 1}},
         {"list 0 100", "create myMatch 3", "host 4 25012", "serve 41"},
         true},
        {"two listed",
         true,
         {{7, "a", 3, 1}, {8, "b", 3, 1}},
         {"list 0 100", "join 7", "host 4 0", "connect 41"},
         false},
    };
    // Each row gets a new transport and layer, since the call log and the channel list would
    // otherwise carry over from the row before.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        relay_->listOk = c.listOk;
        relay_->listed = c.listed;
        transport_->CreateQuickGame(1, 3, 0, 0);
        // The whole log is compared, so order counts too. In the last row the transport joins
        // listed match 7 but connects to 41, the id in the answer to the join. The server opens
        // its host on the match's port, the client on port 0.
        EXPECT_EQ(relay_->calls, c.calls);
        EXPECT_EQ(RelayNetworkTransport::IsServer(), c.server);
        EXPECT_EQ(transport_->HostId(), 5);
        // The reliable channel first, the unreliable second.
        EXPECT_EQ(relay_->channels, (std::vector<bool>{true, false}));
        // The peer id is the node id of the match info written as text: node 1 gives "1".
        EXPECT_EQ(transport_->GetSelf()->PeerId(), "1");
    }
}

TEST_F(RelayTransportTest, TheServerHearsAClientOnceAndPassesItOnToTheOthersWithItsSender) {
    Serve({2, 3, 4});
    ASSERT_EQ(heard_.connected, 3);
    // The first byte names the sender's node and the rest is the message. From {2, 250, 9} the
    // listener gets sender "2" and {250, 9}, while connections 3 and 4 get all three bytes.
    // Connection 2 does not get its own message back.
    Deliver(Event(relay::NetEvent::Type::Data, 2, {2, 250, 9}));
    EXPECT_EQ(heard_.messages, (std::vector<Heard::Message>{{true, "2", {250, 9}}}));
    ASSERT_EQ(relay_->sent.size(), 2u);
    EXPECT_EQ(relay_->sent[0].connection, 3);
    EXPECT_EQ(relay_->sent[1].connection, 4);
    for (const auto& s : relay_->sent) EXPECT_EQ(s.bytes, (Bytes{2, 250, 9}));

    // A client naming another sender, a frame without a message and an errored event are
    // dropped: nothing heard, nothing passed on.
    engine::LogCapture log;
    // Connection 2 claims to be node 3 here. The next frame holds a sender byte and no message,
    // and the third is well formed but carries an error, which is the one that gets logged.
    Deliver(Event(relay::NetEvent::Type::Data, 2, {3, 250, 9}));
    Deliver(Event(relay::NetEvent::Type::Data, 2, {2}));
    Deliver(Event(relay::NetEvent::Type::Data, 2, {2, 250}, relay::NetworkError::BadMessage));
    EXPECT_EQ(heard_.messages.size(), 1u);
    EXPECT_EQ(relay_->sent.size(), 2u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Error while receiveing network message: 5"));
}

TEST_F(RelayTransportTest, AClientSendsToTheServerAloneAndHearsTheFirstSenderOfWhatItPasses) {
    relay_->listed = {{41, "myMatch", 3, 1}};
    // Set before matchmaking, so this device is node 3 and puts a 3 in front of what it sends:
    // {250, 1} goes out as {3, 250, 1}.
    relay_->given.nodeId = 3;
    relay_->connectIds = {1};
    transport_->CreateQuickGame(1, 3, 0, 0);
    // Not connected yet: nothing goes out.
    transport_->SendMessageToAll(true, Bytes{250});
    EXPECT_TRUE(relay_->sent.empty());

    Deliver(Event(relay::NetEvent::Type::Connect, 1));
    transport_->SendMessageToAll(false, Bytes{250, 1});
    ASSERT_EQ(relay_->sent.size(), 1u);
    EXPECT_EQ(relay_->sent[0].connection, 1);
    EXPECT_EQ(relay_->sent[0].channel, 0);  // the reliable channel, whatever was asked
    EXPECT_EQ(relay_->sent[0].bytes, (Bytes{3, 250, 1}));

    // The server's own message and one it passes on from node 2; a frame naming this device
    // itself is dropped.
    Deliver(Event(relay::NetEvent::Type::Data, 1, {1, 250, 7}));
    Deliver(Event(relay::NetEvent::Type::Data, 1, {2, 250, 8}));
    // Node 3 is this device, so this is its own message coming back. Handling it would make the
    // client hear itself.
    Deliver(Event(relay::NetEvent::Type::Data, 1, {3, 250, 9}));
    EXPECT_EQ(heard_.messages,
              (std::vector<Heard::Message>{{true, "1", {250, 7}}, {true, "2", {250, 8}}}));
    // No connect event ever named node 2. The client learnt of this participant from the sender
    // byte of the message that the server passed on.
    ASSERT_NE(transport_->GetParticipant("2"), nullptr);
    const auto all = transport_->GetConnectedParticipants();
    // An ASSERT, because the lines below index the list. It runs 1, 2, 3 with this device
    // included: the server, the peer heard through it, and ourselves.
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0]->PeerId(), "1");
    EXPECT_EQ(all[1]->PeerId(), "2");
    EXPECT_TRUE(all[2]->IsOurself());
    EXPECT_EQ(all[2]->PeerId(), "3");
    // Still one connection: sends go to the server only.
    transport_->SendMessageToAll(true, Bytes{250});
    EXPECT_EQ(relay_->sent.back().connection, 1);
    EXPECT_EQ(relay_->sent.size(), 2u);
}

TEST_F(RelayTransportTest, ANewcomerGetsOneSpawnPerAnnouncedObjectBeforeItIsAParticipant) {
    auto* registry = engine::GameObject::Create("NetworkEntities")->AddComponent<NetworkEntities>();
    registry->networkPrefabs = {engine::Templates::Find("Test/RelayBoat")};
    // The server has no clients yet, so announcing the two boats below reaches nobody. That is why
    // exactly two sends are expected once the newcomer connects.
    Serve({});
    const auto self = transport_->GetSelf();
    for (float x : {4.0f, 6.0f}) {
        auto* boat = engine::Object::Instantiate(registry->networkPrefabs[0], {x, 0, 1},
                                                 engine::Quaternion::Identity());
        auto* entity = boat->GetComponent<NetworkEntity>();
        entity->owner = self;
        // The announcement returns the object's network id. The entity must carry it, and its
        // owner, before it is registered for later newcomers.
        entity->ID = registry->SendSpawnObjectMessage(self, registry->networkPrefabs[0], {x, 0, 1},
                                                      engine::Quaternion::Identity());
        NetworkEntities::RegisterObject(entity);
    }
    std::vector<bool> participantAtSend;
    // Records at each send whether connection 2 already counts as a participant. Two times false
    // shows that both spawns went out before it was added.
    relay_->onSend = [&](int) {
        participantAtSend.push_back(transport_->GetParticipant("2") != nullptr);
    };
    engine::LogCapture log;
    Deliver(Event(relay::NetEvent::Type::Connect, 2));
    ASSERT_EQ(relay_->sent.size(), 2u);
    EXPECT_EQ(participantAtSend, (std::vector<bool>{false, false}));
    for (const auto& s : relay_->sent) {
        EXPECT_EQ(s.connection, 2);
        ASSERT_GE(s.bytes.size(), 2u);
        EXPECT_EQ(s.bytes[0], 1);  // from the server's node
        EXPECT_EQ(s.bytes[1], MessageConstants::SPAWNOBJECT);
        // Skips the sender byte, then reads in the order of writing: the message type, an int and
        // the id string. Reading in another order would misplace the later values. The id begins
        // with "1", the server's node.
        NetworkReader r(std::span<const std::uint8_t>(s.bytes).subspan(1), 0);
        r.ReadByte();
        EXPECT_EQ(r.ReadInt(), 0);
        EXPECT_EQ(r.ReadString().substr(0, 1), "1");
    }
    EXPECT_NE(transport_->GetParticipant("2"), nullptr);
}

TEST_F(RelayTransportTest, ADroppedClientTriesAgainEveryThreeTenthsOfASecondUpToItsCap) {
    Join(2);
    ASSERT_EQ(heard_.connected, 1);
    // Drops the connect call made by joining, so that the counts below cover the attempts after
    // the drop alone.
    relay_->calls.clear();
    engine::LogCapture log;
    // Two attempts fail and the third gets connection 1. After 0.2 seconds one attempt has been
    // made; after 1.2 seconds there are three, and the success has stopped further ones.
    relay_->connectIds = {0, 0, 1};
    Deliver(Event(relay::NetEvent::Type::Disconnect, 1));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "You have been disconnected !"));
    EXPECT_TRUE(transport_->GetConnectedParticipants().size() == 1);
    engine_.StepSeconds(0.2f);
    EXPECT_EQ(std::count(relay_->calls.begin(), relay_->calls.end(), "connect 41"), 1);
    engine_.StepSeconds(1.0f);
    EXPECT_EQ(std::count(relay_->calls.begin(), relay_->calls.end(), "connect 41"), 3);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Connection id: 1"));

    // A server that never answers: the attempts stop at the cap.
    relay_->calls.clear();
    relay_->connectIds.clear();
    Deliver(Event(relay::NetEvent::Type::Disconnect, 1));
    // With a cap of 20 this waits 0.35 * 20 + 2 = 9 seconds, well over the 6 or so that 20
    // attempts at 0.3 seconds need. A further attempt would therefore show up in the count.
    engine_.StepSeconds(0.35f * RelayNetworkTransport::kMaxConnectAttempts + 2.0f);
    EXPECT_EQ(std::count(relay_->calls.begin(), relay_->calls.end(), "connect 41"),
              RelayNetworkTransport::kMaxConnectAttempts);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "could not be reached after 20 attempts"));
}

TEST_F(RelayTransportTest, AClientWhoseServerDoesNotComeBackLeavesTheRoom) {
    struct Case {
        bool serverBack;
        int left;
        std::size_t participants;
    };
    // Without the server: the room is left once, and this device alone remains. With it: no
    // leaving, and two participants.
    for (const Case& c : {Case{false, 1, 1}, Case{true, 0, 2}}) {
        SCOPED_TRACE(c.serverBack);
        TearDown();
        SetUp();
        Join(2);
        // The reconnection attempt itself succeeds in both cases. What differs is whether the
        // Connect event follows, so an id from the layer is not yet a connection.
        relay_->connectIds = {1};
        Deliver(Event(relay::NetEvent::Type::Disconnect, 1));
        engine_.StepSeconds(1.0f);
        if (c.serverBack) Deliver(Event(relay::NetEvent::Type::Connect, 1));
        // Waits out the full reconnection time in both cases, which also shows that a server that
        // came back in time has cancelled the leaving.
        engine_.StepSeconds(RelayNetworkTransport::kReconnectSeconds);
        EXPECT_EQ(heard_.left, c.left);
        EXPECT_EQ(heard_.connected, 1) << "the room is connected once";
        EXPECT_EQ(transport_->GetConnectedParticipants().size(), c.participants);
        EXPECT_EQ(transport_->HostId() == -1, !c.serverBack);
    }
}

TEST_F(RelayTransportTest, LeavingClearsTheParticipantsAndTheHost) {
    struct Case {
        bool server;
        std::vector<std::string> calls;
    };
    // A client first drops its connection to the server and then closes the host, while a server
    // just closes the host. The comparison covers the order of the two.
    for (const Case& c : {Case{true, {"close"}}, Case{false, {"drop 1", "close"}}}) {
        SCOPED_TRACE(c.server);
        TearDown();
        SetUp();
        if (c.server) {
            Serve({2, 3});
        } else {
            Join(2);
        }
        relay_->calls.clear();
        transport_->LeaveRoom();
        EXPECT_EQ(relay_->calls, c.calls);
        EXPECT_EQ(heard_.left, 1);
        EXPECT_EQ(transport_->HostId(), -1);
        EXPECT_EQ(transport_->GetConnectedParticipants().size(), 1u);
    }
}

TEST_F(RelayTransportTest, SignInAnswersAFrameLaterAndUnknownParticipantsAreNone) {
    int answers = 0;
    // The answer must come on a later frame and not inside the call. Counting a success as 1 and a
    // failure as 100 keeps a refusal, or a second answer, from passing as the expected 1.
    transport_->Authorize(
        true, [&](bool ok) { answers += ok ? 1 : 100; }, "", AuthType::Device);
    EXPECT_EQ(answers, 0);
    engine_.Step(2);
    EXPECT_EQ(answers, 1);
    transport_->Authorize(true, nullptr, "", AuthType::Device);
    engine_.Step(2);
    // Starts as true, so reading false proves that the callback was called at once and with false.
    bool invited = true;
    transport_->HasInvitations([&](bool v) { invited = v; });
    EXPECT_FALSE(invited);

    engine::LogCapture log;
    // "2" is a proper id that nobody holds, "x" and the empty text are no numbers, and "2x" begins
    // with one but does not end there. All four must give null without throwing.
    for (const char* id : {"2", "x", "", "2x"}) EXPECT_EQ(transport_->GetParticipant(id), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No such participant: x"));
}

TEST_F(RelayTransportTest, CommunityOperationsAreNotServed) {
    // One call per unserved operation, wrapped so that the loop can run them alike. A failure
    // prints the index in this list, so "3" means RequestLastGlobalChatMessages.
    const std::vector<std::function<void()>> calls = {
        [&] { transport_->InvitePlayerToPrivateMatch({"a"}, 0); },
        [&] { transport_->SendGlobalChatMessage("hi"); },
        [&] { transport_->SendClanChatMessage("hi"); },
        [&] { transport_->RequestLastGlobalChatMessages(5); },
        [&] { transport_->RequestLastClanChatMessages(5); },
        [&] { transport_->ChangeDisplayName("x"); },
        [&] { transport_->ClanCreate("x"); },
        [&] { transport_->ClanJoin("x"); },
        [&] { transport_->ClanInvitationList("a", "b"); },
        [&] { transport_->ClanBattleRequestScore(); },
        [&] { transport_->SearchPlayers("x"); },
        [&] { transport_->GetSocialPlatform(); },
    };
    for (std::size_t i = 0; i < calls.size(); ++i) {
        EXPECT_THROW(calls[i](), NotImplementedError) << i;
    }
}

}  // namespace
}  // namespace relay_transport_test

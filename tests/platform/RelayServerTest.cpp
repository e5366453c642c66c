// The relay layer and the relay stand-in (the match server program in its relay mode, started as
// its own process): the packets between them, matchmaking, bytes between a match's host and its
// clients, and what the relay refuses.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/testing/ChildProcess.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/io/DatagramHost.h"
#include "platform/relay/RelayNetwork.h"
#include "platform/relay/RelayProtocol.h"
#include "tests/support/MatchServerProgram.h"

namespace relay_server_test {
namespace {

namespace relay = platform::relay;
namespace wire = relay::wire;
using Bytes = std::vector<std::uint8_t>;

TEST(RelayProtocolTest, EveryPacketReadsBackAsWrittenAndBrokenOnesReadAsNothing) {
    // The bytes of the network id all differ, so a swapped or lost byte would show when it is read
    // back.
    const relay::MatchInfo info{"127.0.0.1", 25012, 0x0102030405060708ULL, 3, "tok"};
    // Holds both values of the Data flag, a payload of no bytes, a list of two matches, and an
    // answer with and without a match.
    const std::vector<wire::Message> messages = {
        wire::List{2, 100},
        wire::Create{"myMatch", 3},
        wire::Join{77},
        wire::Attach{77, 2, "secret"},
        wire::Data{false, 1, {1, 2, 3}},
        wire::Data{true, 4, {}},
        wire::Drop{0},
        wire::Matches{{{7, "a", 3, 1}, {8, "b", 4, 2}}},
        wire::Answer{true, true, "", info},
        wire::Answer{false, false, "the match is full", {}},
        wire::NodeUp{2},
        wire::NodeDown{3},
        wire::Refused{"no"},
    };
    for (const auto& m : messages) {
        const Bytes bytes = wire::Encode(m);
        ASSERT_FALSE(bytes.empty()) << m.index();
        // Decode gives an optional message, so this fails both when nothing is read and when a
        // field comes back changed.
        EXPECT_EQ(wire::Decode(bytes), m) << m.index();
        // Cut short or with a byte too many, it is no packet at all.
        if (bytes.size() > 1 && !std::holds_alternative<wire::Data>(m)) {
            // Data packets are left out of this check, since a byte more or less at their end can
            // simply make another payload.
            EXPECT_FALSE(wire::Decode(Bytes(bytes.begin(), bytes.end() - 1))) << m.index();
            Bytes longer = bytes;
            longer.push_back(0);
            EXPECT_FALSE(wire::Decode(longer)) << m.index();
        }
    }
    const std::vector<Bytes> broken = {
        {},
        {0x7F},                   // no such kind
        {0x82, 2, 1, 0, 0},       // a flag of 2
        {0x06, 1},                // a node cut short
        {0x86, 0xFF, 0xFF, 'x'},  // a text longer than its limit
    };
    for (const auto& b : broken) EXPECT_FALSE(wire::Decode(b)) << b.size();
    // What receivers could not take is not written.
    EXPECT_TRUE(wire::Encode(wire::Data{false, 1, Bytes(relay::kMaxPayload + 1)}).empty());
    // Both sizes are one past their limit. Encode answers with no bytes, so a caller can tell a
    // refused message by an empty result.
    EXPECT_TRUE(wire::Encode(wire::Create{std::string(relay::kMaxText + 1, 'a'), 2}).empty());
}

// A test gets its own relay process and port, so matches left by one test cannot show up in the
// listings of another.
class RelayServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto portFile = (dir_.path() / "port").string();
        server_ = std::make_unique<engine::ChildProcess>(
            test_support::MatchServerProgram(),
            std::vector<std::string>{"--relay", "--port", "0", "--port-file", portFile});
        const std::string port = engine::ChildProcess::WaitForFile(portFile);
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
        // port of 0.
        ASSERT_FALSE(port.empty()) << "the relay did not start";
        port_ = static_cast<std::uint16_t>(std::stoi(port));
    }
    void TearDown() override {
        if (server_) {
            // Stopping has to give an exit code of 0, so a relay that crashed during the test
            // fails it here.
            EXPECT_EQ(server_->Stop(), 0);
        }
    }

    // Pumps every layer until `done`; false after ten seconds.
    bool PumpUntil(const std::vector<relay::RelayNetwork*>& layers,
                   const std::function<bool()>& done) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < until) {
            // Both ends of a match live in this one thread, so a layer left out of the list would
            // neither send nor receive while the test waits.
            for (auto* layer : layers) layer->Pump();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }
    // The next event of a layer's host that is not Nothing.
    relay::NetEvent Next(relay::RelayNetwork& layer, int host,
                         const std::vector<relay::RelayNetwork*>& others) {
        // If the time runs out, the event is still of type Nothing, and the caller's check of the
        // type fails.
        relay::NetEvent e;
        PumpUntil(others, [&] {
            // The layer under test is pumped here because `others` does not hold it. Receive takes
            // one event at a time, so later events wait for the next call.
            layer.Pump();
            e = layer.Receive(host);
            return e.type != relay::NetEvent::Type::Nothing;
        });
        return e;
    }
    // A layer's host with the reliable and the unreliable channel.
    static int Host(relay::RelayNetwork& layer) {
        // The order gives the channels their ids: 0 is reliable and 1 is unreliable, as the sends
        // in the tests use them.
        layer.AddChannel(true);
        layer.AddChannel(false);
        return layer.AddHost(4, 0);
    }

    engine::TempFolder dir_{"relayserver"};
    std::unique_ptr<engine::ChildProcess> server_;
    std::uint16_t port_ = 0;
};

TEST_F(RelayServerTest, AClientFindsTheHostsMatchAndTheyTradeBytesThroughTheRelay) {
    relay::RelayNetwork a("127.0.0.1", port_), b("127.0.0.1", port_);
    relay::MatchInfo made, joined;
    bool created = false;
    a.CreateMatch("myMatch", 9, [&](bool ok, const std::string&, const relay::MatchInfo& m) {
        created = ok;
        made = m;
    });
    ASSERT_TRUE(PumpUntil({&a}, [&] { return created; }));
    // The creator is node 1 and the first to join is node 2. The same numbers are the connection
    // ids the two sides see for each other.
    EXPECT_EQ(made.nodeId, 1);
    EXPECT_EQ(made.port, port_);
    const int hostA = Host(a);
    a.ConnectAsNetworkHost(hostA, made);

    // Listed once its host is there; a second creation on one connection is refused.
    std::vector<relay::MatchDesc> listed;
    bool answered = false;
    PumpUntil({&a, &b}, [&] {
        if (!answered) {
            answered = true;  // one listing in flight at a time
            b.ListMatches(0, 100, [&](bool ok, const std::vector<relay::MatchDesc>& matches) {
                listed = matches;
                // False when the listing succeeded but was empty, which lets the next round ask
                // again. A failed listing leaves it true, so no more are sent and the wait runs
                // out with nothing listed.
                answered = !ok || !matches.empty();
            });
        }
        return !listed.empty();
    });
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].networkId, made.networkId);
    EXPECT_EQ(listed[0].name, "myMatch");
    // The match was created for 9 players but is listed with kMaxNodes, so the relay cuts a larger
    // wish down to its limit.
    EXPECT_EQ(listed[0].size, relay::kMaxNodes);
    std::string again;
    a.CreateMatch("other", 2, [&](bool ok, const std::string& info, const relay::MatchInfo&) {
        // Stores "made" on success, so a creation that wrongly went through fails the comparison
        // with the refusal text below.
        again = ok ? "made" : info;
    });

    bool hasJoined = false;
    b.JoinMatch(made.networkId, [&](bool ok, const std::string&, const relay::MatchInfo& m) {
        hasJoined = ok;
        joined = m;
    });
    // Waits for both answers, since the refused creation of one layer and the join of the other
    // may come in either order.
    ASSERT_TRUE(PumpUntil({&a, &b}, [&] { return hasJoined && !again.empty(); }));
    EXPECT_EQ(again, "already in a match");
    EXPECT_EQ(joined.nodeId, 2);
    // Tokens belong to a node and not to the match, so a client cannot attach with the host's.
    EXPECT_NE(joined.accessToken, made.accessToken);
    const int hostB = Host(b);
    // The client's connection id for its peer is 1, the node of the host.
    EXPECT_EQ(b.ConnectToNetworkPeer(hostB, joined), 1);

    auto up = Next(a, hostA, {&b});
    EXPECT_EQ(up.type, relay::NetEvent::Type::Connect);
    EXPECT_EQ(up.connectionId, 2);
    up = Next(b, hostB, {&a});
    EXPECT_EQ(up.type, relay::NetEvent::Type::Connect);
    EXPECT_EQ(up.connectionId, 1);

    EXPECT_EQ(b.Send(hostB, 1, 0, Bytes{4, 5}), relay::NetworkError::Ok);
    // There is no node 3 in the match, so the layer answers at once instead of sending bytes that
    // reach nobody.
    EXPECT_EQ(b.Send(hostB, 3, 0, Bytes{4}), relay::NetworkError::WrongConnection);
    EXPECT_EQ(b.Send(hostB, 1, 0, Bytes(relay::kMaxPayload + 1)),
              relay::NetworkError::MessageToLong);
    auto got = Next(a, hostA, {&b});
    EXPECT_EQ(got.type, relay::NetEvent::Type::Data);
    EXPECT_EQ(got.connectionId, 2);
    EXPECT_EQ(got.data, (Bytes{4, 5}));
    EXPECT_EQ(a.Send(hostA, 2, 1, Bytes{6}), relay::NetworkError::Ok);
    got = Next(b, hostB, {&a});
    EXPECT_EQ(got.connectionId, 1);
    EXPECT_EQ(got.data, (Bytes{6}));
    EXPECT_EQ(got.channelId, 1);  // came on the unreliable channel

    // The host goes: the client hears it, and the match is no longer listed.
    EXPECT_EQ(a.DisconnectNetworkHost(hostA), relay::NetworkError::Ok);
    // Waiting for the disconnect first means the relay has already dealt with the host's leaving
    // when the listing below is asked for.
    auto down = Next(b, hostB, {&a});
    EXPECT_EQ(down.type, relay::NetEvent::Type::Disconnect);
    EXPECT_EQ(down.connectionId, 1);
    bool empty = false;
    b.ListMatches(
        0, 100, [&](bool ok, const std::vector<relay::MatchDesc>& m) { empty = ok && m.empty(); });
    EXPECT_TRUE(PumpUntil({&a, &b}, [&] { return empty; }));
}

TEST_F(RelayServerTest, AttachesAndBytesOutsideAConnectionsOwnNodeAreRefused) {
    relay::RelayNetwork a("127.0.0.1", port_);
    relay::MatchInfo made;
    a.CreateMatch("myMatch", 3,
                  [&](bool, const std::string&, const relay::MatchInfo& m) { made = m; });
    // The network id is 0 until the answer fills `made`, so a value other than 0 serves as the
    // sign that the match exists.
    ASSERT_TRUE(PumpUntil({&a}, [&] { return made.networkId != 0; }));
    const int hostA = Host(a);
    a.ConnectAsNetworkHost(hostA, made);

    // A stranger on a raw connection: joins, then tries the host's node, a wrong token and
    // bytes before it attached.
    auto raw = engine::DatagramHost::Create({});
    ASSERT_NE(raw, nullptr);
    const std::uint32_t peer = raw->Connect("127.0.0.1", port_);
    std::vector<wire::Message> heard;
    bool up = false;
    auto pumpRaw = [&] {
        for (auto& e : raw->Poll(0)) {
            if (e.type == engine::DatagramEvent::Type::Connected) up = true;
            if (e.type != engine::DatagramEvent::Type::Received) continue;
            // A packet that does not decode is skipped, so `heard` holds readable messages in the
            // order they came.
            if (auto m = wire::Decode(e.data)) heard.push_back(*m);
        }
    };
    auto send = [&](const wire::Message& m) {
        raw->Send(peer, engine::DatagramChannel::Reliable, wire::Encode(m));
    };
    // PumpUntil takes relay layers only, so the raw connection is polled inside the condition.
    ASSERT_TRUE(PumpUntil({&a}, [&] {
        pumpRaw();
        return up;
    }));
    send(wire::Join{made.networkId});
    ASSERT_TRUE(PumpUntil({&a}, [&] {
        pumpRaw();
        return !heard.empty();
    }));
    const auto* answer = std::get_if<wire::Answer>(&heard[0]);
    ASSERT_NE(answer, nullptr);
    ASSERT_TRUE(answer->ok);
    // Copied, because `answer` points into `heard`, which is cleared before each message below.
    const relay::MatchInfo mine = answer->match;

    // In order: data before attaching, the host's node with its real token but from another
    // connection, the stranger's own node with a wrong token, and a message that only the relay
    // may send. The texts are fragments to be found in the relay's reason.
    const std::vector<std::pair<wire::Message, std::string>> refused = {
        {wire::Data{false, 1, {1}}, "which it cannot reach"},
        {wire::Attach{made.networkId, 1, made.accessToken}, "was not given"},
        {wire::Attach{mine.networkId, mine.nodeId, "guess"}, "wrong token"},
        {wire::Matches{}, "sends, not receives"},
    };
    for (const auto& [message, reason] : refused) {
        // Cleared before sending, so the first message heard is the answer to this one.
        heard.clear();
        send(message);
        ASSERT_TRUE(PumpUntil({&a}, [&] {
            pumpRaw();
            return !heard.empty();
        })) << reason;
        const auto* no = std::get_if<wire::Refused>(&heard[0]);
        ASSERT_NE(no, nullptr) << reason;
        EXPECT_NE(no->reason.find(reason), std::string::npos) << no->reason;
    }
    // The host never heard of the stranger.
    EXPECT_EQ(a.Receive(hostA).type, relay::NetEvent::Type::Nothing);
}

}  // namespace
}  // namespace relay_server_test

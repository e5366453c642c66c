/*
 * Runs a server and a client DatagramHost in one process and talks between them over loopback.
 * Nothing is awaited by blocking: PumpUntil polls both hosts in turn and appends what each reports
 * to its own list, until a condition over those lists holds. The lists are not cleared between
 * steps, so conditions look at everything seen since the test began. Each test goes through
 * connecting, sending and ending the connection, and waits for Connected before it sends.
 */
#include "engine/io/DatagramHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

namespace engine::datagram_host_test {
namespace {

using Events = std::vector<DatagramEvent>;

// Polls both hosts until `done` holds or ten seconds pass (loopback answers come far sooner;
// the margin is for a loaded machine).
template <typename Pred>
bool PumpUntil(DatagramHost& a, DatagramHost& b, Events& gotA, Events& gotB, Pred done) {
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The condition is checked after both hosts were polled, so it sees the events of the whole
    // round. False means the time ran out first.
    while (std::chrono::steady_clock::now() < end) {
        for (auto& e : a.Poll(5)) gotA.push_back(std::move(e));
        for (auto& e : b.Poll(5)) gotB.push_back(std::move(e));
        if (done()) return true;
    }
    return false;
}

TEST(DatagramHostTest, ReliableAndUnreliableChannelsOverLoopback) {
    // Port 0 lets the system pick a free port, so tests running side by side do not collide;
    // Port() then gives the real number to connect to.
    auto server = DatagramHost::Create({.bindAddress = "127.0.0.1", .port = 0, .maxPeers = 4});
    ASSERT_NE(server, nullptr);
    ASSERT_NE(server->Port(), 0);
    auto client = DatagramHost::Create({});
    ASSERT_NE(client, nullptr);
    std::uint32_t toServer = client->Connect("127.0.0.1", server->Port());
    // Connect gives the id under which the client addresses the server; 0 means that it failed.
    ASSERT_NE(toServer, 0u);
    Events atServer, atClient;
    // Counts over the full history of a host, so asking for exactly one Connected also notices a
    // second that came before the check.
    auto count = [](const Events& ev, DatagramEvent::Type t) {
        return std::count_if(ev.begin(), ev.end(), [t](const auto& e) { return e.type == t; });
    };
    ASSERT_TRUE(PumpUntil(*server, *client, atServer, atClient, [&] {
        return count(atServer, DatagramEvent::Type::Connected) == 1 &&
               count(atClient, DatagramEvent::Type::Connected) == 1;
    }));
    EXPECT_EQ(client->Peers(), std::vector<std::uint32_t>{toServer});

    ASSERT_TRUE(client->Send(toServer, DatagramChannel::Reliable, {25, 1, 2}));
    ASSERT_TRUE(client->Send(toServer, DatagramChannel::Unreliable, {26}));
    ASSERT_TRUE(PumpUntil(*server, *client, atServer, atClient,
                          [&] { return count(atServer, DatagramEvent::Type::Received) == 2; }));
    // Keeps channel and payload of the Received events in order of arrival, leaving out Connected.
    // The indexes below are valid because the wait above ended on exactly two.
    std::vector<std::pair<DatagramChannel, std::vector<std::uint8_t>>> received;
    for (const auto& e : atServer) {
        if (e.type == DatagramEvent::Type::Received) received.emplace_back(e.channel, e.data);
    }
    EXPECT_EQ(received[0].first, DatagramChannel::Reliable);
    EXPECT_EQ(received[0].second, (std::vector<std::uint8_t>{25, 1, 2}));
    EXPECT_EQ(received[1].first, DatagramChannel::Unreliable);

    server->Broadcast(DatagramChannel::Reliable, {201});
    ASSERT_TRUE(PumpUntil(*server, *client, atServer, atClient,
                          [&] { return count(atClient, DatagramEvent::Type::Received) == 1; }));
    client->Disconnect(toServer);
    EXPECT_TRUE(PumpUntil(*server, *client, atServer, atClient,
                          [&] { return count(atServer, DatagramEvent::Type::Disconnected) == 1; }));
    // An id with no peer behind it makes Send return false.
    EXPECT_FALSE(client->Send(12345, DatagramChannel::Reliable, {1}));
}

// A packet within the host's size cap arrives; one over it is dropped as its fragments come,
// never reassembled. A dropped peer's slot is free at once and the other side hears the end.
TEST(DatagramHostTest, APacketOverTheSizeCapIsDroppedAndADroppedPeerHearsTheEnd) {
    // The cap of 4096 bytes lies between the two sizes sent below, 2000 and 65536.
    auto server = DatagramHost::Create(
        {.bindAddress = "127.0.0.1", .port = 0, .maxPeers = 4, .maxPacketSize = 4096});
    ASSERT_NE(server, nullptr);
    auto client = DatagramHost::Create({});
    const std::uint32_t toServer = client->Connect("127.0.0.1", server->Port());
    Events atServer, atClient;
    // A size of 0 matches an event of that type with any payload.
    auto has = [](const Events& ev, DatagramEvent::Type t, std::size_t size = 0) {
        return std::any_of(ev.begin(), ev.end(), [&](const auto& e) {
            return e.type == t && (size == 0 || e.data.size() == size);
        });
    };
    ASSERT_TRUE(PumpUntil(*server, *client, atServer, atClient,
                          [&] { return has(atServer, DatagramEvent::Type::Connected); }));
    ASSERT_TRUE(
        client->Send(toServer, DatagramChannel::Reliable, std::vector<std::uint8_t>(2000, 1)));
    ASSERT_TRUE(PumpUntil(*server, *client, atServer, atClient,
                          [&] { return has(atServer, DatagramEvent::Type::Received, 2000); }));
    // Send still succeeds here, since the cap was set on the server alone; the packet is given up
    // at the receiving end.
    ASSERT_TRUE(
        client->Send(toServer, DatagramChannel::Reliable, std::vector<std::uint8_t>(64 * 1024, 7)));
    // That something does not arrive cannot be waited for, so both hosts are pumped for a fixed
    // 300 ms. The condition looks at the clock only, and the result is of no interest.
    const auto settle = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
    PumpUntil(*server, *client, atServer, atClient,
              [&] { return std::chrono::steady_clock::now() >= settle; });
    EXPECT_FALSE(has(atServer, DatagramEvent::Type::Received, 64 * 1024));

    const auto peers = server->Peers();
    // The oversized packet cost only itself: the client is still connected.
    ASSERT_EQ(peers.size(), 1u);
    server->Drop(peers[0]);
    // Checked before the next poll, because the slot must be free as soon as Drop returns.
    EXPECT_TRUE(server->Peers().empty());
    EXPECT_TRUE(PumpUntil(*server, *client, atServer, atClient,
                          [&] { return has(atClient, DatagramEvent::Type::Disconnected); }));
    // Only the client is told. The side that called Drop gets no Disconnected event for its own
    // act.
    EXPECT_FALSE(has(atServer, DatagramEvent::Type::Disconnected));
}

}  // namespace
}  // namespace engine::datagram_host_test

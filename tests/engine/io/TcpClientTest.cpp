/*
 * Checks how TcpClient connects, reads, writes and times out against a loopback server whose
 * handler plays one part per test: send and leave, stay silent, or echo lines. The refused
 * connection uses a refusing port instead of a server. Durations are taken from the steady clock,
 * so changes to the system time do not disturb them.
 */
#include "engine/io/TcpClient.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "tests/engine/io/LoopbackServer.h"

namespace engine::tcp_client_test {
namespace {

using namespace std::chrono_literals;
using testing_io::LoopbackServer;

TEST(TcpClientTest, ReadsADaytimeAnswerToTheEnd) {
    const std::string line = "\n58849 20-01-01 12:34:56 00 0 0 500.0 UTC(NIST) * \n";
    // The handler returns right after sending, and ReadToEnd must hand back the whole text, the
    // line breaks at both ends included.
    LoopbackServer server([&](int fd) { LoopbackServer::SendAll(fd, line); });
    TcpClient client;
    ASSERT_TRUE(client.Connect("127.0.0.1", server.Port(), 2000ms)) << client.Error();
    auto text = client.ReadToEnd(2000ms);
    ASSERT_TRUE(text.has_value()) << client.Error();
    EXPECT_EQ(*text, line);
}

TEST(TcpClientTest, RefusedConnectionFailsAtOnce) {
    // Far sooner than the time-out (wide, for a loaded machine).
    TcpClient client;
    auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(client.Connect("127.0.0.1", testing_io::RefusedPort(), 20s));
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
    EXPECT_FALSE(client.TimedOut());
    EXPECT_EQ(client.Error().rfind("Failed to connect", 0), 0u) << client.Error();
    EXPECT_FALSE(client.IsConnected());
}

TEST(TcpClientTest, SilentServerTimesOutOnTime) {
    // Written by the test and read by the handler, hence atomic. While it is false the handler
    // neither sends nor returns, which leaves ReadToEnd nothing but its time-out to end on.
    std::atomic<bool> release{false};
    LoopbackServer server([&](int) {
        while (!release) std::this_thread::sleep_for(5ms);
    });
    TcpClient client;
    ASSERT_TRUE(client.Connect("127.0.0.1", server.Port(), 2000ms));
    auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(client.ReadToEnd(1000ms).has_value());
    auto took = std::chrono::steady_clock::now() - start;
    release = true;
    EXPECT_TRUE(client.TimedOut());
    EXPECT_GE(took, 990ms);
    EXPECT_LT(took, 10s);  // wide, for a loaded machine: the point is that it ends
}

TEST(TcpClientTest, LinesAndWritesRoundTrip) {
    LoopbackServer server([](int fd) {
        std::string line;
        while (LoopbackServer::ReadLine(fd, line))
            LoopbackServer::SendAll(fd, "echo " + line + "\r\n");
    });
    TcpClient client;
    ASSERT_TRUE(client.Connect("127.0.0.1", server.Port(), 2000ms));
    // Both lines go out in one write, so their echoes may arrive together, and the first ReadLine
    // must then keep the second line for the next call. The expected texts lack the "\r\n" the
    // server adds, and value_or turns a missing answer into a failed comparison.
    ASSERT_TRUE(client.Write("one\ntwo\n", 1000ms));
    EXPECT_EQ(client.ReadLine(1000ms).value_or("?"), "echo one");
    EXPECT_EQ(client.ReadLine(1000ms).value_or("?"), "echo two");
    client.Close();
    EXPECT_FALSE(client.Write("x", 100ms));
}

}  // namespace
}  // namespace engine::tcp_client_test

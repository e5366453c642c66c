// The match server's load generator against the real server program, in small counts.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "LoadGenerator.h"
#include "engine/core/testing/ChildProcess.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/io/DatagramHost.h"
#include "tests/support/MatchServerProgram.h"

namespace match_load_test {
namespace {

using matchserver::LoadConfig;
using matchserver::RunLoad;

TEST(MatchLoadTest, SendsToTheLoopbackOnlyAndRefusesACountItCannotPair) {
    for (const char* address : {"127.0.0.1", "127.20.1.9", "localhost", "::1"})
        EXPECT_TRUE(matchserver::IsLoopback(address)) << address;
    for (const char* address :
         {"10.0.0.1", "192.168.1.20", "8.8.8.8", "128.0.0.1", "example.org", "", "::ffff:10.0.0.1"})
        EXPECT_FALSE(matchserver::IsLoopback(address)) << address;

    struct Case {
        const char* what;
        LoadConfig config;
    } cases[] = {
        {"another machine", {.address = "10.1.2.3"}},
        {"an odd count", {.clients = 3}},
        {"no clients", {.clients = 0}},
        {"too many clients", {.clients = matchserver::kMaxLoadClients + 2}},
        {"no states", {.statesPerSecond = 0}},
        {"no sailing time", {.duration = std::chrono::seconds(0)}},
    };
    for (const auto& c : cases) {
        const auto outcome = RunLoad(c.config);
        EXPECT_FALSE(outcome.report) << c.what;
        EXPECT_FALSE(outcome.error.empty()) << c.what;
    }
}

// Pairs of clients sign in, are matched, come into their rounds and sail: the server relays
// their states to the other ship and answers their broadsides, and refuses nothing they do.
TEST(MatchLoadTest, ClientsSailAndFireAgainstTheServerAndStopByThemselves) {
    engine::TempFolder dir{"matchload"};
    const auto portFile = (dir.path() / "port").string();
    engine::ChildProcess server(
        test_support::MatchServerProgram(),
        {"--port", "0", "--port-file", portFile, "--data-dir", (dir.path() / "store").string()});
    const std::string port = engine::ChildProcess::WaitForFile(portFile);
    ASSERT_FALSE(port.empty()) << "the match server did not start";

    LoadConfig config;
    config.port = static_cast<std::uint16_t>(std::stoi(port));
    config.clients = 6;
    config.threads = 2;
    config.duration = std::chrono::seconds(3);
    config.setup = std::chrono::seconds(10);
    const auto outcome = RunLoad(config);
    ASSERT_TRUE(outcome.report) << outcome.error;
    const auto& r = *outcome.report;
    EXPECT_EQ(r.signedIn, 6u);
    EXPECT_EQ(r.matched, 6u);
    EXPECT_EQ(r.sailing, 6u);
    EXPECT_GT(r.statesSent, 0u);
    EXPECT_GT(r.statesRelayed, 0u);
    EXPECT_LE(r.statesRelayed, r.statesSent);
    EXPECT_GT(r.broadsides, 0u);
    EXPECT_GT(r.broadsidesAnswered, 0u);
    EXPECT_LE(r.broadsidesAnswered, r.broadsides);
    EXPECT_EQ(r.refused, 0u);
    EXPECT_LE(r.latencyP50, r.latencyP99);
}

// With no server to answer, the clients give up once the setup time is over.
TEST(MatchLoadTest, ClientsWithNoServerGiveUpAfterTheSetupTime) {
    // A port that was just free: nothing listens there.
    std::uint16_t port = 0;
    {
        auto probe = engine::DatagramHost::Create({.bindAddress = "127.0.0.1", .port = 0});
        ASSERT_NE(probe, nullptr);
        port = probe->Port();
    }
    LoadConfig config;
    config.port = port;
    config.clients = 4;
    config.setup = std::chrono::seconds(1);
    const auto outcome = RunLoad(config);
    ASSERT_TRUE(outcome.report) << outcome.error;
    EXPECT_EQ(outcome.report->signedIn, 0u);
    EXPECT_EQ(outcome.report->statesSent, 0u);
    EXPECT_LT(outcome.report->seconds, 30.0) << "never the sailing time: nobody sailed";
}

}  // namespace
}  // namespace match_load_test

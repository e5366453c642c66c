/*
 * Checks how the game learns the time from the internet, with the web page and the time servers
 * played by helpers on loopback addresses. The tests go from the parts to the whole: the parser of
 * one daytime line, then the probe that decides whether there is internet, then ServerTimeChecker,
 * which joins both. A checker probes once when it is made and walks the configured server list on
 * request, so a test places its settings and the page status first. The shared settings are global
 * state, which the fixture saves and puts back.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "game/profile/time/HTMLFromUrl.h"
#include "game/profile/time/InternetConnectivity.h"
#include "game/profile/time/ParseDateFromServerResponse.h"
#include "game/profile/time/ServerTimeChecker.h"
#include "tests/engine/io/LoopbackServer.h"
#include "tests/game/profile/time/LoopbackTimeServers.h"

namespace network_time_test {
namespace {

using engine::DateTime;
using engine::DateTimeKind;
using Quorvale::Services::Impl::HTMLFromUrl;
using Quorvale::Services::Impl::InternetConnectivity;
using Quorvale::Services::Impl::ParseDateFromServerResponse;
using Quorvale::Services::Impl::ServerTimeChecker;
using testing_io::LoopbackServer;
using time_test::DaytimeServer;
using time_test::kMarker;
using time_test::NistLine;
using time_test::ProbePage;

// ---- the daytime line ----

struct LineCase {
    const char* name;
    std::string line;
    // DateTime() is the parser's answer for a line it does not accept.
    DateTime expected;
};

TEST(DaytimeLineTest, ReadsTheFieldsAtTheirPositionsAndRejectsOtherLines) {
    const std::string good = NistLine("58849", "20-01-01", "12:34:56");
    ASSERT_EQ(good.size(), 49u);
    // The marker fills characters 38 to 46, so the 47-character case below still holds it whole
    // and is refused for its length alone.
    ASSERT_EQ(good.substr(38, 9), "UTC(NIST)");
    // The day number picks the base that the two-digit year is added to: with 58849 the year 20
    // gives 2000 + 20 = 2020, with 51544 it gives 1999 + 20 = 2019.
    const std::vector<LineCase> cases = {
        {"good", good, DateTime(2020, 1, 1, 12, 34, 56, DateTimeKind::Utc)},
        {"the century's first day counts the year from 1999",
         NistLine("51544", "20-01-01", "12:34:56"), DateTime(2019, 1, 1, 12, 34, 56)},
        {"47 characters", good.substr(0, 47), DateTime()},
        {"48 characters, just long enough", good.substr(0, 48), DateTime(2020, 1, 1, 12, 34, 56)},
        {"wrong marker", NistLine("58849", "20-01-01", "12:34:56", "UTC(USNO)"), DateTime()},
        {"empty", "", DateTime()},
        {"a day that does not exist", NistLine("58849", "20-02-30", "12:34:56"), DateTime()},
        {"a field that is not a number reads as 0", NistLine("58849", "20-01-01", "12:34:x6"),
         DateTime(2020, 1, 1, 12, 34, 0)},
        {"a month that is not a number gives no date", NistLine("58849", "20-x1-01", "12:34:56"),
         DateTime()},
    };
    ParseDateFromServerResponse parser;
    for (const auto& c : cases) {
        // Ticks are compared, so the DateTimeKind plays no part: only the first expected value is
        // built as Utc.
        EXPECT_EQ(parser.ParseDate(c.line).Ticks(), c.expected.Ticks()) << c.name;
    }
}

// ---- the connectivity probe ----

struct ProbeCase {
    const char* name;
    int status;
    std::string body;
    bool internet;
};

TEST(ConnectivityProbeTest, NeedsAGoodStatusAndTheMarkerWithinTheFirst80Characters) {
    const std::string early = std::string("<html itemtype=\"") + kMarker + "\">";
    // The accepted statuses end at 298. For the window, 80 - 25 = 55 spaces leave the 25-character
    // marker ending exactly at character 80, while 56 spaces push its last character to 81 and the
    // probe no longer finds it.
    const std::vector<ProbeCase> cases = {
        {"200 with the marker", 200, early, true},
        {"298 with the marker", 298, early, true},
        {"299 with the marker", 299, early, false},
        {"404 with the marker", 404, early, false},
        {"200 without the marker", 200, "<html>", false},
        {"marker ending at character 80", 200, std::string(80 - 25, ' ') + kMarker, true},
        {"marker from character 81 on", 200, std::string(56, ' ') + kMarker, false},
    };
    ProbePage page;
    for (const auto& c : cases) {
        page.status = c.status;
        page.body = c.body;
        InternetConnectivity probe(std::make_shared<HTMLFromUrl>(), page.Url(), kMarker);
        EXPECT_EQ(probe.HasInternetConnectivity(), c.internet) << c.name;
    }
}

TEST(ConnectivityProbeTest, AnUnreachablePageIsNoInternetAndMissingPartsThrow) {
    engine::LogCapture log;
    // A port that refuses connections, so the fetch fails without a server and must read as false,
    // not as an exception.
    const std::string url = "http://127.0.0.1:" + std::to_string(testing_io::RefusedPort()) + "/";
    InternetConnectivity probe(std::make_shared<HTMLFromUrl>(500), url, kMarker);
    EXPECT_FALSE(probe.HasInternetConnectivity());
    EXPECT_THROW(InternetConnectivity(nullptr, url), std::invalid_argument);
    EXPECT_THROW(InternetConnectivity(std::make_shared<HTMLFromUrl>(), ""), std::invalid_argument);
}

// ---- the server list ----

class ServerListTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = engine::Settings::Shared();
        // The page passes the probe from the start; a test that wants no internet changes
        // page_.status.
        page_.body = std::string("<html itemtype=\"") + kMarker + "\">";
    }
    void TearDown() override { engine::Settings::SetShared(saved_); }

    // Settings naming `hosts` in order; the probe answers as `page_` does.
    void UseServers(const std::vector<std::string>& hosts, int readTimeoutMs = 2000) {
        auto settings = engine::Settings::FromText("{}");
        settings.Set("network.probe_url", page_.Url());
        settings.Set("network.probe_marker", kMarker);
        settings.Set("network.time_servers", hosts);
        settings.Set("network.time_read_timeout_ms", readTimeoutMs);
        engine::Settings::SetShared(settings);
    }

    struct Answer {
        // Counted so that a test can tell one answer from none or several.
        int calls = 0;
        DateTime time;
        bool success = false;
    };
    // Returns as soon as GetServerTime does, so the callback has to run inside that call: it
    // writes to the local `answer` by reference, and a later call would reach a variable that is
    // gone.
    Answer Ask(ServerTimeChecker& checker) {
        Answer answer;
        checker.GetServerTime([&](DateTime time, bool success) {
            ++answer.calls;
            answer.time = time;
            answer.success = success;
        });
        return answer;
    }

    engine::Settings saved_;
    ProbePage page_;
    engine::LogCapture log_;
};

TEST_F(ServerListTest, ServersAreTriedInOrderUntilOneAnswers) {
    DaytimeServer daytime;
    daytime.answers = {NistLine("58849", "20-01-01", "12:34:56")};
    // Nothing listens on 127.0.0.2 and 127.0.0.3 at this port: both refuse.
    UseServers({"127.0.0.2", "127.0.0.3", "127.0.0.1", "127.0.0.1"});
    ServerTimeChecker checker(2000, daytime.server.Port());
    ASSERT_TRUE(checker.HasInternet());
    Answer answer = Ask(checker);
    EXPECT_EQ(answer.calls, 1);
    EXPECT_TRUE(answer.success);
    EXPECT_EQ(answer.time, DateTime(2020, 1, 1, 12, 34, 56));
    EXPECT_EQ(daytime.connections, 1);  // the fourth server is not asked
}

TEST_F(ServerListTest, AnUnreadableOrSilentServerPassesTheRequestOn) {
    DaytimeServer daytime;
    // One entry is used up per connection: the first host gives an unreadable line, the second
    // says nothing until the 200 ms read timeout set below, the third gives the time.
    daytime.answers = {"garbage\n", "<silent>", NistLine("58849", "21-06-30", "23:59:59")};
    UseServers({"127.0.0.1", "127.0.0.1", "127.0.0.1"}, 200);
    ServerTimeChecker checker(2000, daytime.server.Port());
    Answer answer = Ask(checker);
    EXPECT_EQ(answer.calls, 1);
    EXPECT_TRUE(answer.success);
    EXPECT_EQ(answer.time, DateTime(2021, 6, 30, 23, 59, 59));
    EXPECT_EQ(daytime.connections, 3);
}

TEST_F(ServerListTest, AFailedRequestAnswersOnceAfterTheLastServer) {
    DaytimeServer daytime;
    daytime.answers = {"garbage\n"};
    UseServers({"127.0.0.2", "127.0.0.1"});
    ServerTimeChecker checker(2000, daytime.server.Port());
    Answer answer = Ask(checker);
    EXPECT_EQ(answer.calls, 1);
    EXPECT_FALSE(answer.success);
    // With no server left the callback still comes, once, with false and the empty DateTime().
    EXPECT_EQ(answer.time, DateTime());
    // The checker serves the next request too.
    daytime.answers = {NistLine("58849", "20-01-01", "00:00:01")};
    answer = Ask(checker);
    EXPECT_TRUE(answer.success);
}

TEST_F(ServerListTest, WithoutInternetNoServerIsAskedAndTheProbeRunsOnce) {
    DaytimeServer daytime;
    daytime.answers = {NistLine("58849", "20-01-01", "12:34:56")};
    page_.status = 503;
    UseServers({"127.0.0.1", "127.0.0.1"});
    ServerTimeChecker checker(2000, daytime.server.Port());
    EXPECT_FALSE(checker.HasInternet());
    page_.status = 200;  // the answer was taken when the checker was made
    Answer answer = Ask(checker);
    EXPECT_EQ(answer.calls, 1);
    EXPECT_FALSE(answer.success);
    EXPECT_EQ(daytime.connections, 0);
    // Neither HasInternet() nor the request asks the page again.
    EXPECT_EQ(page_.requests, 1);
}

}  // namespace
}  // namespace network_time_test

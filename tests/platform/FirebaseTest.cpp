/*
 * Checks the local remote config, dependency check, analytics and messaging classes by what they
 * hand back and what they leave under dataDir_. Config and messaging answer through callbacks that
 * arrive with Frame, so a check before a Frame sees the waiting state and one after it the result.
 * The dependency check answers from a thread of its own, and analytics has written its log by the
 * time its calls return. A second object over the same context_ plays the next run.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "platform/firebase/LocalAnalytics.h"
#include "platform/firebase/LocalFirebaseApp.h"
#include "platform/firebase/LocalMessaging.h"
#include "platform/firebase/LocalRemoteConfig.h"
#include "tests/platform/PlatformFixture.h"

namespace platform::firebase::firebase_test {
namespace {

class FirebaseTest : public testing_support::PlatformTest {
protected:
    void WriteOverride(const std::string& json) {
        // The stream is a temporary, closed at the end of this statement, so the JSON is complete
        // on disk before a config object looks for it. Each call replaces the whole file.
        std::ofstream(dataDir_ / "remote_config_override.json") << json;
    }
};

TEST_F(FirebaseTest, RemoteConfigServesDefaultsUntilAFetchIsActivated) {
    WriteOverride(R"({"houseads": 1, "LegendaryShipEvent": "Ghost", "Free_Gems_Limit": "1.5"})");
    LocalRemoteConfig config(context_);
    config.SetDefaults({{"houseads", std::int64_t{0}},
                        {"GetSocialEnabled", std::int64_t{1}},
                        {"Free_Gems_Limit", std::int64_t{5}}});
    EXPECT_EQ(config.GetValue("houseads").LongValue(), 0);
    EXPECT_EQ(config.GetValue("houseads").Source(), ValueSource::DefaultValue);

    std::optional<FetchResult> done;
    config.FetchAsync(std::chrono::seconds(0), [&](const FetchResult& r) { done = r; });
    // The callback has not run after 50 and has run after 150 in total, so the fetch's delay must
    // lie between the two; a change of that delay has to fit both steps.
    Frame(50);
    EXPECT_FALSE(done);  // the fetch takes its time
    EXPECT_EQ(config.Info().lastFetchStatus, LastFetchStatus::Pending);
    Frame(100);
    ASSERT_TRUE(done);
    EXPECT_FALSE(done->faulted);
    EXPECT_EQ(config.Info().lastFetchStatus, LastFetchStatus::Success);
    EXPECT_EQ(config.GetValue("houseads").LongValue(), 0);  // fetched, not yet active

    ASSERT_TRUE(config.ActivateFetched());
    EXPECT_EQ(config.GetValue("houseads").LongValue(), 1);
    EXPECT_EQ(config.GetValue("houseads").Source(), ValueSource::RemoteValue);
    EXPECT_EQ(config.GetValue("LegendaryShipEvent").StringValue(), "Ghost");
    EXPECT_EQ(config.GetValue("GetSocialEnabled").LongValue(), 1);  // default still
    // This tests for an empty optional, not for zero: the activated text "1.5" hides the default 5
    // even though it cannot be read as a whole number.
    EXPECT_FALSE(config.GetValue("Free_Gems_Limit").LongValue());   // not a whole number
    EXPECT_EQ(config.GetValue("unknown").StringValue(), "");
    EXPECT_FALSE(config.ActivateFetched());  // nothing new

    // The activated values are what the next run starts from.
    LocalRemoteConfig next(context_);
    // This object gets no defaults and no fetch, so the 1 can come only from what the activation
    // stored.
    EXPECT_EQ(next.GetValue("houseads").LongValue(), 1);
}

TEST_F(FirebaseTest, FailedFetchKeepsTheDefaults) {
    WriteOverride(R"({"houseads": 1})");
    LocalRemoteConfig config(context_);
    config.SetDefaults({{"houseads", std::int64_t{0}}});
    // The scripted answer has to be queued before FetchAsync asks for it. Its status 1 comes out
    // below as the reason Throttled.
    script_->Push("firebase.FetchAsync", {.fail = true, .status = 1});
    std::optional<FetchResult> done;
    config.FetchAsync(std::chrono::seconds(0), [&](const FetchResult& r) { done = r; });
    Frame(200);
    ASSERT_TRUE(done);
    EXPECT_TRUE(done->faulted);
    EXPECT_EQ(config.Info().lastFetchStatus, LastFetchStatus::Failure);
    EXPECT_EQ(config.Info().lastFetchFailureReason, FetchFailureReason::Throttled);
    EXPECT_FALSE(config.ActivateFetched());
    EXPECT_EQ(config.GetValue("houseads").LongValue(), 0);
}

TEST(ConfigValueTest, Readings) {
    struct Case {
        const char* text;
        std::optional<std::int64_t> asLong;
        std::optional<bool> asBool;
    } cases[] = {{"1", 1, true},
                 {"600", 600, std::nullopt},
                 {"TRUE", std::nullopt, true},
                 {"1.5", std::nullopt, std::nullopt},
                 {"", std::nullopt, false},
                 {"-3", -3, std::nullopt},
                 {"12abc", std::nullopt, std::nullopt}};
    for (const auto& c : cases) {
        ConfigValue v(c.text, ValueSource::RemoteValue);
        // Both sides are optionals, so unreadable text must give nothing rather than 0: "12abc" is
        // not cut to 12, and "600" is a number but no boolean.
        EXPECT_EQ(v.LongValue(), c.asLong) << c.text;
        EXPECT_EQ(v.BooleanValue(), c.asBool) << c.text;
    }
}

TEST_F(FirebaseTest, DependencyCheckContinuesOnAWorkerThread) {
    LocalFirebaseApp app(context_);
    std::atomic<bool> done{false};
    std::thread::id where;
    DependencyStatus status = DependencyStatus::UnavailableOther;
    // The callback writes the two plain variables first and the atomic flag last. Once the test
    // has seen the flag set, it can read both without a race; setting the flag earlier would break
    // that.
    app.CheckAndFixDependenciesAsync([&](DependencyStatus s) {
        where = std::this_thread::get_id();
        status = s;
        done = true;
    });
    for (int i = 0; i < 2000 && !done; ++i)  // up to ten seconds, for a loaded machine
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(done);
    EXPECT_EQ(status, DependencyStatus::Available);
    EXPECT_NE(where, std::this_thread::get_id());
}

TEST_F(FirebaseTest, AnalyticsAppendsReportsOnceCollectionIsOn) {
    LocalAnalytics analytics(context_);
    analytics.LogEvent("dropped", {});
    analytics.SetAnalyticsCollectionEnabled(true);
    analytics.SetUserId("ad-id");
    analytics.SetCurrentScreen("", "StartMenu");
    analytics.LogEvent("Tavern", {{"Bought Crew", std::int64_t{1}}});
    std::ifstream in(dataDir_ / "analytics.log");
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1]["id"], "ad-id");
    EXPECT_EQ(lines[2]["class"], "StartMenu");
    EXPECT_EQ(lines[3]["name"], "Tavern");
    EXPECT_EQ(lines[3]["parameters"][0]["name"], "Bought Crew");
    EXPECT_EQ(lines[3]["parameters"][0]["value"], 1);
}

TEST_F(FirebaseTest, MessagingAnnouncesItsTokenAndDeliversTheInbox) {
    // An ofstream creates no folders, so without this the inbox would silently not be written.
    std::filesystem::create_directories(dataDir_ / "firebase");
    std::ofstream(dataDir_ / "firebase" / "inbox.json") << R"([
        {"from": "/topics/global", "id": "m1",
         "data": {"PushNotificationRewardKey": "IAPCurrency", "PushNotificationRewardValue": "5"},
         "notification": {"title": "Ahoy", "body": ""}},
        42])";
    LocalMessaging messaging(context_);
    std::vector<std::string> tokens;
    std::vector<Message> messages;
    messaging.AddTokenReceived(this, [&](const std::string& t) { tokens.push_back(t); });
    messaging.AddMessageReceived(this, [&](const Message& m) { messages.push_back(m); });
    EXPECT_TRUE(tokens.empty());  // answers come on the next frame
    Frame();
    ASSERT_EQ(tokens.size(), 1u);
    EXPECT_FALSE(tokens[0].empty());
    // The inbox array has two entries, but 42 is no message object and is skipped without losing
    // the one before it.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].Data.at("PushNotificationRewardValue"), "5");
    ASSERT_TRUE(messages[0].notification);
    EXPECT_EQ(messages[0].notification->Title, "Ahoy");
    messaging.DeliverInbox();  // delivered messages left the inbox
    Frame();
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(LocalMessaging(context_).Token(), tokens[0]);  // the token is kept
}

}  // namespace
}  // namespace platform::firebase::firebase_test

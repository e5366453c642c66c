/*
 * Drives the remote switches and values through a fake service whose fetch ends only when a test
 * calls Finish, so that the answers before and after it can be checked apart. A test fills the
 * fake's server map, StartService creates the config and runs the frame in which it answers from
 * defaults and asks for a fetch, and Finish then lets the server values in. Finish therefore has
 * to come after StartService. Requests come in directly or through a SwitchHolder, and the caches
 * are checked through the save store, which outlives the in-memory state that NewRun forgets.
 */
#include <map>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/foundation/core/SerializableDictionary.h"
#include "game/liveops/config/HolidayObjects.h"
#include "game/liveops/config/RemoteConfigObject.h"
#include "platform/firebase/IRemoteConfig.h"
#include "tests/game/liveops/LiveOpsFixture.h"

namespace liveops_test::remote_config_test {
namespace {

using platform::firebase::ConfigInfo;
using platform::firebase::ConfigValue;
using platform::firebase::FetchFailureReason;
using platform::firebase::FetchResult;
using platform::firebase::LastFetchStatus;
using platform::firebase::ValueSource;
using Quorvale::RemoteConfig::HolidayObjects;
using Quorvale::RemoteConfig::RemoteConfig;
using Quorvale::RemoteConfig::RemoteConfigObject;

// The remote service: defaults as given, server values that a fetch brings, and a completion
// that the test releases.
class FakeRemoteConfig : public platform::firebase::IRemoteConfig {
public:
    // Takes whole-number defaults only: std::get throws for a default of another type. The number
    // is kept as text, so 600 is held as "600".
    void SetDefaults(const std::map<std::string, platform::firebase::DefaultValue>& d) override {
        defaults.clear();
        for (const auto& [key, value] : d)
            defaults[key] = std::to_string(std::get<std::int64_t>(value));
    }
    // Keeps the completion and returns without calling it, so the config stays in its waiting
    // state until Finish. A second fetch would replace the completion of the first.
    void FetchAsync(std::chrono::seconds, std::function<void(const FetchResult&)> done) override {
        ++fetches;
        completion = std::move(done);
    }
    // Server values become readable only here. If a fetch ends and the config does not activate
    // it, GetValue goes on giving the defaults.
    bool ActivateFetched() override {
        active = server;
        return true;
    }
    // Activated values win over defaults, and a key found in neither gives an empty ConfigValue.
    ConfigValue GetValue(const std::string& key) const override {
        if (auto it = active.find(key); it != active.end())
            return {it->second, ValueSource::RemoteValue};
        if (auto it = defaults.find(key); it != defaults.end())
            return {it->second, ValueSource::DefaultValue};
        return {};
    }
    std::vector<std::string> Keys() const override { return {}; }
    ConfigInfo Info() const override { return info; }

    // The fetch ends with `status` (and `reason` for a failure).
    void Finish(LastFetchStatus status, FetchFailureReason reason = FetchFailureReason::Invalid,
                FetchResult result = {}) {
        // Status and reason are set before the completion runs, so that Info() already tells the
        // outcome if it is asked from inside the completion.
        info.lastFetchStatus = status;
        info.lastFetchFailureReason = reason;
        // Calling Finish before a fetch was asked for fails the test here instead of throwing from
        // an empty function.
        ASSERT_TRUE(completion);
        // Moved out first, so that a new FetchAsync made from inside the completion can store its
        // own without overwriting the one being run.
        auto done = std::move(completion);
        done(result);
    }

    std::map<std::string, std::string> defaults, active, server;
    std::function<void(const FetchResult&)> completion;
    ConfigInfo info;
    int fetches = 0;
};

// A scene component that holds one switch, as the game's own components do.
class SwitchHolder : public engine::Behaviour {
public:
    RemoteConfigObject Switch;
    std::vector<std::int64_t> answers;
    int disabledCalls = 0;
    // Key and Owner are set before OnValidate, which makes the request. Both callbacks capture
    // this component, so they must not run once it is destroyed; Owner ties the request to its
    // lifetime.
    void Ask(const std::string& key) {
        Switch.Key = key;
        Switch.Owner = this;
        Switch.OnValidate([this](std::int64_t v) { answers.push_back(v); },
                          [this] { ++disabledCalls; });
    }
};

class RemoteConfigTest : public LiveOpsTest {
protected:
    void SetUp() override {
        LiveOpsTest::SetUp();
        // The test keeps a share of the service, so it can change the server values and end the
        // fetch on the very object the config uses.
        service_ = std::make_shared<FakeRemoteConfig>();
        RemoteConfig::SetService(service_);
    }
    // Creates the service and runs its start.
    void StartService() {
        // Instance() only creates the component; its start runs in the frame that follows.
        // Requests made before this call wait for that start.
        RemoteConfig::Instance();
        Frame();
    }
    SwitchHolder* NewHolder() {
        return engine::GameObject::Create("holder")->AddComponent<SwitchHolder>();
    }
    std::shared_ptr<FakeRemoteConfig> service_;
};

TEST_F(RemoteConfigTest, FirstStartWithoutNetworkAnswersFromBuiltInDefaults) {
    StartService();
    std::map<std::string, std::vector<std::int64_t>> answered;
    for (const auto& k : RemoteConfig::Keys()) {
        RemoteConfig::CheckKeyEnabled(
            k.key, [&, key = std::string(k.key)](std::int64_t v) { answered[key].push_back(v); });
    }
    // Comparing whole lists checks the count as well as the value: each of these keys is answered
    // exactly once.
    EXPECT_EQ(answered["gdpr"], std::vector<std::int64_t>{1});
    EXPECT_EQ(answered["GetSocialEnabled"], std::vector<std::int64_t>{1});
    EXPECT_EQ(answered["interstitial_ads_enabled"], std::vector<std::int64_t>{1});
    EXPECT_EQ(answered["fullscreen_offer_cooldown"], std::vector<std::int64_t>{600});
    // A switch whose value is 0 gets no call at all, not a call with 0. The saved list below shows
    // "houseads" with "0".
    EXPECT_FALSE(answered.count("houseads"));
    EXPECT_FALSE(answered.count("EnableMultiplayer"));
    EXPECT_TRUE(RemoteConfig::GetBool("Velmora_Release", false));
    EXPECT_EQ(RemoteConfig::GetInt("Free_Gems_Limit", 5), 5);
    // Built-in answers do not count as initialised; that takes a successful fetch.
    EXPECT_FALSE(RemoteConfig::Initialized());

    // Both caches are in the save store: the value list holds every known key.
    auto list = nlohmann::json::parse(SecurePlayerPrefs::GetString("RemoteConfigAllKeys", ""));
    ASSERT_TRUE(list.is_array());
    EXPECT_EQ(list.size(), RemoteConfig::Keys().size());
    // Entries follow the order of the key table, and the value is stored as text even for numbers.
    EXPECT_EQ(list[0], (nlohmann::json{{"Key", "houseads"}, {"Value", "0"}, {"Cheat", false}}));
    Quorvale::Tools::SerializableDictionary<std::string, std::int64_t> saved;
    // The second cache is an XML dictionary with numeric values, read back here by the same class.
    ASSERT_TRUE(saved.FromXmlDocument(SecurePlayerPrefs::GetString("RemoteConfigSavedData", "")));
    EXPECT_EQ(*saved.Find("fullscreen_offer_cooldown"), 600);
}

TEST_F(RemoteConfigTest, FetchedValuesAreCachedAndSeasonalSwitchesStartOffNextRun) {
    service_->server = {{"houseads", "1"},
                        {"christmas", "1"},
                        {"easter", "1"},
                        {"Velmora_Offer", "3"},
                        {"Free_Gems_Limit", "7"}};
    StartService();
    service_->Finish(LastFetchStatus::Success);
    EXPECT_TRUE(RemoteConfig::Initialized());
    EXPECT_EQ(RemoteConfig::GetInt("Free_Gems_Limit", 5), 7);
    // Writes the store to its file. Without it NewRun would leave nothing from this run to read
    // back.
    SecurePlayerPrefs::LocalSave();

    // The next run: memory forgotten, the save store read back from its file.
    NewRun();
    RemoteConfig::SetService(service_);
    // Only the caches are loaded here. The service is not started, so the values below cannot come
    // from a new fetch.
    RemoteConfig::Load();
    const auto& defaults = RemoteConfig::ConfigData();
    // Fetched numbers replace the built-in defaults for the next run, here 1 for "houseads" and 7
    // for the gem limit.
    EXPECT_EQ(*defaults.Find("houseads"), 1);
    EXPECT_EQ(*defaults.Find("easter"), 1);
    // The server gave "christmas" 1 and "Velmora_Offer" 3, yet both load as 0, so they stay off
    // until a fetch turns them on again. "easter" is not among the keys that are reset and keeps
    // its 1.
    EXPECT_EQ(*defaults.Find("christmas"), 0);
    EXPECT_EQ(*defaults.Find("Velmora_Offer"), 0);
    EXPECT_EQ(*defaults.Find("Free_Gems_Limit"), 7);
    // Before this run's service answers, reads give the last known values.
    EXPECT_EQ(RemoteConfig::GetString("Free_Gems_Limit", "5"), "7");
}

TEST_F(RemoteConfigTest, DamagedCachesFallBackToBuiltInDefaults) {
    // The XML breaks off inside an item and the other text is not JSON, so both readers meet input
    // they cannot parse.
    SecurePlayerPrefs::SetString("RemoteConfigSavedData", "<root><item>");
    SecurePlayerPrefs::SetString("RemoteConfigAllKeys", "{not json");
    engine::LogCapture log;
    RemoteConfig::Load();
    EXPECT_EQ(*RemoteConfig::ConfigData().Find("fullscreen_offer_cooldown"), 600);
    // Load leaves the value list empty when its cache cannot be read; the start then fills it with
    // one entry for each known key.
    EXPECT_TRUE(RemoteConfig::RemoteData().empty());
    StartService();
    EXPECT_EQ(RemoteConfig::RemoteData().size(), RemoteConfig::Keys().size());
}

TEST_F(RemoteConfigTest, SwitchAskedBeforeStartIsAnsweredAtStartAndAfterTheFetch) {
    service_->server = {{"houseads", "2"}};
    SwitchHolder* early = NewHolder();
    early->Ask("gdpr");
    SwitchHolder* duplicate = NewHolder();
    duplicate->Ask("gdpr");
    SwitchHolder* remoteOnly = NewHolder();
    remoteOnly->Ask("houseads");
    // Nothing is known before the start, so the request reports "disabled" at once and the state
    // stays 0.
    EXPECT_EQ(early->disabledCalls, 1);
    EXPECT_TRUE(early->answers.empty());
    EXPECT_EQ(early->Switch.State(), 0);

    StartService();
    // The start answers the waiting "gdpr" request with its built-in 1. "houseads" has a default
    // of 0 and hears nothing yet.
    EXPECT_EQ(early->answers, std::vector<std::int64_t>{1});
    EXPECT_TRUE(early->Switch.IsActive());
    EXPECT_TRUE(remoteOnly->answers.empty());

    SwitchHolder* between = NewHolder();
    between->Ask("gdpr");
    // After the start a request is answered inside the call, without a frame and without the
    // disabled callback.
    EXPECT_EQ(between->answers, std::vector<std::int64_t>{1});
    EXPECT_EQ(between->disabledCalls, 0);

    service_->Finish(LastFetchStatus::Success);
    // The waiting request is answered on both passes, once at the start and once after the fetch,
    // even though the value is still 1.
    EXPECT_EQ(early->answers, (std::vector<std::int64_t>{1, 1}));
    // A later answer that says "on" (the value 2 is a switch that is on).
    EXPECT_EQ(remoteOnly->answers, std::vector<std::int64_t>{2});
    // Only the first request for a key waits for later passes.
    EXPECT_TRUE(duplicate->answers.empty());
    EXPECT_EQ(between->answers, std::vector<std::int64_t>{1});

    SwitchHolder* after = NewHolder();
    after->Ask("houseads");
    EXPECT_EQ(after->answers, std::vector<std::int64_t>{2});
}

TEST_F(RemoteConfigTest, RequestOfADestroyedComponentIsDropped) {
    SwitchHolder* holder = NewHolder();
    // Asked before the start, so the request is still waiting when its component is destroyed.
    holder->Ask("gdpr");
    engine::Object::Destroy(holder->gameObject());
    Frame();  // destroyed at the end of that frame; the service starts in the next
    SwitchHolder* survivor = NewHolder();
    survivor->Ask("interstitial_ads_enabled");
    StartService();
    service_->Finish(LastFetchStatus::Success);
    // Two answers, from the start and from the fetch, show that dropping the dead request does not
    // stop the passes for the others.
    EXPECT_EQ(survivor->answers, (std::vector<std::int64_t>{1, 1}));
}

TEST_F(RemoteConfigTest, FailedFetchesAreLoggedAndLeaveTheDefaults) {
    struct Case {
        LastFetchStatus status;
        FetchFailureReason reason;
        FetchResult result;
        std::vector<std::string> lines;
    };
    // The first log line follows the two flags of the result, the second the status and reason.
    // The pending case has no flag set, so it logs a completed fetch and a pending one together.
    // For the throttled case the text is matched only up to the time, which is not compared.
    const std::vector<Case> cases = {
        {LastFetchStatus::Pending,
         FetchFailureReason::Invalid,
         {},
         {"Remote Config: Fetch completed successfully!",
          "Remote Config: Latest Fetch call still pending."}},
        {LastFetchStatus::Failure,
         FetchFailureReason::Error,
         {false, true},
         {"Remote Config: Fetch encountered an error.",
          "Remote Config: Fetch failed for unknown reason"}},
        {LastFetchStatus::Failure,
         FetchFailureReason::Throttled,
         {true, false},
         {"Remote Config: Fetch canceled.", "Remote Config: Fetch throttled until "}},
    };
    for (const Case& c : cases) {
        engine_.Reset();
        NewRun();
        // A new fake for each case, so no completion, status or activated value is carried over
        // from the case before.
        service_ = std::make_shared<FakeRemoteConfig>();
        service_->server = {{"houseads", "1"}};
        RemoteConfig::SetService(service_);
        // Created inside the loop, so that a line logged by an earlier case cannot satisfy this
        // one.
        engine::LogCapture log;
        StartService();
        service_->Finish(c.status, c.reason, c.result);
        for (const auto& line : c.lines) EXPECT_TRUE(log.Contains(line)) << line;
        EXPECT_FALSE(RemoteConfig::Initialized());
        int answers = 0;
        RemoteConfig::CheckKeyEnabled("houseads", [&](std::int64_t) { ++answers; });
        EXPECT_EQ(answers, 0);
        // The server holds "1", but the value stays at the built-in "0": a fetch that did not
        // succeed is not activated.
        EXPECT_EQ(RemoteConfig::GetString("houseads", ""), "0");
    }
}

TEST_F(RemoteConfigTest, TypedReadsFollowTheirReadingRules) {
    service_->server = {{"flag_two", "2"}, {"flag_word", "TRUE"}, {"flag_one", "1"},
                        {"half", "1.5"},   {"big", "9000000000"}, {"name", "Storm"}};
    StartService();
    // Before the fetch a key outside the table gives the caller's default and is kept.
    EXPECT_EQ(RemoteConfig::GetInt("half", 4), 4);
    EXPECT_EQ(RemoteConfig::RemoteData().back().Key, "half");
    service_->Finish(LastFetchStatus::Success);

    // As a bool only 1 or a word for true counts, so "2" reads as false, although the same value
    // turns a switch on in CheckKeyEnabled.
    EXPECT_FALSE(RemoteConfig::GetBool("flag_two", true));
    EXPECT_TRUE(RemoteConfig::GetBool("flag_word", false));
    EXPECT_TRUE(RemoteConfig::GetBool("flag_one", false));
    EXPECT_TRUE(RemoteConfig::GetBool("name", true));  // neither a word nor a number
    // "1.5" is not a whole number: it is not cut to 1, the caller's default is given instead.
    EXPECT_EQ(RemoteConfig::GetInt("half", 4), 4);
    // The entry kept for this key before the fetch does not hide the server's value.
    EXPECT_FLOAT_EQ(RemoteConfig::GetFloat("half", 0.0f), 1.5f);
    // 9000000000 is above 2147483647, the largest 32-bit int, so the int read gives its default
    // while the long read below gets the number.
    EXPECT_EQ(RemoteConfig::GetInt("big", 3), 3);
    EXPECT_EQ(RemoteConfig::GetLong("big", 3), 9'000'000'000);
    EXPECT_EQ(RemoteConfig::GetString("name", ""), "Storm");
    // After the fetch an unknown key reads as empty text, not as the caller's "x". A numeric read
    // finds no number in it and does give the default.
    EXPECT_EQ(RemoteConfig::GetString("unknown_key", "x"), "");
    EXPECT_EQ(RemoteConfig::GetInt("unknown_key", 8), 8);
}

TEST_F(RemoteConfigTest, CheatOverridesUntilTheNextRefreshAndTellsFetchListeners) {
    service_->server = {{"Free_Gems_Limit", "7"}};
    StartService();
    service_->Finish(LastFetchStatus::Success);
    int fetchCalls = 0;
    RemoteConfig::AddFetch(nullptr, [&] { ++fetchCalls; });
    EXPECT_EQ(fetchCalls, 1);  // already initialised: called at once

    // The first key has a fetched value of 7 to override; the second is in no server data and is
    // added by the cheat.
    RemoteConfig::SetKeyCheat("Free_Gems_Limit", "2");
    RemoteConfig::SetKeyCheat("local_only", "abc");
    // One call on registration and one for each cheat make three.
    EXPECT_EQ(fetchCalls, 3);
    EXPECT_EQ(RemoteConfig::GetInt("Free_Gems_Limit", 5), 2);
    EXPECT_EQ(RemoteConfig::GetString("local_only", ""), "abc");
    // The cheat reaches the stored numbers too, not only the text reads.
    EXPECT_EQ(*RemoteConfig::ConfigData().Find("Free_Gems_Limit"), 2);
}

TEST_F(RemoteConfigTest, HolidayObjectsFollowTheirKeyWhileEnabled) {
    service_->server = {{"christmas", "true"}};
    auto* tree = engine::GameObject::Create("tree");
    auto* holiday = engine::GameObject::Create("holiday")->AddComponent<HolidayObjects>();
    holiday->RemoteConfigKey = "christmas";
    holiday->ToggleObjects.push_back(tree);
    // AddComponent enabled the component before its key was set. Switching it off and on enables
    // it again, now with the key and the tree in place.
    holiday->SetEnabled(false);
    holiday->SetEnabled(true);
    StartService();
    // Hidden after the start, so that only the fetch can bring it back. The server's text "true"
    // counts as on.
    tree->SetActive(false);
    service_->Finish(LastFetchStatus::Success);
    EXPECT_TRUE(tree->activeSelf());

    // A destroyed holder is never called again.
    engine::Object::Destroy(holiday->gameObject());
    Frame();
    // The tree is an object of its own and outlives the holder, so a late call would show up as
    // the tree turning active.
    tree->SetActive(false);
    RemoteConfig::SetKeyCheat("christmas", "true");
    EXPECT_FALSE(tree->activeSelf());
}

}  // namespace
}  // namespace liveops_test::remote_config_test

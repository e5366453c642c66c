/*
 * Checks which registered provider the game talks to, how a combined provider shares out its
 * operations, how ids are matched per platform, and that the shipped content tables agree with
 * each other. RecordingProvider replaces a real backend: its overrides append a name to `calls`,
 * and the routing test compares the finished lists. Registered providers and the running platform
 * are state shared across tests, so the fixture resets the engine after each one, and a test that
 * loops over cases sets up again whatever it depends on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Resources.h"
#include "engine/core/StaticState.h"
#include "game/profile/social/Achievement.h"
#include "game/profile/social/CustomSocialPlatformProvider.h"
#include "game/profile/social/PlatformIdHelper.h"
#include "game/profile/social/PlayerStatsUpdater.h"
#include "game/profile/social/SocialInfo.h"
#include "game/profile/social/SocialPlatformFactory.h"
#include "tests/support/SourceDir.h"

namespace social_platform_selection_test {
namespace {

using namespace Quorvale::SocialPlatforms;
using Kind = SocialPlatformFactory::SocialPlatformProviderType;

// A provider that writes down which operations reached it.
class RecordingProvider : public ISocialPlatformProvider {
public:
    RecordingProvider(Kind kind, std::string name) : kind_(kind), name_(std::move(name)) {
        user_ = std::make_shared<User>();
        // Reads the member, because the `name` parameter has already been moved from.
        user_->userName = name_;
    }
    Kind GetProviderType() const override { return kind_; }
    std::shared_ptr<ILocalUser> localUser() override { return Note("localUser", user_); }
    void LoadUsers(
        const std::vector<std::string>&,
        std::function<void(const std::vector<std::shared_ptr<IUserProfile>>&)>) override {
        // The callback is dropped without being called, here and in the other overrides that take
        // one. That is why the routing test can pass null callbacks.
        Note("LoadUsers");
    }
    void ReportProgress(const std::string&, double, std::function<void(bool)>) override {
        Note("ReportProgress");
    }
    void LoadAchievementDescriptions(
        std::function<void(const std::vector<IAchievementDescription>&)>) override {
        Note("LoadAchievementDescriptions");
    }
    void LoadAchievements(std::function<void(const std::vector<IAchievement>&)>) override {
        Note("LoadAchievements");
    }
    std::shared_ptr<IAchievement> CreateAchievement() override {
        // The null answer is typed so that T becomes the declared return type; a bare nullptr
        // would not convert.
        return Note("CreateAchievement", std::shared_ptr<IAchievement>());
    }
    void ReportScore(std::int64_t, const std::string&, std::function<void(bool)>) override {
        Note("ReportScore");
    }
    void LoadScores(const std::string&,
                    std::function<void(const std::vector<std::shared_ptr<IScore>>&)>) override {
        // The two LoadScores overloads write different names, so a call that lands in the wrong
        // overload shows up in the list. The two Authenticate overloads do the same.
        Note("LoadScoresById");
    }
    std::shared_ptr<ILeaderboard> CreateLeaderboard() override {
        return Note("CreateLeaderboard", std::shared_ptr<ILeaderboard>());
    }
    void ShowAchievementsUI() override { Note("ShowAchievementsUI"); }
    void ShowLeaderboardUI() override { Note("ShowLeaderboardUI"); }
    void Authenticate(const std::shared_ptr<ILocalUser>&, std::function<void(bool)>) override {
        Note("Authenticate");
    }
    void Authenticate(const std::shared_ptr<ILocalUser>&,
                      std::function<void(bool, const std::string&)>) override {
        Note("AuthenticateWithMessage");
    }
    void LoadFriends(const std::shared_ptr<ILocalUser>&, std::function<void(bool)>) override {
        Note("LoadFriends");
    }
    void LoadScores(const std::shared_ptr<ILeaderboard>&, std::function<void(bool)>) override {
        Note("LoadScoresOfBoard");
    }
    bool GetLoading(const std::shared_ptr<ILeaderboard>&) override {
        // Answers true, which differs from a default-built bool, so the routing test can see that
        // the answer itself comes back and not just that the call arrived.
        return Note("GetLoading", true);
    }

    // Operation names in the order they arrived, repeats included.
    std::vector<std::string> calls;

private:
    struct User : ILocalUser {
        void Authenticate(std::function<void(bool)>) override {}
        void Authenticate(std::function<void(bool, const std::string&)>) override {}
        void LoadFriends(std::function<void(bool)>) override {}
        std::vector<std::shared_ptr<IUserProfile>> friends() const override { return {}; }
        bool authenticated() const override { return false; }
    };
    // T defaults to int because it cannot be deduced from a default argument; without that, the
    // void overrides could not call Note with a name alone. They discard the resulting 0.
    template <typename T = int>
    T Note(const std::string& call, T answer = T()) {
        calls.push_back(call);
        return answer;
    }
    Kind kind_;
    std::string name_;
    std::shared_ptr<User> user_;
};

class SocialPlatformSelectionTest : public ::testing::Test {
protected:
    void TearDown() override { engine::Engine::Reset(); }
};

// Each case registers its kinds in order and compares by pointer, which tells two providers of the
// same kind apart. In the last case the CUSTOM entry at index 0 is passed over and index 1 is
// expected, not the later GAMESPARKS at index 2.
TEST_F(SocialPlatformSelectionTest, TheFirstProviderOfAKindWinsAndOnlyTheBackendIsSelected) {
    struct Case {
        std::vector<Kind> registered;
        int expectedIndex;  // into `registered`; -1: none selected
    };
    const std::vector<Case> cases = {
        {{}, -1},
        {{Kind::CUSTOM}, -1},
        {{Kind::GOOGLE_PLAY}, -1},
        {{Kind::GAMESPARKS}, 0},
        {{Kind::GAMESPARKS, Kind::GAMESPARKS}, 0},
        {{Kind::CUSTOM, Kind::GAMESPARKS, Kind::GAMESPARKS}, 1},
    };
    for (const auto& c : cases) {
        // Registrations must not leak between cases. The fourth case leaves a GAMESPARKS provider
        // behind, and as the earliest one it would beat the fifth case's own made[0].
        engine::StaticState::ResetAll();
        std::vector<std::shared_ptr<RecordingProvider>> made;
        for (Kind kind : c.registered) {
            made.push_back(
                std::make_shared<RecordingProvider>(kind, "p" + std::to_string(made.size())));
            SocialPlatformFactory::RegisterProvider(made.back());
        }
        auto current = SocialPlatformFactory::GetCurrentProvider();
        if (c.expectedIndex < 0) {
            EXPECT_EQ(current, nullptr) << c.registered.size();
        } else {
            EXPECT_EQ(current, made[c.expectedIndex]) << c.registered.size();
        }
        // The mediator has to agree with the factory in the empty cases too, where both give null.
        EXPECT_EQ(SocialPlatformFactory::GetCurrentMediator().GetCurrentlySelectedProvider(),
                  current);
    }
}

TEST_F(SocialPlatformSelectionTest, TheCustomProviderRoutesEachOperationToItsProvider) {
    // All three share one kind, so the calls can only be told apart by the position in which each
    // provider was passed to Create.
    auto user = std::make_shared<RecordingProvider>(Kind::GOOGLE_PLAY, "default");
    auto boards = std::make_shared<RecordingProvider>(Kind::GOOGLE_PLAY, "boards");
    auto achievements = std::make_shared<RecordingProvider>(Kind::GOOGLE_PLAY, "achievements");
    auto custom = CustomSocialPlatformProvider::Create(user, boards, achievements);
    // Create also registers the new provider: looking up CUSTOM finds this very object without a
    // separate RegisterProvider call.
    EXPECT_EQ(SocialPlatformFactory::GetProviderByType(Kind::CUSTOM), custom);

    EXPECT_EQ(custom->localUser()->userName, "default");
    custom->LoadUsers({}, nullptr);
    // A bare nullptr would fit both Authenticate overloads, so the empty function is spelled out
    // with its type to pick one.
    custom->Authenticate(nullptr, std::function<void(bool)>());
    custom->Authenticate(nullptr, std::function<void(bool, const std::string&)>());
    custom->LoadFriends(nullptr, nullptr);
    custom->ReportProgress("a", 1.0, nullptr);
    custom->LoadAchievementDescriptions(nullptr);
    custom->LoadAchievements(nullptr);
    custom->CreateAchievement();
    custom->ShowAchievementsUI();
    custom->ReportScore(1, "b", nullptr);
    custom->LoadScores(std::string("b"), nullptr);
    // The typed null pointer selects the leaderboard overload, as the string does for the id
    // overload above.
    custom->LoadScores(std::shared_ptr<ILeaderboard>(), nullptr);
    custom->CreateLeaderboard();
    custom->ShowLeaderboardUI();
    EXPECT_TRUE(custom->GetLoading(nullptr));

    // Whole lists are compared, so a missing, repeated, reordered or misrouted call fails the
    // test.
    EXPECT_EQ(user->calls, (std::vector<std::string>{"localUser", "LoadUsers", "Authenticate",
                                                     "AuthenticateWithMessage", "LoadFriends"}));
    EXPECT_EQ(
        achievements->calls,
        (std::vector<std::string>{"ReportProgress", "LoadAchievementDescriptions",
                                  "LoadAchievements", "CreateAchievement", "ShowAchievementsUI"}));
    EXPECT_EQ(boards->calls,
              (std::vector<std::string>{"ReportScore", "LoadScoresById", "LoadScoresOfBoard",
                                        "CreateLeaderboard", "ShowLeaderboardUI", "GetLoading"}));
}

// In this table 11 matches on Android and 8 on the iPhone. An entry counts only if both its text
// and its number fit, so "ios_only" gives nothing on Android, and "shared" gives nothing on Linux,
// which has neither number.
TEST_F(SocialPlatformSelectionTest, PlatformIdsAreMatchedAgainstTheRunningPlatform) {
    const std::vector<PlatformId> ids = {
        {"shared", 11}, {"shared", 8}, {"android_only", 11}, {"ios_only", 8}};
    struct Case {
        engine::RuntimePlatform platform;
        std::string id;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {engine::RuntimePlatform::Android, "shared", "shared"},
        {engine::RuntimePlatform::IPhonePlayer, "shared", "shared"},
        {engine::RuntimePlatform::Android, "android_only", "android_only"},
        {engine::RuntimePlatform::Android, "ios_only", ""},
        {engine::RuntimePlatform::IPhonePlayer, "android_only", ""},
        {engine::RuntimePlatform::LinuxPlayer, "shared", ""},
        {engine::RuntimePlatform::Android, "missing", ""},
    };
    std::vector<std::string> warnings;
    int sink = engine::Log::AddSink([&](engine::LogLevel level, std::string_view m) {
        // Only the exact Warning level is kept, so other log lines cannot upset the comparison
        // below.
        if (level == engine::LogLevel::Warning) warnings.emplace_back(m);
    });
    for (const auto& c : cases) {
        engine::Application::SetPlatform(c.platform);
        warnings.clear();
        EXPECT_EQ(PlatformIdHelper::GetID(ids, c.id), c.expected) << c.id;
        if (c.expected.empty()) {
            // A failed lookup returns an empty string and logs exactly one warning naming the id.
            EXPECT_EQ(warnings, std::vector<std::string>{"Unable to find id for " + c.id});
        } else {
            EXPECT_TRUE(warnings.empty());
        }
    }
    // The sink refers to the local `warnings`, so it has to go before this function returns.
    engine::Log::RemoveSink(sink);
}

TEST_F(SocialPlatformSelectionTest, TheIdTableLooksUpBothWays) {
    SocialInfo info;
    GlobalID first("first");
    first.SocialPlatform = {{"gp.one", 11}, {"ios.one", 8}};
    GlobalID second("second");
    second.SocialPlatform = {{"gp.one", 11}, {"gp.two", 11}};
    // The default-built entry in front has no ids; lookups must pass over it and go on.
    info.GlobalIds = {GlobalID(), first, second};
    EXPECT_EQ(info.GetID("first", 8), "ios.one");
    EXPECT_EQ(info.GetID("second", 8), "");
    EXPECT_EQ(info.GetID("third", 11), "");
    EXPECT_EQ(info.GetGlobalID("gp.one", 11), "first");  // the first entry wins
    EXPECT_EQ(info.GetGlobalID("gp.two", 11), "second");
    // The reverse lookup needs the number to match as well: "gp.two" is listed under 11 only.
    EXPECT_EQ(info.GetGlobalID("gp.two", 8), "");
}

// The shipped tables: every achievement and leaderboard has an id on both phones, and every
// achievement collection is a statistic the game counts.
TEST_F(SocialPlatformSelectionTest, TheShippedTablesAreComplete) {
    // Must come before the loads, which find their assets through this folder.
    engine::Paths::SetContentDir(std::filesystem::path(test_support::SourceDir()) / "content");
    auto achievements = engine::Resources::Load<AchievementsCollection>("AchievementsCollection");
    auto boards = engine::Resources::Load<LeaderboardsCollection>("LeaderboardsCollection");
    auto ids = engine::Resources::Load<SocialInfo>("Quorvale/Social");
    // Stops here on a missing asset, since the pointers are dereferenced below. The next check
    // keeps the loop from passing on an empty list.
    ASSERT_TRUE(achievements && boards && ids);
    ASSERT_FALSE(achievements->Achievements.empty());
    // The collection names an achievement may use; "none" stands for a record that belongs to no
    // counted collection.
    const std::vector<std::string> counted = {
        PlayerStatsUpdater::Destroyed_Ship,   PlayerStatsUpdater::Leveled_Up,
        PlayerStatsUpdater::Cannon_Chain,     PlayerStatsUpdater::Cannon_Scatter,
        PlayerStatsUpdater::Cannon_Fire,      PlayerStatsUpdater::Mission_Complete,
        PlayerStatsUpdater::Boarding_Success, PlayerStatsUpdater::Boarding_Failed,
        PlayerStatsUpdater::Quest_Completed,  "none"};
    std::vector<std::string> names;
    for (const auto& a : achievements->Achievements) {
        names.push_back(a.Name);
        EXPECT_NE(std::find(counted.begin(), counted.end(), a.Collection), counted.end()) << a.Name;
        // A goal of 0 would count as reached at once, so shipped goals must be positive.
        EXPECT_GT(a.Goal, 0) << a.Name;
    }
    // Cannon_Used is not among the collections above; it has to exist as an achievement's own
    // name.
    EXPECT_NE(std::find(names.begin(), names.end(), PlayerStatsUpdater::Cannon_Used), names.end());
    // Leaderboard names join the achievement names, so one loop checks both kinds for both
    // numbers.
    for (const auto& b : boards->Leaderboards) names.push_back(b.Name);
    for (const auto& name : names) {
        EXPECT_FALSE(ids->GetID(name, 11).empty()) << name;
        EXPECT_FALSE(ids->GetID(name, 8).empty()) << name;
    }
}

}  // namespace
}  // namespace social_platform_selection_test

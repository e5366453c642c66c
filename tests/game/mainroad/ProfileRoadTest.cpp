// The player's profile in the assembled harbour, reached through the settings: the avatar card
// with the signed-in player's name and level, the games service's achievements and leaderboards
// screens (shown by the game where the service draws none), the lifetime statistics, the game's
// pages that pay their gold once, and the endless menu's ranks on its leaderboard.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Text.h"
#include "game/missions/endless/EndlessManager.h"
#include "game/profile/account/Account.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/profile/servicescreens/GamesServiceScreen.h"
#include "game/profile/social/GameStatsCanvas.h"
#include "game/profile/social/GameStatsDisplay.h"
#include "game/profile/social/PlayerStatsManager.h"
#include "game/profile/social/SocialManager.h"
#include "tests/game/mainroad/RoadHarbour.h"
#include "tests/game/mainroad/RoadPointer.h"
#include "tests/game/mainroad/RoadRun.h"

namespace profile_road_test {
namespace {

using Quorvale::SocialPlatforms::PlayerStatsManager;
using Quorvale::SocialPlatforms::SocialManager;
using Quorvale::SocialPlatforms::UI::GamesServiceScreen;

class ProfileRoadTest : public ::testing::Test {
protected:
    ProfileRoadTest() { mainroad::PrepareRun(dataDir.path(), 5113); }
    ~ProfileRoadTest() override { mainroad::TearDownRun(); }

    ::testing::AssertionResult Press(const char* name) {
        return mainroad::PressWhenFree(engine, finger, name);
    }
    ::testing::AssertionResult OpenProfile() {
        if (auto entered = mainroad::EnterHarbour(engine, finger); !entered) return entered;
        if (auto pressed = Press("SettingsButton"); !pressed) return pressed;
        if (auto pressed = Press("ProfileButton"); !pressed) return pressed;
        if (mainroad::CurrentMenu() != "Profile")
            return ::testing::AssertionFailure() << "in front: " << mainroad::CurrentMenu();
        return ::testing::AssertionSuccess();
    }
    static std::string TextOf(const char* name) {
        engine::RectTransform* rect = road::Finger::Shown(name);
        auto* text = rect ? rect->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "<not shown>";
    }
    // The lines the games service's screen shows, once it has them.
    std::vector<std::string> ServiceLines() {
        engine.Step(5);
        std::vector<std::string> lines;
        engine::RectTransform* rows = road::Finger::Shown("ServiceRows");
        engine::Transform* content = rows ? rows->Find("Content") : nullptr;
        for (int i = 0; content && i < content->childCount(); ++i)
            if (auto* text = content->GetChild(i)->GetComponent<engine::Text>())
                lines.push_back(text->text());
        return lines;
    }
    static bool Holds(const std::vector<std::string>& lines, const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    engine::TempFolder dataDir{"profileroad"};
    engine::ScriptedInput script;
    engine::EngineTestHarness engine{1.0f / 30.0f};
    road::Finger finger{script, engine};
};

// The statistics' rows and the counters they show.
struct Counter {
    const char* row;
    const char* id;
    bool time;
};
constexpr Counter kCounters[] = {
    {"ShipsSunk", "destroyed_ship", false},        {"MissionsWon", "mission_complete", false},
    {"BoardingsWon", "boarding_success", false},   {"BoardingsLost", "boarding_failed", false},
    {"QuestsCompleted", "quest_completed", false}, {"LevelsGained", "leveled_up", false},
    {"ShotsFired", "cannon_used", false},          {"MortarShots", "mortar_used", false},
    {"TimePlayed", "game_time_new", true},
};

TEST_F(ProfileRoadTest, TheProfileShowsTheCardTheStatisticsAndTheServiceScreens) {
    ASSERT_TRUE(OpenProfile());
    // This road's start stays signed out: the card shows the name the service gives then.
    ASSERT_FALSE(SocialManager::Authenticated());
    EXPECT_EQ(TextOf("ProfileName"), "Captain");
    EXPECT_EQ(TextOf("ProfileLevel"), std::to_string(Account::Instance()->Level() + 1))
        << "the level the header shows";
    EXPECT_EQ(TextOf("BuildVersion"), "Version: " + engine::Application::version());
    EXPECT_NE(road::Finger::Shown("ProfileSignInButton"), nullptr);
    EXPECT_EQ(road::Finger::Shown("ProfileSignOutButton"), nullptr);

    // Signed out, the achievements button asks to sign in instead of opening the screen; the
    // sign-out button then takes the sign-in button's place.
    ASSERT_TRUE(Press("AchievementsScreenButton"));
    ASSERT_TRUE(engine.StepUntil([] { return SocialManager::Authenticated(); }, 30 * 2));
    EXPECT_EQ(mainroad::CurrentMenu(), "Profile") << "no screen while signed out";
    EXPECT_NE(road::Finger::Shown("ProfileSignOutButton"), nullptr);
    EXPECT_EQ(road::Finger::Shown("ProfileSignInButton"), nullptr);

    // The statistics: one row per counter, each showing the counter as it stands, and no more
    // rows the second time the screen opens.
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        ASSERT_TRUE(Press("StatisticsButton"));
        ASSERT_EQ(mainroad::CurrentMenu(), "Statistics");
        const auto rows = engine::Object::FindObjectsOfType<GameStatsDisplay>();
        ASSERT_EQ(rows.size(), std::size(kCounters));
        // Each row stands inside the list, the first of them at its top.
        const engine::Rect list = road::Finger::ScreenRect(*road::Finger::Shown("StatsRows"));
        for (GameStatsDisplay* row : rows) {
            SCOPED_TRACE(row->Name);
            const engine::Rect r =
                road::Finger::ScreenRect(*row->GetComponent<engine::RectTransform>());
            EXPECT_TRUE(list.Contains({(r.xMin() + r.xMax()) * 0.5f, (r.yMin() + r.yMax()) * 0.5f}))
                << "the row lies at " << r.yMin() << " to " << r.yMax();
            EXPECT_FALSE(row->Title->text().empty());
            EXPECT_EQ(row->Title->text().find("Game Stats/"), std::string::npos);
            const auto* counter =
                std::find_if(std::begin(kCounters), std::end(kCounters),
                             [row](const Counter& c) { return row->Name == c.row; });
            ASSERT_NE(counter, std::end(kCounters));
            const std::int64_t value = PlayerStatsManager::Instance().GetStat(counter->id);
            EXPECT_EQ(row->Stat->text(),
                      counter->time ? GameStatsCanvas::ParseTime(value) : std::to_string(value));
        }
        ASSERT_TRUE(Press("StatisticsBack"));
        ASSERT_EQ(mainroad::CurrentMenu(), "Profile");
    }

    // The achievements screen lists what the service holds: the statistics button told it of
    // the captain's log.
    ASSERT_TRUE(Press("AchievementsScreenButton"));
    ASSERT_EQ(mainroad::CurrentMenu(), GamesServiceScreen::kMenuId);
    EXPECT_EQ(TextOf("ServiceTitle"), "Achievements");
    const std::vector<std::string> lines = ServiceLines();
    EXPECT_TRUE(Holds(lines, "achievement_ships_log  0%")) << ::testing::PrintToString(lines);
    ASSERT_TRUE(Press("ServiceScreenClose"));
    ASSERT_EQ(mainroad::CurrentMenu(), "Profile");

    ASSERT_TRUE(Press("LeaderboardsScreenButton"));
    ASSERT_EQ(mainroad::CurrentMenu(), GamesServiceScreen::kMenuId);
    EXPECT_EQ(TextOf("ServiceTitle"), "Leaderboards");
    EXPECT_TRUE(Holds(ServiceLines(), "leaderboard_most_ships_sunk  no score yet"));
}

TEST_F(ProfileRoadTest, ThePagesPayOnceAndTheSignButtonsFollowTheSignIn) {
    ASSERT_TRUE(OpenProfile());
    const int gold = Account::Instance()->HardCurrency();
    {
        const engine::LogCapture log;
        ASSERT_TRUE(Press("FacebookLink"));
        EXPECT_TRUE(log.Contains("OpenURL: http://127.0.0.1:8091/facebook"));
    }
    EXPECT_EQ(Account::Instance()->HardCurrency(), gold + 150);
    EXPECT_EQ(road::Finger::Shown("Coin"), road::Finger::Shown("TwitterLink")->Find("Coin"))
        << "the Facebook link's coin is gone; the others stay";
    ASSERT_TRUE(Press("FacebookLink"));
    EXPECT_EQ(Account::Instance()->HardCurrency(), gold + 150) << "paid once";

    // Signing in from the card reloads the harbour with the save read again; the profile
    // then offers signing out.
    ASSERT_TRUE(Press("ProfileSignInButton"));
    ASSERT_TRUE(engine.StepUntil([] { return mainroad::CurrentMenu() == "Hub"; }, 30 * 20))
        << mainroad::CurrentMenu();
    EXPECT_TRUE(SocialManager::Authenticated());
    ASSERT_TRUE(Press("SettingsButton"));
    ASSERT_TRUE(Press("ProfileButton"));
    EXPECT_NE(road::Finger::Shown("ProfileSignOutButton"), nullptr);
    ASSERT_TRUE(Press("ProfileSignOutButton"));
    EXPECT_FALSE(SocialManager::Authenticated());
    EXPECT_NE(road::Finger::Shown("ProfileSignInButton"), nullptr);
}

TEST_F(ProfileRoadTest, TheEndlessMenuShowsTheRanksAndPostsTheCheckpoint) {
    ASSERT_TRUE(mainroad::EnterHarbour(engine, finger));
    // The captain's saved endless run stands at wave 15.
    SecurePlayerPrefs::SetInt(EndlessManager::kCheckpointKey, 15);
    ASSERT_TRUE(Press("EndlessButton"));
    EXPECT_EQ(road::Finger::Shown("EndlessRanks"), nullptr) << "signed out";
    // Signing in here reads both ranks; the board held nothing, so the checkpoint is posted.
    ASSERT_TRUE(Press("EndlessRanksSignIn"));
    ASSERT_NE(road::Finger::Shown("EndlessRanks"), nullptr);
    EXPECT_EQ(road::Finger::Shown("EndlessRanksSignIn"), nullptr);
    EXPECT_EQ(TextOf("WorldRank"), "-") << "no rank before the post";
    EXPECT_EQ(TextOf("FriendsRank"), "-");
    ASSERT_TRUE(Press("EndlessRanks"));
    ASSERT_EQ(mainroad::CurrentMenu(), GamesServiceScreen::kMenuId);
    EXPECT_TRUE(Holds(ServiceLines(), "leaderboard_endless_waves  #1  15"))
        << "the checkpoint is the player's score now";
}

}  // namespace
}  // namespace profile_road_test

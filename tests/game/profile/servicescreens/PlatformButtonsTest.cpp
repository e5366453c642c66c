/*
 * Covers the leaderboard rank display and the buttons that open the platform's own screens. Scores
 * and sign-ins go through the fixture's games service, whose answers are delivered by Pump, so
 * checks that depend on an answer follow a pump. The rank display is tested with a score, without
 * one and signed out; the screen buttons are clicked once signed out and once signed in. Log lines
 * show which requests were made.
 */
#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/presentation/widgets/UIButton.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/profile/servicescreens/PlatformButtons.h"
#include "tests/game/profile/servicescreens/ScreensFixture.h"

namespace screens_test::platform_buttons_test {
namespace {

constexpr const char* kBoard = "leaderboard_endless";

class PlatformButtonsTest : public ScreensTest {
protected:
    // A rank display with its two views and texts, made the way a scene builds it.
    LeaderboardHighscore* MakeHighscore() {
        auto* object = engine::GameObject::Create("Highscore");
        // The display stays inactive until its board id, views and texts are set, because it uses
        // them once it is active.
        object->SetActive(false);
        auto* board = object->AddComponent<LeaderboardHighscore>();
        board->LeaderboardID = kBoard;
        board->LoggedInState = engine::GameObject::Create("In");
        board->NotLoggedInState = engine::GameObject::Create("Out");
        board->WorldRank = engine::GameObject::Create("World")->AddComponent<engine::Text>();
        board->SocialRank = engine::GameObject::Create("Friends")->AddComponent<engine::Text>();
        object->SetActive(true);
        return board;
    }
    std::int64_t BoardScore() {
        // Stays -1 if no answer comes. The callback writes to this local by reference, so the
        // answer has to arrive during the Pump below, before the function returns.
        std::int64_t value = -1;
        games_->LoadScores(kBoard, platform::playgames::LeaderboardStart::PlayerCentered, 10,
                           platform::playgames::LeaderboardCollection::Public,
                           platform::playgames::LeaderboardTimeSpan::AllTime,
                           [&](const platform::playgames::LeaderboardScoreData& data) {
                               value = data.playerScore.value;
                           });
        Pump();
        return value;
    }
    template <class T>
    T* MakeScreenButton() {
        auto* object = engine::GameObject::Create("Button");
        // Added before T, so the button is already on the object when T joins it.
        object->AddComponent<Quorvale::UI::UIButton>();
        return object->AddComponent<T>();
    }
};

TEST_F(PlatformButtonsTest, TheSavedCheckpointIsPostedOnlyWhenTheBoardHoldsLess) {
    struct Case {
        int boardScore, checkpoint;
        std::int64_t expected;
        bool posted;
    };
    // With 12 on the board and a checkpoint of 15 the score is posted and the board ends at 15.
    // With 15 on both sides nothing is posted, so an equal score does not count as better.
    for (const Case& c : {Case{12, 15, 15, true}, Case{15, 15, 15, false}}) {
        SCOPED_TRACE(c.boardScore);
        SignIn();
        // Removes the stored scores, so the 15 left by the first case does not carry over into the
        // second.
        std::remove((context_.DataPath("playgames/leaderboards.json")).c_str());
        Social::Active()->ReportScore(c.boardScore, kBoard, nullptr);
        Pump();
        // Saved before the display is made, since the display compares it with the board after it
        // becomes active.
        SecurePlayerPrefs::SetInt(LeaderboardHighscore::kCheckpointKey, c.checkpoint);
        // Cleared after the test's own report, so the count below concerns only what the display
        // posts.
        lines_.clear();
        auto* board = MakeHighscore();
        Pump();
        EXPECT_TRUE(board->LoggedInState->activeSelf());
        EXPECT_FALSE(board->NotLoggedInState->activeSelf());
        EXPECT_EQ(board->WorldRank->text(), "1");
        EXPECT_EQ(board->SocialRank->text(), "1");
        EXPECT_EQ(Count("Post score success: True"), c.posted ? 1 : 0);
        EXPECT_EQ(BoardScore(), c.expected);
    }
}

// Signed in but with no score reported, so there is no rank to show in either text and nothing is
// posted.
TEST_F(PlatformButtonsTest, APlayerWithoutARankSeesADash) {
    SignIn();
    auto* board = MakeHighscore();
    Pump();
    EXPECT_EQ(board->WorldRank->text(), "-");
    EXPECT_EQ(board->SocialRank->text(), "-");
    EXPECT_EQ(Count("Post score success"), 0);
}

TEST_F(PlatformButtonsTest, SignedOutTheRanksWaitForTheSignInOfTheirOwnButton) {
    auto* board = MakeHighscore();
    Pump();
    EXPECT_FALSE(board->LoggedInState->activeSelf());
    EXPECT_TRUE(board->NotLoggedInState->activeSelf());
    // Not even a request for the ranks succeeds before the sign-in; afterwards each of the two
    // ranks is loaded exactly once.
    EXPECT_EQ(Count("Load global rank success"), 0);
    board->LogIn();
    Pump();
    EXPECT_TRUE(board->LoggedInState->activeSelf());
    EXPECT_FALSE(board->NotLoggedInState->activeSelf());
    EXPECT_EQ(Count("Load global rank success"), 1);
    EXPECT_EQ(Count("Load social rank success"), 1);
}

TEST_F(PlatformButtonsTest, ScreenButtonsOpenTheScreensSignedInAndPromptSignedOut) {
    int raised = 0;
    // The handler refers to the local counter, so it is removed at the end of the test before the
    // counter goes out of scope.
    Quorvale::SocialPlatforms::SocialManager::OnAuthenticated.Add(this, [&](bool) { ++raised; });
    engine::PlayerPrefs::SetInt("PromptGoogleLogin", 0);

    auto* leaderboards = MakeScreenButton<ShowLeaderboardsUI>();
    // The first click while signed out only signs in; the screen opens on the second click.
    leaderboards->UIButton->onClick.Invoke();
    Pump();
    EXPECT_EQ(Count("Trying to authenticate"), 1);
    EXPECT_EQ(Count("Play games: leaderboards screen"), 0);
    EXPECT_EQ(raised, 0);  // the sign-in service is not involved
    EXPECT_EQ(engine::PlayerPrefs::GetInt("PromptGoogleLogin", -1), 0);
    leaderboards->UIButton->onClick.Invoke();
    EXPECT_EQ(Count("Play games: leaderboards screen"), 1);

    // Signs out again so that the achievements button also starts from the signed-out state.
    Quorvale::SocialPlatforms::SocialManager::SignOut();
    Pump();
    auto* achievements = MakeScreenButton<ShowAchievementsUI>();
    achievements->UIButton->onClick.Invoke();
    Pump();
    EXPECT_EQ(Count("Play games: achievements screen"), 0);
    // Here the two buttons differ: signing in through the achievements button changes the stored
    // value from 0 to 1, while the leaderboards button left it at 0.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("PromptGoogleLogin", -1), 1);
    achievements->UIButton->onClick.Invoke();
    EXPECT_EQ(Count("Play games: achievements screen"), 1);
    Quorvale::SocialPlatforms::SocialManager::OnAuthenticated.RemoveAll(this);
}

}  // namespace
}  // namespace screens_test::platform_buttons_test

/*
 * Ties buttons and a rank display to the social platform. The two screen buttons open their screen
 * when the player is signed in and otherwise start a sign-in, without opening the screen
 * afterwards. The highscore view shows its signed-in or signed-out part, then requests the
 * player's world and social ranks; the world answer also leads to a post when the locally saved
 * checkpoint is higher than the score on the board. Platform and user are looked up at each use,
 * and either may be missing.
 */
#include "game/profile/servicescreens/PlatformButtons.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/presentation/widgets/UIButton.h"
#include "game/profile/IDevice.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/profile/servicescreens/GamesServiceScreen.h"
#include "game/profile/social/ISocialPlatform.h"
#include "game/profile/social/SocialManager.h"
#include "platform/playgames/IPlayGamesPlatform.h"

namespace {

using platform::playgames::LeaderboardCollection;
using platform::playgames::LeaderboardScoreData;
using Quorvale::SocialPlatforms::UI::GamesServiceScreen;

std::shared_ptr<ILocalUser> LocalUser() {
    auto platform = Social::Platform();
    return platform ? platform->localUser() : nullptr;
}

// A missing platform or user counts as signed out, so callers need no null checks of their own.
bool SignedIn() {
    auto user = LocalUser();
    return user && user->authenticated();
}

// Rank 0 means unranked and gives "-"; rank 12 gives "12".
std::string RankText(std::int64_t rank) {
    return rank == 0 ? "-" : std::to_string(rank);
}

}  // namespace

void PlatformScreenButton::Awake() {
    UIButton = gameObject()->GetComponent<Quorvale::UI::UIButton>();
    // Without a UIButton on the same object nothing is registered, and the component stays idle.
    if (UIButton) UIButton->onClick.AddListener(this, [this] { OnClick(); });
}

void ShowAchievementsUI::OnClick() {
    if (SignedIn()) {
        GamesServiceScreen::Open(GamesServiceScreen::Kind::Achievements);
        return;
    }
    // The games service is activated before SignIn() is called, so the sign-in finds it already
    // active.
    if (auto games = providers::Provider<IDevice>::Get().PlayGames()) games->Activate();
    Quorvale::SocialPlatforms::SocialManager::SignIn(false);
}

void ShowLeaderboardsUI::OnClick() {
    if (SignedIn()) {
        GamesServiceScreen::Open(GamesServiceScreen::Kind::Leaderboards);
        return;
    }
    engine::Log::Info("Trying to activate");
    auto user = LocalUser();
    if (!user) return;
    engine::Log::Info("Trying to authenticate");
    // The result is not used; after a successful sign-in the player presses again to see the
    // leaderboards.
    user->Authenticate([](bool) {});
}

void ButtonReportProgress::Awake() {
    _button = gameObject()->GetComponent<engine::Button>();
    if (!_button) {
        engine::Log::Error("ButtonReportProgress: Error no [Button] component found !");
        return;
    }
    _button->onClick.AddListener(this, [this] {
        // The platform is looked up at the press, so one that becomes available after Awake()
        // still receives the report.
        if (auto platform = Social::Platform())
            platform->ReportProgress(_achievementEventId, 0.0, nullptr);
    });
}

void LeaderboardHighscore::Awake() {
    bool signedIn = SignedIn();
    ShowSignedIn(signedIn);
    // Ranks are requested only when signed in; otherwise LoggedIn() does it after a successful
    // login.
    if (signedIn) FetchScore();
}

// Exactly one of the two views is switched on, so they never show together through this method.
void LeaderboardHighscore::ShowSignedIn(bool signedIn) {
    if (auto* view = LoggedInState.Get()) view->SetActive(signedIn);
    if (auto* view = NotLoggedInState.Get()) view->SetActive(!signedIn);
}

void LeaderboardHighscore::FetchScore() {
    auto games = providers::Provider<IDevice>::Get().PlayGames();
    if (!games) return;
    engine::Ref<LeaderboardHighscore> self(this);
    // The two requests are independent: this one fills the world rank and compares scores, the
    // next fills the social rank. Their answers may come in either order.
    games->LoadScores(
        LeaderboardID, platform::playgames::LeaderboardStart::PlayerCentered, 100,
        LeaderboardCollection::Public, platform::playgames::LeaderboardTimeSpan::AllTime,
        [self](const LeaderboardScoreData& data) {
            auto* me = self.Get();
            if (!me) return;
            if (auto* text = me->WorldRank.Get()) text->SetText(RankText(data.playerScore.rank));
            engine::Log::Info("Load global rank success");
            int checkpoint = SecurePlayerPrefs::GetInt(LeaderboardHighscore::kCheckpointKey, 0);
            // Posts only a checkpoint that beats the board. A board score of 12 with checkpoint 15
            // posts 15; equal values post nothing, and neither does a missing checkpoint, read as
            // 0, against a score of 0 or more.
            if (data.playerScore.value < checkpoint) me->PostScore(checkpoint);
        });
    games->LoadScores(LeaderboardID, platform::playgames::LeaderboardStart::PlayerCentered, 100,
                      LeaderboardCollection::Social,
                      platform::playgames::LeaderboardTimeSpan::AllTime,
                      [self](const LeaderboardScoreData& data) {
                          auto* me = self.Get();
                          if (!me) return;
                          if (auto* text = me->SocialRank.Get())
                              text->SetText(RankText(data.playerScore.rank));
                          engine::Log::Info("Load social rank success");
                      });
}

void LeaderboardHighscore::LogIn() {
    auto user = LocalUser();
    if (!user) return;
    engine::Ref<LeaderboardHighscore> self(this);
    user->Authenticate([self](bool success) {
        // The player may leave the screen during the login; then the result is dropped.
        if (auto* me = self.Get()) me->LoggedIn(success);
    });
}

void LeaderboardHighscore::LoggedIn(bool success) {
    // A failed login leaves the signed-out view in place, so the player can try again.
    if (!success) return;
    ShowSignedIn(true);
    FetchScore();
}

void LeaderboardHighscore::ShowLeaderboard() {
    engine::Log::Info("SHOW");
    GamesServiceScreen::Open(GamesServiceScreen::Kind::Leaderboards);
}

void LeaderboardHighscore::PostScore(int score) {
    if (LeaderboardID.empty()) engine::Log::Error("Leaderboard ID is empty!");
    auto platform = Social::Platform();
    if (!platform) return;
    // The callback captures nothing and only logs, so it may run after this component is gone.
    platform->ReportScore(static_cast<std::int64_t>(score), LeaderboardID, [](bool success) {
        engine::Log::Info(std::string("Post score success: ") + (success ? "True" : "False"));
    });
}

/*
 * Opens the platform's achievements or leaderboards screen, and stands in with a list of its own
 * where the games service draws none. Open() is the static entry: it calls the platform, decides
 * whether a substitute is needed, opens the menu and passes the kind to Show() on the component
 * found there. Show() clears the old rows and requests the data, and rows are added as answers
 * arrive. The rows are dropped again when the screen is disabled.
 */
#include "game/profile/servicescreens/GamesServiceScreen.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/foundation/core/UtilityFunctions.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/profile/IDevice.h"
#include "game/profile/social/ISocialPlatform.h"
#include "platform/playgames/IPlayGamesPlatform.h"

namespace Quorvale::SocialPlatforms::UI {

namespace {

namespace pg = platform::playgames;

std::shared_ptr<pg::IPlayGamesPlatform> Games() {
    return providers::Provider<IDevice>::Get().PlayGames();
}

}  // namespace

void GamesServiceScreen::Open(Kind kind) {
    auto platform = Social::Platform();
    if (!platform) return;
    if (kind == Kind::Achievements)
        platform->ShowAchievementsUI();
    else
        platform->ShowLeaderboardUI();
    // Only the games service itself stands in here; another chosen platform shows its own.
    auto games = Games();
    // The substitute opens only when no platform is active, a games service exists and it does not
    // draw its own screens. The platform has been called above in each of these cases.
    if (Social::Active() || !games || games->DrawsOwnScreens()) return;
    auto* menus = Quorvale::UI::MenuManager::Instance();
    Quorvale::UI::MenuInfo* menu = menus ? menus->OpenMenu(kMenuId, false, true) : nullptr;
    engine::GameObject* shown = menu ? menu->MenuRect.Get() : nullptr;
    if (auto* screen = shown ? shown->GetComponent<GamesServiceScreen>() : nullptr)
        screen->Show(kind);
}

void GamesServiceScreen::Show(Kind kind) {
    // Show() can run again on the same object, so earlier rows go first; otherwise the new list
    // would follow the old one.
    ClearRows();
    if (auto* title = Title.Get())
        title->SetText(kind == Kind::Achievements ? "Achievements" : "Leaderboards");
    auto games = Games();
    if (!games || !games->IsAuthenticated()) {
        AddRow("Sign in to see them");
        return;
    }
    engine::Ref<GamesServiceScreen> self(this);
    if (kind == Kind::Achievements) {
        games->LoadAchievements([self](const std::vector<pg::Achievement>& list) {
            auto* me = self.Get();
            if (!me) return;
            if (list.empty()) me->AddRow("No achievements yet");
            for (const pg::Achievement& a : list) {
                // Rounded to the nearest whole number: 49.5 shows as 50%. An uncompleted 99.6
                // shows as 100%, because "done" depends on `completed` alone.
                const long percent = std::lround(a.percentCompleted);
                me->AddRow(a.id + (a.completed ? "  done" : "  " + std::to_string(percent) + "%"));
            }
        });
        return;
    }
    // Each leaderboard is a separate request, so rows appear in the order of the answers, not
    // necessarily that of `Leaderboards`. The id is copied into each callback to label its row.
    for (const std::string& board : Leaderboards) {
        // One score per request is enough, since only the player's own entry in the answer is
        // used.
        games->LoadScores(board, pg::LeaderboardStart::PlayerCentered, 1,
                          pg::LeaderboardCollection::Public, pg::LeaderboardTimeSpan::AllTime,
                          [self, board](const pg::LeaderboardScoreData& data) {
                              auto* me = self.Get();
                              if (!me) return;
                              // Rank 0 stands for a player without a rank, so no number is printed
                              // for it.
                              if (!data.Valid() || data.playerScore.rank == 0) {
                                  me->AddRow(board + "  no score yet");
                                  return;
                              }
                              me->AddRow(board + "  #" + std::to_string(data.playerScore.rank) +
                                         "  " + std::to_string(data.playerScore.value));
                          });
    }
}

void GamesServiceScreen::OnDisable() {
    ClearRows();
}

void GamesServiceScreen::AddRow(const std::string& text) {
    // Without a template or a parent for the rows, the screen keeps its title and shows no list.
    if (!Row || !Rows) return;
    engine::GameObject* row = engine::Object::Instantiate(Row, Rows.Get(), false);
    auto* label = row ? row->GetComponent<engine::Text>() : nullptr;
    if (label) label->SetText(text);
}

void GamesServiceScreen::ClearRows() {
    if (!Rows) return;
    Quorvale::Utility::UtilityFunctions::DestroyChildren(*Rows);
}

}  // namespace Quorvale::SocialPlatforms::UI

/*
 * Keeps two labels in step with the local player's leaderboard score. While enabled, the panel
 * listens to two network events, and both handlers run the same update, which reads the score anew
 * and stores nothing; enabling alone does not refresh the texts.
 */
#include "game/net/divisions/league/LeaguePanel.h"

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/net/library/NetworkEvents.h"
#include "game/profile/social/GameSparksScore.h"
#include "game/profile/social/ISocialPlatform.h"

namespace Tindrel::Networking {

void LeaguePanel::Awake() {
    if (!_leagueText.Get()) engine::Log::Error("LeaguePanel: Component [LeagueText] not set !");
    if (!_skillText.Get()) engine::Log::Error("LeaguePanel: Component [SkillText] not set !");
}

void LeaguePanel::OnEnable() {
    NetworkEvents::OnAuthenticated.Add(this,
                                       [this](AuthType, bool) { UpdateSkillAndLeagueText(); });
    NetworkEvents::OnPlayerLeftTheMatch.Add(this, [this] { UpdateSkillAndLeagueText(); });
}

void LeaguePanel::OnDisable() {
    NetworkEvents::OnAuthenticated.RemoveAll(this);
    NetworkEvents::OnPlayerLeftTheMatch.RemoveAll(this);
}

void LeaguePanel::UpdateSkillAndLeagueText() {
    auto platform = Social::Active();
    auto board = platform ? platform->CreateLeaderboard() : nullptr;
    // A missing platform, a missing board and a score of another type all end as null here, so the
    // one check below covers the three.
    auto score =
        board ? std::dynamic_pointer_cast<GameSparksScore>(board->localUserScore()) : nullptr;
    if (!score) return;
    if (auto* text = _leagueText.Get()) text->SetText("League: " + score->leagueName);
    if (auto* text = _skillText.Get()) text->SetText("Rank: " + std::to_string(score->value));
}

}  // namespace Tindrel::Networking

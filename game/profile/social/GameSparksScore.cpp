/*
 * Reports a match result as a logged backend event and, once the backend accepts it, fetches the
 * player's leaderboard entry and copies it into the score's fields. Both reports meet in
 * SendResult, whose success answer runs SyncPlayerScore, which passes an answer holding the entry
 * to InitScoreFromGSResponse. The answer callbacks capture this, so each first checks a weak copy
 * of alive_, which expires with the object.
 */
#include "game/profile/social/GameSparksScore.h"

#include "engine/core/Log.h"
#include "game/profile/social/GameSparksLeaderboard.h"

using platform::gamesparks::GSResponse;

GameSparksScore::GameSparksScore(platform::gamesparks::IGameSparks& backend) : backend_(backend) {}

void GameSparksScore::ReportMatchWon(const std::vector<std::string>& opponentIds) {
    SendResult(KEY_WIN_EVENT, &opponentIds,
               "GameSparksScore: Failed to report match won event to GS! ");
}

void GameSparksScore::ReportMatchLost() {
    SendResult(KEY_LOST_EVENT, nullptr,
               "GameSparksScore: Failed to report match lost event to GS! ");
}

void GameSparksScore::SendResult(const char* eventKey, const std::vector<std::string>* opponentIds,
                                 const std::string& errorText) {
    auto request = platform::gamesparks::LogEventRequest();
    request.SetEventKey(eventKey);
    // A loss passes null and sends no opponent attribute; a win sends the list even when it is
    // empty.
    if (opponentIds) request.SetEventAttribute(KEY_OPPONENT_IDS, *opponentIds);
    std::weak_ptr<int> alive = alive_;
    backend_.Send(request, [this, alive, errorText](const GSResponse& answer) {
        if (alive.expired()) return;
        if (answer.HasErrors()) {
            engine::Log::Error(errorText + answer.JSON());
            return;
        }
        // Runs only after an accepted event, so a failed report leaves the last score, rank and
        // league in place.
        SyncPlayerScore();
    });
}

void GameSparksScore::SyncPlayerScore() {
    std::weak_ptr<int> alive = alive_;
    backend_.Send(
        platform::gamesparks::GetLeaderboardEntriesRequest(
            {GameSparksLeaderboard::LEADERBOARD_NAME}),
        [this, alive](const GSResponse& answer) {
            if (alive.expired()) return;
            if (answer.HasErrors()) {
                engine::Log::Error("GameSparksLeaderboard: Failed to fetch players score: " +
                                   answer.Errors().JSON());
                return;
            }
            // Without this check, an answer that lacks the entry would reset value and rank to 0.
            if (answer.BaseData().ContainsKey(GameSparksLeaderboard::LEADERBOARD_NAME))
                InitScoreFromGSResponse(answer);
        });
}

void GameSparksScore::InitScoreFromGSResponse(const GSResponse& answer) {
    auto entry = answer.BaseData()
                     .GetGSData(GameSparksLeaderboard::LEADERBOARD_NAME)
                     .value_or(platform::gamesparks::GSData());
    // Missing fields become 0 or empty instead of keeping their old value, so the fields never mix
    // two answers.
    value = entry.GetLong(KEY_SKILL_ATTRIBUTE).value_or(0);
    rank = entry.GetInt("rank").value_or(0);
    userID = entry.GetString("userId").value_or("");
    engine::DateTime when(1601, 1, 1, engine::DateTimeKind::Local);
    if (auto text = entry.GetString("when")) {
        if (!engine::DateTime::TryParse(*text, when)) {
            engine::Log::Warning("GameSparksScore: unreadable entry date " + *text);
        }
    }
    date = when;
    leaderboardID = GameSparksLeaderboard::LEADERBOARD_NAME;
    // The league is read from the answer's script data, not from the leaderboard entry.
    auto script = answer.ScriptData();
    league = script.GetInt(KEY_LEAGUE).value_or(0);
    leagueName = script.GetString(KEY_LEAGUE_NAME).value_or("");
}

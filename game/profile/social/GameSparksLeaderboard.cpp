/*
 * Keeps a local copy of the backend's leaderboard rows and passes match results on to the local
 * player's score. Construction starts the first load at once; answers arrive through callbacks,
 * which hold a weak pointer to alive_ and do nothing once the leaderboard is gone.
 */
#include "game/profile/social/GameSparksLeaderboard.h"

#include <stdexcept>

#include "engine/core/Log.h"

using platform::gamesparks::GSData;
using platform::gamesparks::GSResponse;

GameSparksLeaderboard::GameSparksLeaderboard(platform::gamesparks::IGameSparks& backend)
    : backend_(backend), localUserScore_(std::make_shared<GameSparksScore>(backend)) {
    std::weak_ptr<int> alive = alive_;
    // The local score must exist by now, because LoadScores syncs it too. A failed answer also
    // ends loading, as the result is ignored; later loads do not set loading_ again.
    LoadScores([this, alive](bool) {
        if (!alive.expired()) loading_ = false;
    });
}

void GameSparksLeaderboard::SetUserFilter(const std::vector<std::string>&) {
    throw std::logic_error("GameSparksLeaderboard: SetUserFilter is not implemented");
}

void GameSparksLeaderboard::LoadScores(std::function<void(bool)> callback) {
    // The callback reports on the rows alone; the player's own entry is synced by a separate call
    // with no result here.
    SyncSpecifiedAmountOfPlayerScores(LOCALLY_STORED_ENTRY_COUNT, std::move(callback));
    if (auto score = std::dynamic_pointer_cast<GameSparksScore>(localUserScore_)) {
        score->SyncPlayerScore();
    }
}

void GameSparksLeaderboard::SyncSpecifiedAmountOfPlayerScores(int entryCount,
                                                              std::function<void(bool)> callback) {
    std::weak_ptr<int> alive = alive_;
    backend_.Send(
        platform::gamesparks::LeaderboardDataRequest(entryCount, LEADERBOARD_NAME),
        [this, alive, callback = std::move(callback)](const GSResponse& answer) {
            if (alive.expired()) return;
            if (answer.HasErrors()) {
                engine::Log::Error("GameSparksLeaderboards: Failed to fetch players score: " +
                                   answer.Errors().JSON());
                // The rows of the last good load stay in scores_.
                if (callback) callback(false);
                return;
            }
            std::vector<std::shared_ptr<IScore>> records;
            for (const GSData& entry :
                 answer.BaseData().GetGSDataList("data").value_or(std::vector<GSData>())) {
                auto entryRank = entry.GetInt("rank");
                // A row without a rank is left out, while a missing skill number merely counts as
                // 0.
                if (!entryRank) {
                    engine::Log::Warning(
                        "GameSparksLeaderboards: Leaderboard entry has no score ! " +
                        entry.GetString("userName").value_or(""));
                    continue;
                }
                auto record = std::make_shared<IScore>();
                record->leaderboardID = LEADERBOARD_NAME;
                record->value = static_cast<std::int64_t>(
                    entry.GetNumber(GameSparksScore::KEY_SKILL_ATTRIBUTE).value_or(0.0));
                record->userID = entry.GetString("userId").value_or("");
                if (auto when = entry.GetString("when")) {
                    engine::DateTime parsed;
                    if (engine::DateTime::TryParse(*when, parsed)) record->date = parsed;
                }
                // Carries the whole row as JSON, not a number formatted for display.
                record->formattedValue = entry.JSON();
                record->rank = *entryRank;
                records.push_back(std::move(record));
            }
            // The list is replaced in one step and before the callback, so the callback already
            // reads the new rows.
            scores_ = std::move(records);
            if (callback) callback(true);
        });
}

void GameSparksLeaderboard::ReportScore(const std::vector<std::string>& opponentIds,
                                        bool isMatchLost) {
    // The cast gives null when SetLocalUserScore has put in another kind of score; nothing is
    // reported then. For a lost match the opponents are not used.
    auto score = std::dynamic_pointer_cast<GameSparksScore>(localUserScore_);
    if (!score) {
        engine::Log::Error("GameSparksLeaderboard: Error local player score not initialized !");
        return;
    }
    if (isMatchLost)
        score->ReportMatchLost();
    else
        score->ReportMatchWon(opponentIds);
}

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/profile/social/GameSparksScore.h"
#include "game/profile/social/ISocialPlatform.h"
#include "platform/gamesparks/IGameSparks.h"

// The backend's multiplayer leaderboard. Made loading; its first score load ends that. The
// id, scopes, range, maximum and title are kept but change no request.
class GameSparksLeaderboard : public ILeaderboard {
public:
    static constexpr const char* LEADERBOARD_NAME = "MATCHES_WON_LEADERBOARD";
    static constexpr int LOCALLY_STORED_ENTRY_COUNT = 10;

    explicit GameSparksLeaderboard(platform::gamesparks::IGameSparks& backend);

    // Not supported: throws std::logic_error.
    void SetUserFilter(const std::vector<std::string>& userIds) override;
    // The top rows, then the local player's entry.
    void LoadScores(std::function<void(bool)> callback) override;
    bool loading() const override { return loading_; }
    std::shared_ptr<IScore> localUserScore() const override { return localUserScore_; }
    std::uint32_t maxRange() const override { return maxRange_; }
    std::vector<std::shared_ptr<IScore>> scores() const override { return scores_; }

    void SyncSpecifiedAmountOfPlayerScores(int entryCount, std::function<void(bool)> callback);
    // A lost match or a won one against these opponents.
    void ReportScore(const std::vector<std::string>& opponentIds, bool isMatchLost);

    void SetLocalUserScore(std::shared_ptr<IScore> score) { localUserScore_ = std::move(score); }
    void SetMaxRange(std::uint32_t value) { maxRange_ = value; }

private:
    platform::gamesparks::IGameSparks& backend_;
    bool loading_ = true;
    std::shared_ptr<IScore> localUserScore_;
    std::uint32_t maxRange_ = 0;
    std::vector<std::shared_ptr<IScore>> scores_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

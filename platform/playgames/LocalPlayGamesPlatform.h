#pragma once

#include <memory>
#include <string>

#include "platform/common/ServiceContext.h"
#include "platform/playgames/IPlayGamesPlatform.h"

namespace platform::playgames {

// The platform game service on this machine. Sign-in succeeds unless
// "platform.playgames.sign_in_succeeds" is false; the user's id, name and picture address are
// settings. Saved games are files <data>/cloud/<account id>/<name>.sav, one set per account;
// achievements, scores and play days live in <data>/playgames/. Answers come on the main loop
// after "platform.playgames.delay_ms".
// Script operations: "playgames.Authenticate", "playgames.Open", "playgames.Read",
// "playgames.Commit", "playgames.Fetch", "playgames.ReportProgress", "playgames.ReportScore",
// "playgames.LoadScores", "playgames.LoadAchievements", "playgames.PlayerStats"; a failing
// outcome answers its `status` when set, else the operation's plain failure.
class LocalPlayGamesPlatform : public IPlayGamesPlatform {
public:
    explicit LocalPlayGamesPlatform(ServiceContext context);
    ~LocalPlayGamesPlatform() override;

    void InitializeInstance(const PlayGamesClientConfiguration& config) override;
    void Activate() override;
    void Authenticate(bool silent, std::function<void(bool)> callback) override;
    void SignOut() override;
    LocalUser localUser() const override;
    bool IsAuthenticated() const override;
    std::string GetUserImageUrl() const override;
    ISavedGameClient& SavedGame() override;
    void ReportProgress(const std::string& achievementId, double progress,
                        std::function<void(bool)> callback) override;
    void LoadAchievements(std::function<void(const std::vector<Achievement>&)> cb) override;
    void ShowAchievementsUI() override;
    void ReportScore(std::int64_t score, const std::string& leaderboardId,
                     std::function<void(bool)> callback) override;
    void LoadScores(const std::string& leaderboardId, LeaderboardStart start, int rowCount,
                    LeaderboardCollection collection, LeaderboardTimeSpan timeSpan,
                    std::function<void(const LeaderboardScoreData&)> callback) override;
    void ShowLeaderboardUI() override;
    // This machine has no screens of the service: the game shows what the service holds.
    bool DrawsOwnScreens() const override { return false; }
    void GetPlayerStats(std::function<void(ResponseStatus, const PlayerStats&)> cb) override;

    // Signs out and makes `id` the account of the next sign-in (the account picker of the
    // phone). Saved games opened by the previous account can no longer be read or written.
    void SwitchAccount(const std::string& id, const std::string& userName);

    // Whether a saved-game name is safe to keep as a file name.
    static bool IsValidSlotName(const std::string& name);

private:
    class SavedGames;
    std::chrono::milliseconds Delay() const;

    ServiceContext context_;
    PlayGamesClientConfiguration config_;
    LocalUser user_;
    PlayerStats stats_;
    std::unique_ptr<SavedGames> savedGames_;
};

}  // namespace platform::playgames

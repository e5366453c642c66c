/*
 * Declares the ISocialPlatform implementation that answers from one leaderboard, one achievements
 * object and the user last given to AuthUser. The constructor creates both helpers and they are
 * never replaced, so the accessors can hand them out without a null check. The transport is held
 * by reference and has to outlive the platform.
 */
#pragma once

#include <memory>

#include "game/net/GameSparksNetworkTransport.h"
#include "game/profile/social/GameSparksLeaderboard.h"
#include "game/profile/social/GamesSparksAchievements.h"
#include "game/profile/social/ISocialPlatform.h"

// The social platform over the game backend: its achievements, its match leaderboard, and the
// signed-in backend player with their friends. A reported score is a match result: below 0 a
// lost match, otherwise a won one against the transport's connected opponents.
class GameSparksSocialPlatform : public ISocialPlatform {
public:
    explicit GameSparksSocialPlatform(GameSparksNetworkTransport& transport);

    // localUser = user, then the user's own sign-in.
    void AuthUser(const std::shared_ptr<ILocalUser>& user, std::function<void(bool)> callback);

    // Null until the first AuthUser. A returned user may not be signed in yet, so its own
    // authenticated() is what tells.
    std::shared_ptr<ILocalUser> localUser() override { return localUser_; }
    // Never calls back, so a caller must not wait for the result.
    void LoadUsers(
        const std::vector<std::string>& userIds,
        std::function<void(const std::vector<std::shared_ptr<IUserProfile>>&)> callback) override;
    // The id is used as the key of a backend event and the progress is dropped, so reporting 10 or
    // 100 sends the same request.
    void ReportProgress(const std::string& achievementID, double progress,
                        std::function<void(bool)> callback) override;
    void LoadAchievementDescriptions(
        std::function<void(const std::vector<IAchievementDescription>&)> callback) override;
    void LoadAchievements(std::function<void(const std::vector<IAchievement>&)> callback) override;
    // Returns null, so the result has to be checked before use.
    std::shared_ptr<IAchievement> CreateAchievement() override;
    void ReportScore(std::int64_t score, const std::string& board,
                     std::function<void(bool)> callback) override;
    void LoadScores(
        const std::string& leaderboardID,
        std::function<void(const std::vector<std::shared_ptr<IScore>>&)> callback) override;
    // Hands out the shared leaderboard, not a new one: a filter or range set through one pointer
    // is seen by all its holders.
    std::shared_ptr<ILeaderboard> CreateLeaderboard() override { return _gameSparksLeaderboard; }
    void ShowAchievementsUI() override;
    void ShowLeaderboardUI() override;
    void Authenticate(const std::shared_ptr<ILocalUser>& user,
                      std::function<void(bool)> callback) override;
    void Authenticate(const std::shared_ptr<ILocalUser>& user,
                      std::function<void(bool, const std::string&)> callback) override;
    void LoadFriends(const std::shared_ptr<ILocalUser>& user,
                     std::function<void(bool)> callback) override;
    void LoadScores(const std::shared_ptr<ILeaderboard>& board,
                    std::function<void(bool)> callback) override;
    // The argument is not looked at; even a null board gets the state of the one leaderboard.
    bool GetLoading(const std::shared_ptr<ILeaderboard>& board) override;

    const std::shared_ptr<GameSparksLeaderboard>& Leaderboard() const {
        return _gameSparksLeaderboard;
    }
    GamesSparksAchievements& Achievements() { return *_gameSparksAchievements; }

private:
    // Shared because callers receive it and may keep it longer than the platform lives; the
    // achievements object below is only lent by reference and dies with the platform.
    std::shared_ptr<GameSparksLeaderboard> _gameSparksLeaderboard;
    std::unique_ptr<GamesSparksAchievements> _gameSparksAchievements;
    GameSparksNetworkTransport& _gameSparksNetworkTransport;
    std::shared_ptr<ILocalUser> localUser_;
};

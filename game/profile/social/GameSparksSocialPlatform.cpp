/*
 * Serves the social platform calls by passing them on: achievements and scores go to two helper
 * objects built over the transport's backend, sign-in and friends to the user object given by the
 * caller. Both Authenticate forms end in AuthUser, which also sets the user that localUser
 * returns. Operations without a backend counterpart here only log a warning.
 */
#include "game/profile/social/GameSparksSocialPlatform.h"

#include "engine/core/Log.h"

GameSparksSocialPlatform::GameSparksSocialPlatform(GameSparksNetworkTransport& transport)
    : _gameSparksNetworkTransport(transport) {
    // The listener pointer is copied at this moment, so the transport's listener has to be set
    // before the platform is built; one set later does not reach the achievements object.
    _gameSparksAchievements =
        std::make_unique<GamesSparksAchievements>(transport.Backend(), transport._listener);
    _gameSparksLeaderboard = std::make_shared<GameSparksLeaderboard>(transport.Backend());
}

void GameSparksSocialPlatform::AuthUser(const std::shared_ptr<ILocalUser>& user,
                                        std::function<void(bool)> callback) {
    // Stored before the outcome is known, so localUser returns this user even when the sign-in
    // fails. A null user clears the stored one, and the callback is then not called.
    localUser_ = user;
    if (user) user->Authenticate(std::move(callback));
}

void GameSparksSocialPlatform::LoadUsers(
    const std::vector<std::string>&,
    std::function<void(const std::vector<std::shared_ptr<IUserProfile>>&)>) {
    engine::Log::Warning("GameSparksSocialPlatform: LoadUsers not implemented !");
}

void GameSparksSocialPlatform::ReportProgress(const std::string& achievementID, double progress,
                                              std::function<void(bool)> callback) {
    _gameSparksAchievements->ReportProgress(achievementID, progress, std::move(callback));
}

void GameSparksSocialPlatform::LoadAchievementDescriptions(
    std::function<void(const std::vector<IAchievementDescription>&)> callback) {
    _gameSparksAchievements->LoadAchievementDescriptions(std::move(callback));
}

void GameSparksSocialPlatform::LoadAchievements(
    std::function<void(const std::vector<IAchievement>&)> callback) {
    _gameSparksAchievements->LoadAchievements(std::move(callback));
}

std::shared_ptr<IAchievement> GameSparksSocialPlatform::CreateAchievement() {
    engine::Log::Warning("GameSparksSocialPlatform: CreateAchievement not implemented !");
    return nullptr;
}

void GameSparksSocialPlatform::ReportScore(std::int64_t score, const std::string&,
                                           std::function<void(bool)>) {
    // Only the sign of the score is passed on: -1 gives true, while 0 and 250 both give false. The
    // opponent ids are read from the transport at the moment of the call, and the caller's
    // callback is not used.
    _gameSparksLeaderboard->ReportScore(_gameSparksNetworkTransport.GetConnectedOpponentGlobalIds(),
                                        score < 0);
}

void GameSparksSocialPlatform::LoadScores(
    const std::string&, std::function<void(const std::vector<std::shared_ptr<IScore>>&)>) {
    _gameSparksLeaderboard->LoadScores(nullptr);
}

void GameSparksSocialPlatform::ShowAchievementsUI() {
    engine::Log::Warning("GameSparksSocialPlatform: ShowAchievementsUI not implemented !");
}

void GameSparksSocialPlatform::ShowLeaderboardUI() {
    engine::Log::Warning("GameSparksSocialPlatform: ShowLeaderboardUI not implemented !");
}

void GameSparksSocialPlatform::Authenticate(const std::shared_ptr<ILocalUser>& user,
                                            std::function<void(bool)> callback) {
    AuthUser(user, std::move(callback));
}

void GameSparksSocialPlatform::Authenticate(
    const std::shared_ptr<ILocalUser>& user,
    std::function<void(bool, const std::string&)> callback) {
    // AuthUser reports only a bool, so the text is empty even when ok is false. The wrapper itself
    // is never empty, which is why the caller's callback is checked inside it: calling an empty
    // std::function throws.
    AuthUser(user, [callback = std::move(callback)](bool ok) {
        if (callback) callback(ok, "");
    });
}

void GameSparksSocialPlatform::LoadFriends(const std::shared_ptr<ILocalUser>& user,
                                           std::function<void(bool)> callback) {
    // With a null user nothing is loaded and the callback is not called.
    if (user) user->LoadFriends(std::move(callback));
}

void GameSparksSocialPlatform::LoadScores(const std::shared_ptr<ILeaderboard>&,
                                          std::function<void(bool)>) {
    _gameSparksLeaderboard->LoadScores(nullptr);
}

bool GameSparksSocialPlatform::GetLoading(const std::shared_ptr<ILeaderboard>&) {
    return _gameSparksLeaderboard->loading();
}

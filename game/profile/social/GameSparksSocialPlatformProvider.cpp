#include "game/profile/social/GameSparksSocialPlatformProvider.h"

std::shared_ptr<GameSparksSocialPlatformProvider> GameSparksSocialPlatformProvider::Create(
    GameSparksNetworkTransport& networkTransport) {
    auto provider = std::make_shared<GameSparksSocialPlatformProvider>(networkTransport);
    SocialPlatformFactory::RegisterProvider(provider);
    return provider;
}

GameSparksSocialPlatformProvider::GameSparksSocialPlatformProvider(
    GameSparksNetworkTransport& networkTransport)
    : _gameSparksSocialPlatform(std::make_unique<GameSparksSocialPlatform>(networkTransport)) {}

std::shared_ptr<ILocalUser> GameSparksSocialPlatformProvider::localUser() {
    return _gameSparksSocialPlatform->localUser();
}

void GameSparksSocialPlatformProvider::LoadUsers(
    const std::vector<std::string>& userIds,
    std::function<void(const std::vector<std::shared_ptr<IUserProfile>>&)> callback) {
    _gameSparksSocialPlatform->LoadUsers(userIds, std::move(callback));
}

void GameSparksSocialPlatformProvider::ReportProgress(const std::string& achievementID,
                                                      double progress,
                                                      std::function<void(bool)> callback) {
    _gameSparksSocialPlatform->ReportProgress(achievementID, progress, std::move(callback));
}

void GameSparksSocialPlatformProvider::LoadAchievementDescriptions(
    std::function<void(const std::vector<IAchievementDescription>&)> callback) {
    _gameSparksSocialPlatform->LoadAchievementDescriptions(std::move(callback));
}

void GameSparksSocialPlatformProvider::LoadAchievements(
    std::function<void(const std::vector<IAchievement>&)> callback) {
    _gameSparksSocialPlatform->LoadAchievements(std::move(callback));
}

std::shared_ptr<IAchievement> GameSparksSocialPlatformProvider::CreateAchievement() {
    return _gameSparksSocialPlatform->CreateAchievement();
}

void GameSparksSocialPlatformProvider::ReportScore(std::int64_t score, const std::string& board,
                                                   std::function<void(bool)> callback) {
    _gameSparksSocialPlatform->ReportScore(score, board, std::move(callback));
}

void GameSparksSocialPlatformProvider::LoadScores(
    const std::string&, std::function<void(const std::vector<std::shared_ptr<IScore>>&)>) {
    _gameSparksSocialPlatform->Leaderboard()->LoadScores(nullptr);
}

std::shared_ptr<ILeaderboard> GameSparksSocialPlatformProvider::CreateLeaderboard() {
    return _gameSparksSocialPlatform->Leaderboard();
}

void GameSparksSocialPlatformProvider::ShowAchievementsUI() {
    _gameSparksSocialPlatform->ShowAchievementsUI();
}

void GameSparksSocialPlatformProvider::ShowLeaderboardUI() {
    _gameSparksSocialPlatform->ShowLeaderboardUI();
}

void GameSparksSocialPlatformProvider::Authenticate(const std::shared_ptr<ILocalUser>& user,
                                                    std::function<void(bool)> callback) {
    _gameSparksSocialPlatform->AuthUser(user, std::move(callback));
}

void GameSparksSocialPlatformProvider::Authenticate(
    const std::shared_ptr<ILocalUser>& user,
    std::function<void(bool, const std::string&)> callback) {
    _gameSparksSocialPlatform->Authenticate(user, std::move(callback));
}

void GameSparksSocialPlatformProvider::LoadFriends(const std::shared_ptr<ILocalUser>& user,
                                                   std::function<void(bool)> callback) {
    _gameSparksSocialPlatform->LoadFriends(user, std::move(callback));
}

void GameSparksSocialPlatformProvider::LoadScores(const std::shared_ptr<ILeaderboard>&,
                                                  std::function<void(bool)>) {
    _gameSparksSocialPlatform->Leaderboard()->LoadScores(nullptr);
}

bool GameSparksSocialPlatformProvider::GetLoading(const std::shared_ptr<ILeaderboard>&) {
    return _gameSparksSocialPlatform->Leaderboard()->loading();
}

/*
 * Creates a provider that owns its own social platform, registers it with the factory, and
 * forwards sign-in and leaderboard calls to that platform. The leaderboard calls ignore the id or
 * board they are given, since there is a single leaderboard behind them.
 */
#include "game/profile/social/GameSparksSocialPlatformProvider.h"

std::shared_ptr<GameSparksSocialPlatformProvider> GameSparksSocialPlatformProvider::Create(
    GameSparksNetworkTransport& networkTransport) {
    auto provider = std::make_shared<GameSparksSocialPlatformProvider>(networkTransport);
    // Comes after construction, so the factory receives a provider whose platform already exists.
    // The constructor alone does not register, so a provider made without Create stays unknown to
    // the factory.
    SocialPlatformFactory::RegisterProvider(provider);
    return provider;
}

GameSparksSocialPlatformProvider::GameSparksSocialPlatformProvider(
    GameSparksNetworkTransport& networkTransport)
    : _gameSparksSocialPlatform(std::make_unique<GameSparksSocialPlatform>(networkTransport)) {}

void GameSparksSocialPlatformProvider::Authenticate(const std::shared_ptr<ILocalUser>& user,
                                                    std::function<void(bool)> callback) {
    // AuthUser also records the user, so Platform().localUser() changes with this call.
    _gameSparksSocialPlatform->AuthUser(user, std::move(callback));
}

void GameSparksSocialPlatformProvider::LoadScores(
    const std::string&, std::function<void(const std::vector<std::shared_ptr<IScore>>&)>) {
    _gameSparksSocialPlatform->Leaderboard()->LoadScores(nullptr);
}

void GameSparksSocialPlatformProvider::LoadScores(const std::shared_ptr<ILeaderboard>&,
                                                  std::function<void(bool)>) {
    _gameSparksSocialPlatform->Leaderboard()->LoadScores(nullptr);
}

std::shared_ptr<ILeaderboard> GameSparksSocialPlatformProvider::CreateLeaderboard() {
    return _gameSparksSocialPlatform->Leaderboard();
}

bool GameSparksSocialPlatformProvider::GetLoading(const std::shared_ptr<ILeaderboard>&) {
    return _gameSparksSocialPlatform->Leaderboard()->loading();
}

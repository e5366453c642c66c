#include "game/profile/social/CustomSocialPlatformProvider.h"

std::shared_ptr<CustomSocialPlatformProvider> CustomSocialPlatformProvider::Create(
    std::shared_ptr<ISocialPlatformProvider> providerDefault,
    std::shared_ptr<ISocialPlatformProvider> providerLeaderboards,
    std::shared_ptr<ISocialPlatformProvider> providerAchievements) {
    auto provider = std::make_shared<CustomSocialPlatformProvider>(std::move(providerDefault),
                                                                   std::move(providerLeaderboards),
                                                                   std::move(providerAchievements));
    SocialPlatformFactory::RegisterProvider(provider);
    return provider;
}

CustomSocialPlatformProvider::CustomSocialPlatformProvider(
    std::shared_ptr<ISocialPlatformProvider> providerDefault,
    std::shared_ptr<ISocialPlatformProvider> providerLeaderboards,
    std::shared_ptr<ISocialPlatformProvider> providerAchievements)
    : providerDefault(std::move(providerDefault)),
      providerLeaderboards(std::move(providerLeaderboards)),
      providerAchievements(std::move(providerAchievements)) {}

std::shared_ptr<ILocalUser> CustomSocialPlatformProvider::localUser() {
    return providerDefault->localUser();
}

void CustomSocialPlatformProvider::LoadUsers(
    const std::vector<std::string>& userIds,
    std::function<void(const std::vector<std::shared_ptr<IUserProfile>>&)> callback) {
    providerDefault->LoadUsers(userIds, std::move(callback));
}

void CustomSocialPlatformProvider::ReportProgress(const std::string& achievementID, double progress,
                                                  std::function<void(bool)> callback) {
    providerAchievements->ReportProgress(achievementID, progress, std::move(callback));
}

void CustomSocialPlatformProvider::LoadAchievementDescriptions(
    std::function<void(const std::vector<IAchievementDescription>&)> callback) {
    providerAchievements->LoadAchievementDescriptions(std::move(callback));
}

void CustomSocialPlatformProvider::LoadAchievements(
    std::function<void(const std::vector<IAchievement>&)> callback) {
    providerAchievements->LoadAchievements(std::move(callback));
}

std::shared_ptr<IAchievement> CustomSocialPlatformProvider::CreateAchievement() {
    return providerAchievements->CreateAchievement();
}

void CustomSocialPlatformProvider::ReportScore(std::int64_t score, const std::string& board,
                                               std::function<void(bool)> callback) {
    providerLeaderboards->ReportScore(score, board, std::move(callback));
}

void CustomSocialPlatformProvider::LoadScores(
    const std::string& leaderboardID,
    std::function<void(const std::vector<std::shared_ptr<IScore>>&)> callback) {
    providerLeaderboards->LoadScores(leaderboardID, std::move(callback));
}

std::shared_ptr<ILeaderboard> CustomSocialPlatformProvider::CreateLeaderboard() {
    return providerLeaderboards->CreateLeaderboard();
}

void CustomSocialPlatformProvider::ShowAchievementsUI() {
    providerAchievements->ShowAchievementsUI();
}

void CustomSocialPlatformProvider::ShowLeaderboardUI() {
    providerLeaderboards->ShowLeaderboardUI();
}

void CustomSocialPlatformProvider::Authenticate(const std::shared_ptr<ILocalUser>& user,
                                                std::function<void(bool)> callback) {
    providerDefault->Authenticate(user, std::move(callback));
}

void CustomSocialPlatformProvider::Authenticate(
    const std::shared_ptr<ILocalUser>& user,
    std::function<void(bool, const std::string&)> callback) {
    providerDefault->Authenticate(user, std::move(callback));
}

void CustomSocialPlatformProvider::LoadFriends(const std::shared_ptr<ILocalUser>& user,
                                               std::function<void(bool)> callback) {
    providerDefault->LoadFriends(user, std::move(callback));
}

void CustomSocialPlatformProvider::LoadScores(const std::shared_ptr<ILeaderboard>& board,
                                              std::function<void(bool)> callback) {
    providerLeaderboards->LoadScores(board, std::move(callback));
}

bool CustomSocialPlatformProvider::GetLoading(const std::shared_ptr<ILeaderboard>& board) {
    return providerLeaderboards->GetLoading(board);
}

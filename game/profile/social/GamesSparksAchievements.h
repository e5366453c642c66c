#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/net/ITransportListener.h"
#include "game/profile/social/ISocialPlatform.h"
#include "platform/gamesparks/IGameSparks.h"

// The player's achievements on the backend and the backend's notice of an earned one, passed on
// to the transport's listener.
class GamesSparksAchievements {
public:
    static constexpr float ACHIEVEMENT_COMPLETED = 100.0f;

    // Listens for earned-achievement pushes, then loads the player's achievements.
    GamesSparksAchievements(platform::gamesparks::IGameSparks& backend,
                            ITransportListener* listener);
    ~GamesSparksAchievements();
    GamesSparksAchievements(const GamesSparksAchievements&) = delete;
    GamesSparksAchievements& operator=(const GamesSparksAchievements&) = delete;

    // Logs the event `eventId` (the progress is not sent); answers whether the backend took it.
    void ReportProgress(const std::string& eventId, double progress,
                        std::function<void(bool)> callback);
    // The achievements the player holds, each complete; a failed request keeps the last list and
    // does not call back.
    void LoadAchievements(std::function<void(const std::vector<IAchievement>&)> callback);
    // Every achievement of the game in the backend's order; `hidden` carries the earned flag.
    void LoadAchievementDescriptions(
        std::function<void(const std::vector<IAchievementDescription>&)> callback);
    void OnAchievementUnlocked(const platform::gamesparks::GSData& message);

    const std::vector<IAchievement>& PlayerGainedAchievements() const {
        return _playerGainedAchievements;
    }

private:
    platform::gamesparks::IGameSparks& backend_;
    ITransportListener* _listener;
    std::vector<IAchievement> _playerGainedAchievements;
    int pushListener_ = 0;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

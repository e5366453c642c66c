/*
 * Asks the games service for the player's statistics when the component wakes and logs the days
 * since the last play, doing nothing when there is no service.
 */
#include "game/profile/social/PlayerStatsData.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "platform/services/PlatformServices.h"

namespace Quorvale::SocialPlatforms {

void PlayerStatsData::Awake() {
    auto games = platform::PlatformServices::Shared().playGames;
    if (!games) return;
    games->GetPlayerStats([](platform::playgames::ResponseStatus status,
                             const platform::playgames::PlayerStats& stats) {
        using Status = platform::playgames::ResponseStatus;
        if (status != Status::Success && status != Status::SuccessWithStale) return;
        // The service may succeed without knowing this value, so it is checked before being read.
        if (!stats.HasDaysSinceLastPlayed()) return;
        engine::Log::Info("It has been " +
                          std::to_string(static_cast<int>(stats.daysSinceLastPlayed)) + " days");
    });
}

}  // namespace Quorvale::SocialPlatforms

/*
 * Chooses the social platform the game uses: one set explicitly wins, otherwise one is built over
 * the device's games service, and null is the answer when there is neither.
 */
#include "engine/core/StaticState.h"
#include "game/profile/IDevice.h"
#include "game/profile/social/ISocialPlatform.h"
#include "game/profile/social/PlayGamesSocialPlatform.h"

namespace {
std::shared_ptr<ISocialPlatform>& ActivePlatform() {
    static std::shared_ptr<ISocialPlatform> platform;
    SALTREIGN_RESET_LOCAL_IN(Services, platform, platform = nullptr);
    return platform;
}

// The games service as a social platform, made again when the device's service changes; it
// keeps the service it talks to alive.
struct OverGames {
    // Declared before the platform so that it is destroyed after it; the platform keeps only a
    // reference to the service.
    std::shared_ptr<platform::playgames::IPlayGamesPlatform> games;
    std::shared_ptr<ISocialPlatform> platform;
};
}  // namespace

std::shared_ptr<ISocialPlatform> Social::Active() {
    return ActivePlatform();
}

void Social::SetActive(std::shared_ptr<ISocialPlatform> platform) {
    ActivePlatform() = std::move(platform);
}

std::shared_ptr<ISocialPlatform> Social::Platform() {
    if (auto chosen = ActivePlatform()) return chosen;
    static OverGames over;
    SALTREIGN_RESET_LOCAL_IN(Services, over, over = OverGames{});
    auto games = providers::Provider<IDevice>::Get().PlayGames();
    if (!games) return nullptr;
    // Rebuilt only for a different service object, so repeated calls share one platform and its
    // local user.
    if (over.games != games) {
        over.platform = std::make_shared<PlayGamesSocialPlatform>(*games);
        over.games = std::move(games);
    }
    return over.platform;
}

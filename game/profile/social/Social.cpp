#include "game/profile/social/ISocialPlatform.h"

namespace {
std::shared_ptr<ISocialPlatform>& ActivePlatform() {
    static std::shared_ptr<ISocialPlatform> platform;
    return platform;
}
}  // namespace

std::shared_ptr<ISocialPlatform> Social::Active() {
    return ActivePlatform();
}

void Social::SetActive(std::shared_ptr<ISocialPlatform> platform) {
    ActivePlatform() = std::move(platform);
}

#pragma once

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "game/profile/social/GlobalID.h"

namespace Quorvale::SocialPlatforms {

class PlatformIdHelper {
public:
    // The engine's numbering of run-time platforms (8 iOS, 11 Android).
    static int PlatformCode(engine::RuntimePlatform platform);
    static int CurrentPlatformCode() { return PlatformCode(engine::Application::platform()); }

    // `id` when an entry lists it for the current platform; otherwise the warning
    // "Unable to find id for <id>" and empty text.
    static std::string GetID(const std::vector<PlatformId>& ids, const std::string& id);
};

}  // namespace Quorvale::SocialPlatforms

#pragma once

#include <string>
#include <vector>

#include "engine/serial/Fields.h"

namespace Quorvale::SocialPlatforms {

// An achievement's or leaderboard's id on one platform. `platform` is the engine's run-time
// platform code (8 iOS, 11 Android).
struct PlatformId {
    std::string id;
    int platform = 0;

    SALTREIGN_RECORD("Quorvale.SocialPlatforms.PlatformId", id, platform)
};

// One game-wide id with its id on each platform.
struct GlobalID {
    std::string GlobalId;
    std::vector<PlatformId> SocialPlatform;

    GlobalID() = default;
    explicit GlobalID(std::string globalId) : GlobalId(std::move(globalId)) {}

    SALTREIGN_RECORD("Quorvale.SocialPlatforms.GlobalID", GlobalId, SocialPlatform)
};

}  // namespace Quorvale::SocialPlatforms

/*
 * Maps the engine's platform enum to fixed numeric codes and checks an id against a list of
 * per-platform entries for the platform the game runs on.
 */
#include "game/profile/social/PlatformIdHelper.h"

#include "engine/core/Log.h"

namespace Quorvale::SocialPlatforms {

int PlatformIdHelper::PlatformCode(engine::RuntimePlatform platform) {
    switch (platform) {
        case engine::RuntimePlatform::OSXEditor:
            return 0;
        case engine::RuntimePlatform::OSXPlayer:
            return 1;
        case engine::RuntimePlatform::WindowsPlayer:
            return 2;
        case engine::RuntimePlatform::WindowsEditor:
            return 7;
        case engine::RuntimePlatform::IPhonePlayer:
            return 8;
        case engine::RuntimePlatform::Android:
            return 11;
        case engine::RuntimePlatform::LinuxPlayer:
            return 13;
        case engine::RuntimePlatform::LinuxEditor:
            return 16;
    }
    // Reached only by a value outside the cases. With no default label, compilers can warn when a
    // new enumerator is not handled.
    return -1;
}

std::string PlatformIdHelper::GetID(const std::vector<PlatformId>& ids, const std::string& id) {
    const int current = CurrentPlatformCode();
    for (const auto& entry : ids) {
        // Both parts must match: with current code 11, an entry with this id and platform 8 is
        // skipped, one with 11 is returned. The result is therefore the given id or an empty
        // string.
        if (entry.id == id && entry.platform == current) return entry.id;
    }
    engine::Log::Warning("Unable to find id for " + id);
    return {};
}

}  // namespace Quorvale::SocialPlatforms

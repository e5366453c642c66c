#include "game/profile/social/SocialInfo.h"

namespace Quorvale::SocialPlatforms {

std::string SocialInfo::GetID(const std::string& globalID, int platform) const {
    for (const auto& entry : GlobalIds) {
        if (entry.GlobalId != globalID) continue;
        for (const auto& id : entry.SocialPlatform) {
            if (id.platform == platform) return id.id;
        }
        return {};
    }
    return {};
}

std::string SocialInfo::GetGlobalID(const std::string& id, int platform) const {
    for (const auto& entry : GlobalIds) {
        if (entry.GlobalId.empty() && entry.SocialPlatform.empty()) continue;
        for (const auto& p : entry.SocialPlatform) {
            if (p.platform == platform && p.id == id) return entry.GlobalId;
        }
    }
    return {};
}

}  // namespace Quorvale::SocialPlatforms

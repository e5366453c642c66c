/*
 * Looks up store links and translates ids between the game's own names and those of a platform, by
 * linear search where the first match wins.
 */
#include "game/profile/social/SocialInfo.h"

namespace Quorvale::SocialPlatforms {

namespace {

const SocialLinkID* FirstFor(const std::vector<SocialLinkID>& links, int platform) {
    for (const SocialLinkID& link : links) {
        // Points into the record's own list, so it is valid only while that list is unchanged.
        if (link.Platform == platform) return &link;
    }
    return nullptr;
}

}  // namespace

const SocialLinkID* SocialInfo::GetRateMe(int platform) const {
    return FirstFor(RateMe, platform);
}

const SocialLinkID* SocialInfo::GetMoreGames(int platform) const {
    return FirstFor(MoreGames, platform);
}

std::string SocialInfo::GetID(const std::string& globalID, int platform) const {
    for (const GlobalID& entry : GlobalIds) {
        if (entry.GlobalId != globalID) continue;
        for (const PlatformId& id : entry.SocialPlatform) {
            if (id.platform == platform) return id.id;
        }
        // The first entry with this name decides; later duplicates are not tried.
        return {};
    }
    return {};
}

std::string SocialInfo::GetGlobalID(const std::string& id, int platform) const {
    // Searches every entry, since the platform id may sit in any of them.
    for (const GlobalID& entry : GlobalIds) {
        if (entry.GlobalId.empty() && entry.SocialPlatform.empty()) continue;
        for (const PlatformId& p : entry.SocialPlatform) {
            if (p.platform == platform && p.id == id) return entry.GlobalId;
        }
    }
    return {};
}

}  // namespace Quorvale::SocialPlatforms

#pragma once

#include <string>
#include <vector>

#include "engine/core/ContentRecord.h"
#include "engine/serial/Fields.h"
#include "game/profile/social/GlobalID.h"

namespace Quorvale::SocialPlatforms {

// Store ids of the game and its publisher on one platform.
struct SocialLinkID {
    std::string GameID;
    std::string PublisherID;
    int Platform = 0;

    SALTREIGN_RECORD("Quorvale.SocialPlatforms.SocialLinkID", GameID, PublisherID, Platform)
};

// The content record "Quorvale/Social": the id table and the game's web and store links.
// `XMLIds` and `RemovePrefix` are authoring fields the running game does not read.
class SocialInfo : public engine::ContentRecord {
public:
    std::string XMLIds;
    std::string RemovePrefix = "achievement_, leaderboard_";
    std::vector<GlobalID> GlobalIds;
    std::string WebsiteURL;
    std::string FacebookURL;
    std::string FacebookAppURL;
    std::string TwitterURL;
    std::string InstagramURL;
    std::vector<SocialLinkID> MoreGames;
    std::vector<SocialLinkID> RateMe;

    // The first entry for the platform code; nullptr when there is none.
    const SocialLinkID* GetRateMe(int platform) const;
    const SocialLinkID* GetMoreGames(int platform) const;
    // Empty text when the table has no match.
    std::string GetID(const std::string& globalID, int platform) const;
    std::string GetGlobalID(const std::string& id, int platform) const;

    SALTREIGN_RECORD("Quorvale.SocialPlatforms.SocialInfo", XMLIds, RemovePrefix, GlobalIds,
                     WebsiteURL, FacebookURL, FacebookAppURL, TwitterURL, InstagramURL, MoreGames,
                     RateMe)
};

}  // namespace Quorvale::SocialPlatforms

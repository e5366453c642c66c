#pragma once

#include <string>
#include <vector>

#include "engine/core/ContentRecord.h"
#include "game/profile/social/GlobalID.h"

namespace Quorvale::SocialPlatforms {

// The content record "Quorvale/Social": each game-wide achievement and leaderboard id with its
// id on each platform. `XMLIds` and `RemovePrefix` are for authoring the table only.
class SocialInfo : public engine::ContentRecord {
public:
    std::string XMLIds;
    std::string RemovePrefix = "achievement_, leaderboard_";
    std::vector<GlobalID> GlobalIds;

    // The platform's id of a game-wide id; empty text when the table has none.
    std::string GetID(const std::string& globalID, int platform) const;
    // The game-wide id of a platform id (the first entry that lists it); empty text when none.
    std::string GetGlobalID(const std::string& id, int platform) const;

    SALTREIGN_RECORD("Quorvale.SocialPlatforms.SocialInfo", XMLIds, RemovePrefix, GlobalIds)
};

}  // namespace Quorvale::SocialPlatforms

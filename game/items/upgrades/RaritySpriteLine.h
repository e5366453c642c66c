#pragma once

#include <memory>
#include <vector>

#include "engine/core/JsonRecordFwd.h"
#include "engine/core/RecordFields.h"
#include "game/foundation/content/SpriteAsset.h"

namespace Quorvale::Saltreign::Icons {

// Which picture a line of rarity sprites draws.
enum class SpriteGroup : int {
    Star = 1,
    Cannon = 2,
    Sail = 3,
    Hull = 4,
};

}  // namespace Quorvale::Saltreign::Icons

SALTREIGN_ENUM(Quorvale::Saltreign::Icons::SpriteGroup, "SpriteGroup", {Star, "Star"},
               {Cannon, "Cannon"}, {Sail, "Sail"}, {Hull, "Hull"})

namespace Quorvale::Saltreign::Icons {

// A designer's line of sprites of one group, one per rarity from 1.
class RaritySpriteLine : public engine::ContentRecord {
public:
    SpriteGroup Group = SpriteGroup::Star;
    std::vector<std::shared_ptr<SpriteAsset>> Sprites;

    // The sprite of `rarity` (1 is the first); none for a rarity outside the line.
    std::shared_ptr<SpriteAsset> GetSprite(int rarity) const {
        if (rarity < 1 || rarity > static_cast<int>(Sprites.size())) return nullptr;
        return Sprites[static_cast<std::size_t>(rarity - 1)];
    }

    SALTREIGN_RECORD("RaritySpriteLine", Group, Sprites)
};

}  // namespace Quorvale::Saltreign::Icons

#pragma once

#include <memory>

#include "engine/core/JsonRecord.h"
#include "game/economy/rewards/QuestRewardList.h"
#include "game/foundation/content/TextureAsset.h"

// The base of legendary and boss ship definitions: the end screen's background picture and
// the rewards paid for sinking the ship (the video rewards once the player unlocked them).
// The rest of the definitions comes with the legendary and boss ships.
class LegendaryShipDataBase : public engine::ContentRecord {
public:
    std::shared_ptr<TextureAsset> Background;  // may be none
    QuestRewardList Rewards;
    QuestRewardList VideoAdRewards;

    SALTREIGN_RECORD("LegendaryShipDataBase", Background, Rewards, VideoAdRewards)
};

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/JsonRecord.h"
#include "engine/core/Vector3.h"
#include "game/foundation/content/SpriteAsset.h"

// One reward of a quest, a chest or a legendary ship's list: what a reward row shows (name,
// icon, amount text) and how the reward reaches the player. The kinds derive from it; the
// flying-icon animations come with the reward screens. Rewards are content assets that
// lists refer to by path.
class QuestReward : public engine::ContentRecord {
public:
    std::shared_ptr<SpriteAsset> Icon;  // may be none
    float ImageScale = 1.0f;
    std::string Amount;  // the amount as the row shows it
    std::string Name;    // the row's title

    // Hands the reward to the player, then calls `onDone`. This base kind has nothing to hand
    // over and calls it at once.
    virtual void ClaimReward(engine::Vector3 uiWorldPosition, const std::function<void()>& onDone) {
        (void)uiWorldPosition;
        if (onDone) onDone();
    }

    SALTREIGN_RECORD("QuestReward", Icon, ImageScale, Amount, Name)
};

using QuestRewardList = std::vector<std::shared_ptr<QuestReward>>;

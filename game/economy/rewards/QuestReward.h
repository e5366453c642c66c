#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/JsonRecord.h"
#include "engine/core/Vector3.h"
#include "game/foundation/content/SpriteAsset.h"

// A reward as content: what a reward row shows (icon, its scale, amount and name texts) and
// the claim that hands it to the player. So far the claim pays nothing itself and reports
// done at once; the reward kinds of the economy replace it with their payment and flying
// icons.
class QuestReward : public engine::ContentRecord {
public:
    std::shared_ptr<SpriteAsset> Icon;  // may be none
    float ImageScale = 1.0f;
    std::string Amount;
    std::string Name;

    virtual void ClaimReward(engine::Vector3 uiWorldPosition, std::function<void()> onDone) {
        if (onDone) onDone();
    }

    SALTREIGN_RECORD("QuestReward", Icon, ImageScale, Amount, Name)
};

// A chest of contents of a set level.
class ChestReward : public QuestReward {
public:
    int CustomLevel = 0;

    SALTREIGN_RECORD_DERIVED("ChestReward", QuestReward, CustomLevel)
};

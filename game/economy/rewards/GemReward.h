#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/economy/api/QuestReward.h"

// Gems: the claim adds the amount with its flying icons, then completes 1 s later.
class GemReward : public QuestReward {
public:
    std::string _name = "GemMine/Gems";  // localisation key
    int _amount = 1;                     // gems
    std::shared_ptr<SpriteAsset> _sprite;

    SALTREIGN_RECORD_DERIVED("GemReward", QuestReward, _name, _amount, _sprite)

    std::string_view TypeName() const override { return kSerialName; }
    std::string Key() const override { return "Gem"; }
    float ImageScale() const override { return 0.6f; }
    std::string Name() const override;
    std::shared_ptr<SpriteAsset> Icon() const override { return _sprite; }
    std::string Amount() const override;

    void ClaimReward(engine::Vector3 uiLocation, std::function<void()> onComplete) override;
    // Adds `amount` gems.
    void ClaimReward(engine::Vector3 uiLocation, int amount, const std::string& key,
                     std::function<void()> onComplete) override;
    using QuestReward::ClaimReward;
};

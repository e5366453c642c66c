#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/economy/api/QuestReward.h"

// Gold: a fixed amount, or with UseXpMultiply the amount times the player's shown level
// (level + 1), kept between the minimum and the maximum when the maximum is above 0 (unclamped
// otherwise). The claim adds the gold with its flying coins, then completes 1 s later.
class MoneyReward : public QuestReward {
public:
    std::string _name = "Header/Gold";  // localisation key
    std::shared_ptr<SpriteAsset> _sprite;
    int _amount = 1;  // gold
    bool UseXpMultiply = false;
    int _minAmount = 0;    // gold
    int _maxAmount = 100;  // gold; 0 = no maximum

    SALTREIGN_RECORD_DERIVED("MoneyReward", QuestReward, _name, _sprite, _amount, UseXpMultiply,
                             _minAmount, _maxAmount)

    std::string_view TypeName() const override { return kSerialName; }
    std::string Key() const override { return "Gold"; }
    float ImageScale() const override { return 0.6f; }
    std::string Name() const override;
    std::shared_ptr<SpriteAsset> Icon() const override { return _sprite; }
    std::string Amount() const override;

    int GetAmount() const;

    void ClaimReward(engine::Vector3 uiLocation, std::function<void()> onComplete) override;
    // Pays GetAmount(), whatever `amount` says.
    void ClaimReward(engine::Vector3 uiLocation, int amount, const std::string& key,
                     std::function<void()> onComplete) override;
    using QuestReward::ClaimReward;
};

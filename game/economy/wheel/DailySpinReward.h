#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/economy/api/QuestReward.h"

// Free spins of the daily wheel as a quest, achievement or mission reward: a live daily wheel
// counts them at once; without one they go to its saved counter (2 when none is saved). The
// claim completes 0.5 s later on real time.
class DailySpinReward : public QuestReward {
public:
    std::string _name = "Daily Spins/Free Spin Reward";  // localisation key
    int _amount = 1;                                     // spins
    std::shared_ptr<SpriteAsset> _sprite;

    SALTREIGN_RECORD_DERIVED("DailySpinReward", QuestReward, _name, _amount, _sprite)

    std::string_view TypeName() const override { return kSerialName; }
    std::string Key() const override { return "DailySpin"; }
    std::string Name() const override;
    std::shared_ptr<SpriteAsset> Icon() const override { return _sprite; }
    std::string Amount() const override { return std::to_string(_amount); }

    void ClaimReward(engine::Vector3 uiLocation, std::function<void()> onComplete) override;
    void ClaimReward(engine::Vector3 uiLocation, int amount, const std::string& key,
                     std::function<void()> onComplete) override;
    using QuestReward::ClaimReward;
};

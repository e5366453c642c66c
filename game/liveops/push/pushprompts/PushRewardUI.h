#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/liveops/api/PushRewardData.h"

namespace Quorvale::UI {
class UIButton;
}

namespace Quorvale::PushNotificationRewards {

// The claim page: offers the pending push gifts one after another, the first one first. A
// claim takes the gift out of the list once it has completed and then shows the next one; the
// page closes its menu when nothing it knows is left.
class PushRewardUI : public engine::Behaviour {
public:
    engine::Ref<Quorvale::UI::UIButton> _claimButton;
    engine::Ref<engine::Text> _nameText;
    engine::Ref<engine::Text> _amountText;
    engine::Ref<engine::Image> _icon;
    std::shared_ptr<::PushRewardData> PushRewardData;  // the catalogue it resolves with
    std::string _menuName;
    std::optional<PushReward> _currentReward;

    void UpdateUI();
    void OnRewardClaimed();
    void OnRewardClaimedCompleted();
    static std::string GetKeyValue(const std::string& key);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool claiming_ = false;
};

}  // namespace Quorvale::PushNotificationRewards

// The older single-gift panel: shows the one gift that the save-store values
// "PushNotificationRewardKey" and "PushNotificationRewardValue" describe and claims it. Free
// spins go to the saved spin count whether or not a wheel is there; a chest the treasure room
// does not take stays to be claimed again; gold and gems are never taken away.
class PushRewards : public engine::Behaviour {
public:
    enum class RewardType : int { Gold = 0, Gems = 1, NormalChest = 2, FreeSpins = 3 };
    struct Reward {
        RewardType Type = RewardType::Gold;
        engine::Ref<engine::GameObject> RewardImage;
    };

    std::vector<Reward> Rewards;
    engine::Ref<Quorvale::UI::UIButton> ClaimButton;
    engine::Ref<engine::Text> rewardText;
    std::string rewardKey;
    int rewardValue = 0;
    RewardType rewardType = RewardType::Gold;

    void SetRewardText();
    void OnRewardClaimed();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Cleared();
};

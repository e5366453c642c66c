#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/liveops/api/PushNotificationRewardData.h"
#include "game/liveops/api/PushRewardData.h"

namespace Quorvale::UI {
class UIButton;
}

// The claim window of one push gift inside the notification log: its picture, name and amount
// and a claim button. A claim takes the gift out of the pending list and the log only once it
// has completed.
class PushRewardLogUI : public engine::Behaviour {
public:
    engine::Ref<engine::Image> IconImage;
    engine::Ref<engine::Text> NameText;
    engine::Ref<engine::Text> AmountText;
    engine::Ref<Quorvale::UI::UIButton> ClaimButton;

    const std::string& NotificationKey() const { return notificationKey_; }
    void SetNotificationKey(const std::string& key) { notificationKey_ = key; }

    void SetPushNotificationData(
        const Quorvale::PushNotificationRewards::PushNotificationRewardData& rewardData,
        const std::string& notificationKey);
    void OnButtonClick();
    void SetAmount(const std::string& text);
    void SetName(const std::string& text);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string notificationKey_;
    std::optional<PushReward> _reward;
    Quorvale::PushNotificationRewards::PushNotificationRewardData _rewardData;
    bool claiming_ = false;
};

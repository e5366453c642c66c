#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Sprite.h"
#include "engine/core/Template.h"

namespace Quorvale::UI {
class NotificationBase;
}

namespace Quorvale::PushNotificationRewards {

// Lists every pending push gift as a free-gift entry of the notification log (each under the
// gift's id); activating an entry opens its claim window (`PushRewardLogUI`) in the log.
// Gifts whose key names no kind of the catalogue are dropped first.
class PushRewardChecker : public engine::Behaviour {
public:
    std::shared_ptr<engine::Sprite> RewardIcon;
    engine::Template LogWindowTemplate;  // the claim window's content

    void OnNotificationReward();
    // Developer grants bound to debug controls; they add a gift only in development builds.
    static void DebugGetChest();
    static void DebugGetXP();
    static void DebugGetFreeGold();
    static void DebugGetFreeSpin();
    static void DebugGetPaidSpin();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OpenClaimWindow(const std::string& id);
    std::map<std::string, std::shared_ptr<Quorvale::UI::NotificationBase>> _notification;
};

}  // namespace Quorvale::PushNotificationRewards

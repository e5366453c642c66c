#pragma once

#include <string>

#include "engine/core/RecordFields.h"

namespace Quorvale::PushNotificationRewards {

// A pending push reward: the message's data pair and a GUID made when it was stored.
struct PushNotificationRewardData {
    std::string Key;    // the reward kind, optionally "_" and an argument
    std::string Value;  // the amount, as sent
    std::string UniqueIdentifier;

    SALTREIGN_RECORD("Quorvale.PushNotificationRewards.PushNotificationRewardData", Key, Value,
                     UniqueIdentifier)
};

}  // namespace Quorvale::PushNotificationRewards

#pragma once

#include "engine/core/JsonRecord.h"

// Rewards carried by push messages: the table comes with push notifications.
class PushRewardData : public engine::ContentRecord {
public:
    SALTREIGN_RECORD("PushRewardData")
};

#pragma once

#include <memory>
#include <vector>

#include "game/economy/api/QuestReward.h"

// A list of rewards, as ship definitions and reward screens hold them.
using QuestRewardList = std::vector<std::shared_ptr<QuestReward>>;

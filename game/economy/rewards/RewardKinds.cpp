/*
 * Registers the base reward and the concrete kinds with the engine's resources under their own
 * types, so a new kind needs a line here before content can name it.
 */
#include "game/economy/rewards/RewardKinds.h"

#include "engine/core/Resources.h"
#include "game/economy/rewards/ChestReward.h"
#include "game/economy/rewards/FlagReward.h"
#include "game/economy/rewards/GemReward.h"
#include "game/economy/rewards/IAPReward.h"
#include "game/economy/rewards/MoneyReward.h"
#include "game/economy/rewards/SkinReward.h"
#include "game/economy/wheel/DailySpinReward.h"

void RegisterRewardKinds() {
    engine::Resources::RegisterType<QuestReward>();
    engine::Resources::RegisterType<MoneyReward>();
    engine::Resources::RegisterType<GemReward>();
    engine::Resources::RegisterType<ChestReward>();
    engine::Resources::RegisterType<FlagReward>();
    engine::Resources::RegisterType<SkinReward>();
    engine::Resources::RegisterType<IAPReward>();
    // The wheel's reward record is registered along with the kinds the header lists.
    engine::Resources::RegisterType<DailySpinReward>();
}

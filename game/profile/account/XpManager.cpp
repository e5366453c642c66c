/*
 * Computes the experience curve; the kill reward is derived from the level-up requirement.
 */
#include "game/profile/account/XpManager.h"

#include "engine/core/Mathf.h"

namespace Quorvale::Saltreign::XP {

int XpManager::GetXpRequiredForLevelUp(int level) {
    // Integer division makes the jump: level 9 has 2 steps and needs 2200, level 10 has 3 and
    // needs 3400.
    const int steps = (level + XpJumpInterval() * 2) / XpJumpInterval();
    return engine::Mathf::RoundToInt(StartXP + BaseXP * static_cast<float>(steps) *
                                                   static_cast<float>(level));
}

int XpManager::GetMonsterXP(int level) {
    const int divisor =
        engine::Mathf::RoundToInt(EnemyKillMulitplier * static_cast<float>(level) + 3.0f);
    // Level 10 gives 3400 / 7, truncated to 485.
    return divisor == 0 ? 0 : GetXpRequiredForLevelUp(level) / divisor;
}

}  // namespace Quorvale::Saltreign::XP

#pragma once

#include "engine/core/GameObject.h"
#include "game/ai/bosses/BossBattleManager.h"

namespace Quorvale::Saltreign::Bosses {

// One reusable attack of a boss: the manager activates the pattern's object and calls
// AttackTarget; the pattern attacks `target` with `objectCount` attack objects for
// `attackDuration` seconds, deactivates its own object and calls `callback` exactly once
// (a pattern switched off early never calls back).
class IBossAttackPattern {
public:
    virtual ~IBossAttackPattern() = default;
    virtual void AttackTarget(engine::GameObject* target, int objectCount, float attackDuration,
                              BossBattleManager::AttackDone callback) = 0;
};

}  // namespace Quorvale::Saltreign::Bosses

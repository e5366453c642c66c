#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Vector3.h"
#include "game/ai/bosses/IBossAttackPattern.h"
#include "game/ai/bosses/PoolIndex.h"

namespace Quorvale::Saltreign::Bosses {

// A spreading field of damaging pools. AttackTarget grows one pool at the attack's own position
// and then, every SpeadInterval s, one more at most 50 units from the live pool nearest the
// target (among those within PoolSize x 3 of the last one placed), towards a random point
// around the target, until the target is within 40 of a pool; every DamageInterval s the first
// pool whose radius (x scale) reaches the target deals Damage x the target's full hull.
// DespawnAll stops both and shrinks every pool away; shrunk pools are kept for reuse. It takes
// part in no attack loop: the callback is never called. Everything runs on game time.
class BossSuddenDeathPoolAttack : public engine::Behaviour, public IBossAttackPattern {
public:
    engine::Template PoolTemplate;
    float Damage = 0.0f;          // share of the target's full hull per damage step
    float DamageInterval = 1.0f;  // seconds
    float SpeadInterval = 2.5f;   // seconds; <= 0: a single pool
    float PoolSize = 40.0f;       // radius of a grown pool (its x and y scale)
    float PoolTime = 5.0f;        // seconds to grow, to wait before shrinking, and to shrink
    std::vector<engine::Ref<engine::GameObject>> InactivePools;
    PoolIndex Pools;
    engine::Vector3 LastClosestLocation;
    engine::Ref<engine::GameObject> Target;
    bool DespawnAll = false;

    void AttackTarget(engine::GameObject* target, int objectCount, float attackDuration,
                      BossBattleManager::AttackDone callback) override;

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

private:
    engine::Routine Spread();
    engine::Routine DealDamage();
    engine::GameObject* TakePool();
    engine::Vector3 TargetPosition() const;
};

}  // namespace Quorvale::Saltreign::Bosses

#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "game/ai/bosses/IBossAttackPattern.h"

namespace Quorvale::Saltreign::Bosses {

class KrakenTentacleAttack;

// The chasing approach both chasing attackers share: the tentacle (kept below) hides its cone,
// shows its indicator and moves over 2 s of game time to 20 units beside and 10 to 30 ahead of
// the target as it is now, looking at the target all the way; then, when `mayStrike`, it rises
// and strikes with a chance of `attackChance` percent (drawn from 1 .. 100), looking at the
// target again 0.9 s and 1 s (real time) later.
void ChaseTarget(engine::GameObject* tentacle, engine::Transform* target, int attackChance,
                 bool mayStrike);
// Entry `index` of `objects` (activated) or a new tentacle from `tentacleTemplate`, kept below
// and put 50 units behind the target with its health reset.
engine::GameObject* PlaceBehind(std::vector<engine::Ref<engine::GameObject>>& objects, int index,
                                const engine::Template& tentacleTemplate,
                                engine::Transform* target);

// The chasing strike of the boss-wave mission: n tentacles come up behind the target, chase it
// and may strike; d + 3 s after the call every tentacle sinks, 6 s later the pattern hands back.
class BossAttackPatternChasingTentacle : public engine::Behaviour, public IBossAttackPattern {
public:
    engine::Ref<engine::GameObject> Target;
    engine::Template attackingTemplate;
    int attackChance = 50;   // percent
    int attackCooldown = 5;  // seconds
    std::vector<engine::Ref<engine::GameObject>> AttackObjects;

    void AttackTarget(engine::GameObject* target, int objectCount, float attackDuration,
                      BossBattleManager::AttackDone callback) override;
    void PreAttack(int objectCount);
    void Attack();

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

private:
    void AttackFinished(BossBattleManager::AttackDone callback);
};

}  // namespace Quorvale::Saltreign::Bosses

// A scene's own chasing attacker, without a boss manager: after initialSpawnDelay s of game time
// it sends `amount` tentacles after the player and then, every attackCooldown s, sends those
// that are down after the player again (the first cycle never strikes). Dead tentacles leave the
// cycle (and rejoin respawnTime s later with `respawn`). The end of the mission or the player's
// death clears it.
class ChasingTentacleAttack : public engine::Behaviour {
public:
    engine::Template attackingTemplate;
    int amount = 1;
    bool spawnOnStart = true;
    float initialSpawnDelay = 5.0f;  // seconds
    bool respawn = false;
    int respawnTime = 30;    // seconds
    int attackChance = 10;   // percent
    int attackCooldown = 4;  // seconds between cycles
    engine::Ref<engine::Transform> Target;
    std::vector<engine::Ref<engine::GameObject>> AttackObjects;
    bool spawned = false;

    void SpawnTentacleAttack();
    void PreAttack(int objectCount);
    void Attack();
    void ClearTentacle();

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
};

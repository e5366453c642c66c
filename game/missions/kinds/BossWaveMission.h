#pragma once

#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "game/ai/bosses/BossBattleManager.h"
#include "game/foundation/content/ShipType.h"

class Health;
namespace MissionMap {
class EnemyShipData;
}
namespace Quorvale::Saltreign::Bosses {
class BossHealth;
}

// A boss fight with escort waves: each StartWave (called by the boss's authored events and
// animations) places the wave's members evenly on a ring of distanceFromBoss around the boss,
// facing away from it; the wave is over when that many have died (EventManager::WaveKilled).
// A StartWave past the last wave wins the mission; the player's death loses it. The boss's
// section ends and its death advance the phase (EventManager::BossThresholdReached), and the
// attack loop sends chasing tentacles at the player from 10 s after the start. An invulnerable
// ally may sail with the player. The mission's encounter record ignores the kill count.
class BossWaveMission : public Quorvale::Saltreign::Bosses::BossBattleManager {
public:
    engine::Ref<Quorvale::Saltreign::Bosses::BossHealth> boss;
    engine::Ref<engine::Animator> bossAnimator;  // may be absent
    engine::Template enemyTemplate;
    float distanceFromBoss = 150.0f;  // ring radius, world units
    std::vector<int> waveAmounts;     // members per wave
    bool useAlly = false;
    ::ShipType AllyShip = ::ShipType::El_Gigante;
    engine::Template allyTemplate;
    int wavenumber = 0;
    std::vector<engine::Ref<Health>> currentEnemies;
    int killedamount = 0;
    std::shared_ptr<MissionMap::EnemyShipData> enemyShipData;
    std::vector<engine::Template> attacksPatterns;
    std::vector<engine::Ref<engine::GameObject>> AttackPatternPool;

    void Attack() override;
    virtual void StartWave();
    virtual void SpawnEnemies() {}
    virtual void OnThresholdReached();
    virtual void WaveKilled() {}
    void MissionComplete();
    void OnEnemykilled();
    void EventManager_OnPlayerKilled();
    engine::Transform* SpawnEnemy(const engine::Template& shipTemplate,
                                  const engine::Vector3& position);
    engine::Transform* SpawnAlly(const engine::Template& shipTemplate,
                                 const engine::Vector3& position,
                                 const engine::Quaternion& rotation,
                                 const MissionMap::EnemyShipData& allyData);
    void ClearWave();

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
};

// A boss-wave mission whose members are attack objects (tentacles): its animators' "Hide" flag
// follows the waves, and members rise at once in the first wave, 10 s of real time after the
// call in later ones.
class NestWaveMission : public BossWaveMission {
public:
    std::vector<engine::Ref<engine::Animator>> animators;

    void StartWave() override;
    void SpawnEnemies() override;
    void WaveKilled() override;

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
};

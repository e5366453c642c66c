#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/ai/ships/Enemy.h"

// A ship that sails with the player's: the player's ship spawns its hull and hands it its
// stored health (SetHealth); it fights with the player's own combat stats, and its hull
// fraction is written into its health record on every hit and as -1 when it sinks, so that
// the next battle shows it with that health or not at all.
//
// It stops its repeating fire once every enemy it saw register has been killed. Only enemies
// that registered count, so a kill of anything else (a prop, a ship that never registered)
// never silences it early.
class CompanionShip : public Enemy {
public:
    int enemyCount = 0;  // registered enemies not yet killed
    std::vector<engine::Ref<engine::Transform>> registeredEnemies;

    std::shared_ptr<StatsModifierData> SetEntityStats() override;
    void OnTakenDamage(DamageInfo damageInfo) override;
    void OnDeath() override;
    void SetShipLayer(engine::GameObject* instance) override;
    void SetHealth(std::shared_ptr<HealthModifierSaveData> healthData) override;

    void EventManager_OnEnemyKilled(engine::Transform* enemy);
    void EventManager_OnRegisterEnemy(engine::Transform* enemy);

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
};

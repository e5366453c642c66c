#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/ships/damage/EnemyStatusFollow.h"

// Makes one floating status bar per enemy, ally, companion or boss as they register, drops
// the entry when the ship is unregistered or killed (the bar destroys itself), and once a
// second orders the bars by squared distance to the player's ship, farthest first, so the
// nearest ship's bar is drawn last, on top.
class StatusUISpawner : public engine::Behaviour {
public:
    struct SpawnedEnemy {
        engine::Ref<engine::Transform> Transform;
        engine::Ref<EnemyStatusFollow> Status;
        float Distance = 0.0f;  // squared, to the player
    };

    engine::Template enemyStatusUI, allyStatusUI, bossStatusUI;
    engine::Ref<engine::RectTransform> spawnParent;
    std::vector<SpawnedEnemy> spawnedEnemies;
    engine::Ref<engine::GameObject> player;
    bool playerInit = false;
    float updateRate = 1.0f;  // seconds between the drawing-order passes

    void EventManager_OnRegisterEnemy(engine::Transform* ship);
    void EventManager_OnRegisterAlly(engine::Transform* ship);
    void EventManager_OnRegisterPlayer(engine::Transform* ship);
    void EventManager_OnRegisterBoss(engine::Transform* ship, const std::string& name);
    void EventManager_OnShipGone(engine::Transform* ship);
    // One drawing-order pass (run every updateRate seconds while enabled).
    void UpdateOrder();

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override {
        spawnParent = map.Remap(spawnParent);
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool Holds(const engine::Transform* ship) const;
    EnemyStatusFollow* Spawn(const engine::Template& bar, engine::Transform* ship);
    engine::Routine UpdateRoutine();
};

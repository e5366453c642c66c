#pragma once

#include <memory>
#include <vector>

#include "engine/core/AuthoredEvent.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/ai/ships/Enemy.h"
#include "game/ai/ships/StoryEnemyState.h"

namespace engine::bt {
class ExternalBehavior;
}
class AllyFireable;

// An allied ship of story and settlement battles (and the encounter's ally). It waits, sails
// to its points, turns to attack, and picks its own targets among the enemies that register
// with the battle; its weapon groups (AllyFireable) aim at that target, which the trees read
// as the global "AllyTarget". It registers as an ally, never as an enemy, and keeps its
// agent's authored speed.
//
// Script: Wait switches the tree off and hides the order panel; MoveToPoint runs the
// move-to-point tree with the cones hidden; BecomeHostile runs the attack tree with the cones
// shown; both show the order panel. A hit turns it hostile; the hit that sinks it raises
// OnKilled and EventManager::AllyKilled.
//
// Health: in a settlement convoy quest it starts at PlayerData::ConvoyHealthModifier of its
// start health, reacts to hits but not to its own death (no sail dissolve, no standing
// change), and stores its hull fraction on EventManager::SaveAllyHealth (PlayerData and the
// save store's "SettlementConvoyHealth"). Everywhere else its health is set up as any ship's.
class StoryAlly : public Enemy {
public:
    engine::Ref<engine::GameObject> FiringCones;  // cone holder; hidden when moving
    std::vector<engine::Ref<engine::GameObject>> DestinationsHolder;  // the tree's "WayPoint"
    int curDestination = 0;                                           // MoveToPoint calls so far
    std::shared_ptr<engine::bt::ExternalBehavior> AttackBehaviour;
    std::shared_ptr<engine::bt::ExternalBehavior> MoveToPointBehaviour;
    bool WaitOnStart = false;
    StoryEnemyState state = StoryEnemyState::None;
    engine::AuthoredEvent<> OnKilled;
    std::vector<engine::Ref<engine::Transform>> enemyTransforms;  // in registration order
    engine::Ref<engine::Transform> currentTarget;
    std::vector<engine::Ref<AllyFireable>> allyFireables;

    void Wait();
    void MoveToPoint();
    void BecomeHostile();

    void InitHealth(float amount, float crew) override;
    void OnTakenDamage(DamageInfo damageInfo) override;
    Fireable* AddFireableComponent() override;
    void SetShipLayer(engine::GameObject* instance) override;
    void OnPlayerEnteredCone(int dir) override;
    void OnPlayerExitedCone() override;

    void EventManager_OnEnemyKilled(engine::Transform* enemy);
    void EventManager_OnRegisterEnemy(engine::Transform* enemy);
    void EventManager_OnSaveAllyHealth();
    // Publishes the current target as "AllyTarget" and aims every weapon group at it.
    void CurrentTargetChanged();

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};

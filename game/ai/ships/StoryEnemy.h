#pragma once

#include <memory>
#include <vector>

#include "engine/core/AuthoredEvent.h"
#include "engine/core/Ref.h"
#include "game/ai/ships/Enemy.h"
#include "game/ai/ships/StoryEnemyState.h"

namespace engine::bt {
class ExternalBehavior;
}

// An enemy of story battles: it spawns its hull and aims at the player like any AI ship, but
// joins the battle (EventManager::RegisterEnemy, and so the kill count) only when it turns
// hostile, by script or when a hit reaches it. Wait switches its tree off; MoveToPoint runs
// the move-to-point tree towards its next destination ("WayPoint") with the cones hidden;
// BecomeHostile runs the attack tree with the cones shown. Without an attack tree it never
// turns hostile. A non-combatant takes hits on its health but never reacts to them; rams do
// nothing to a story enemy.
class StoryEnemy : public Enemy {
public:
    engine::Ref<engine::GameObject> FiringCones;
    std::vector<engine::Ref<engine::GameObject>> Destinations;
    bool NonCombatant = false;
    int curDestination = 0;  // index of the next destination
    std::shared_ptr<engine::bt::ExternalBehavior> AttackBehaviour;
    std::shared_ptr<engine::bt::ExternalBehavior> MoveToPointBehaviour;
    bool WaitOnStart = false;
    StoryEnemyState state = StoryEnemyState::None;
    engine::AuthoredEvent<> OnKilled;

    void Wait();
    void MoveToPoint();
    void BecomeHostile();
    void ManuallyRegisterEnemy();
    bool IsAfloat();

    bool registerOnStart() const override { return false; }
    void OnTakenDamage(DamageInfo damageInfo) override;
    void OnRamCollisionEvent(const engine::Collision& col, engine::Vector3 point) override {}

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void Start() override;
};

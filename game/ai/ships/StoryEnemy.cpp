/*
 * Drives a scripted enemy ship through waiting, sailing to points and attacking, on orders sent as
 * messages or when a hit reaches it. Each switch acts on the ship's one behaviour tree, swapping
 * its external behaviour or turning it off, and `state` keeps a repeated order from redoing the
 * switch.
 */
#include "game/ai/ships/StoryEnemy.h"

#include "engine/bt/BehaviorTree.h"
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "game/foundation/events/EventManager.h"
#include "game/ships/damage/Health.h"

void StoryEnemy::Awake() {
    // Scene content binds the script to the ship by operation name.
    engine::Messages::Register<StoryEnemy>("Wait", &StoryEnemy::Wait);
    engine::Messages::Register<StoryEnemy>("MoveToPoint", &StoryEnemy::MoveToPoint);
    engine::Messages::Register<StoryEnemy>("BecomeHostile", &StoryEnemy::BecomeHostile);
    engine::Messages::Register<StoryEnemy>("ManuallyRegisterEnemy",
                                           &StoryEnemy::ManuallyRegisterEnemy);
    Enemy::Awake();
}

void StoryEnemy::Start() {
    Enemy::Start();
    if (WaitOnStart) Wait();
}

void StoryEnemy::Wait() {
    if (state == StoryEnemyState::Waiting) return;
    if (engine::bt::BehaviorTree* tree = behaviorTree()) tree->SetEnabled(false);
    state = StoryEnemyState::Waiting;
}

// The tree is swapped only when the ship is not yet moving; further calls just publish the next
// point. With two destinations the first call publishes index 0 and the second index 1; a third
// finds `curDestination` at 2 and leaves "WayPoint" as it was.
void StoryEnemy::MoveToPoint() {
    if (state != StoryEnemyState::Moving) {
        if (engine::bt::BehaviorTree* tree = behaviorTree()) {
            tree->SetExternalBehavior(MoveToPointBehaviour);
            tree->SetEnabled(true);
        }
        if (FiringCones) FiringCones->SetActive(false);
    }
    if (curDestination < 0 || curDestination >= static_cast<int>(Destinations.size())) return;
    if (engine::bt::BehaviorTree* tree = behaviorTree()) {
        tree->SetVariableValue("WayPoint", Destinations[static_cast<std::size_t>(curDestination)]);
    }
    state = StoryEnemyState::Moving;
    ++curDestination;
}

void StoryEnemy::BecomeHostile() {
    // Later hits on a hostile ship end here, so it is not registered again with each hit.
    if (state == StoryEnemyState::Hostile || !AttackBehaviour) return;
    EventManager::RegisterEnemy(transform());
    if (engine::bt::BehaviorTree* tree = behaviorTree()) {
        tree->SetExternalBehavior(AttackBehaviour);
        // A ship held back by Wait has its tree switched off: the attack runs only with it on.
        tree->SetEnabled(true);
    }
    if (FiringCones) FiringCones->SetActive(true);
    state = StoryEnemyState::Hostile;
}

void StoryEnemy::ManuallyRegisterEnemy() {
    EventManager::RegisterEnemy(transform());
}

// A ship without a Health counts as not afloat.
bool StoryEnemy::IsAfloat() {
    Health* h = health();
    return h && h->IsAlive();
}

// The base takes the hit first and death is reported last, so a ship sunk by its first hit has
// been through BecomeHostile before OnKilled fires.
void StoryEnemy::OnTakenDamage(DamageInfo damageInfo) {
    if (NonCombatant) return;
    Enemy::OnTakenDamage(damageInfo);
    BecomeHostile();
    Health* h = health();
    if (h && !h->IsAlive()) OnKilled.Invoke();
}

void StoryEnemy::RemapReferences(const engine::CloneMap& map) {
    Enemy::RemapReferences(map);
    FiringCones = map.Remap(FiringCones);
    for (auto& point : Destinations) point = map.Remap(point);
}

/*
 * Holds a group of story enemies back and lets them loose either all together in Start or one by
 * one through SendEnemies. Enemies is the shared state: the kill handler and the sending routine
 * both remove ships from it, and its end releases Final or, once objectiveIsKillRemaining is set,
 * completes the objective. Awake registers the operations by name so that messages can reach them.
 */
#include "game/missions/kinds/SequentialAttack.h"

#include <algorithm>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/core/Random.h"
#include "game/ai/ships/StoryEnemy.h"
#include "game/foundation/events/EventManager.h"
#include "game/missions/api/MissionEvents.h"

namespace {

// Gives null for an empty entry or a component that is not a StoryEnemy, so callers test the
// result.
StoryEnemy* ShipOf(const engine::Ref<engine::Component>& entry) {
    return dynamic_cast<StoryEnemy*>(entry.Get());
}

void Release(const engine::Ref<engine::Component>& entry) {
    if (StoryEnemy* ship = ShipOf(entry)) ship->BecomeHostile();
}

}  // namespace

void SequentialAttack::Awake() {
    engine::Messages::Register<SequentialAttack>("StartKillRemainingEnemies",
                                                 &SequentialAttack::StartKillRemainingEnemies);
    engine::Messages::Register<SequentialAttack>("OnFinalKilled", &SequentialAttack::OnFinalKilled);
    engine::Messages::Register<SequentialAttack>("CompleteObjective",
                                                 &SequentialAttack::CompleteObjective);
    engine::Messages::RegisterHandler<SequentialAttack>(
        "SendEnemies", [](SequentialAttack& attack, const engine::MessageArg&) {
            attack.StartCoroutine("SendEnemies", attack.SendEnemies());
        });
}

void SequentialAttack::OnEnable() {
    for (const auto& entry : Enemies) {
        // Holding happens on enabling, before Start may release the same ships.
        if (StoryEnemy* ship = ShipOf(entry)) ship->Wait();
    }
    EventManager::OnEnemyKilled.Add(this, &SequentialAttack::EventManager_OnEnemyKilled);
}

void SequentialAttack::OnDisable() {
    EventManager::OnEnemyKilled.Remove(this, &SequentialAttack::EventManager_OnEnemyKilled);
}

void SequentialAttack::Start() {
    // If SendEnemies began before Start, the group is left to that routine and does not come all
    // at once.
    if (!sending_) {
        for (const auto& entry : Enemies) Release(entry);
        Release(Final);
    }
    MissionEvents::ForceObjectiveText("SM2 Objective 1", "Survive the Ambush");
}

void SequentialAttack::EventManager_OnEnemyKilled(engine::Transform* enemy) {
    if (!enemy) return;
    engine::GameObject* dead = enemy->gameObject();
    std::erase_if(Enemies, [dead](const auto& entry) {
        return entry.Raw() && ShipOf(entry) && entry->gameObject() == dead;
    });
    if (!Enemies.empty()) return;
    if (objectiveIsKillRemaining) {
        MissionEvents::ClearEnableSceneObjectsCondition();
    } else {
        Release(Final);
    }
}

engine::Routine SequentialAttack::SendEnemies() {
    // Set before the first wait, so Start can already see it.
    sending_ = true;
    while (true) {
        if (Enemies.empty()) {
            Release(Final);
            co_return;
        }
        while (!Enemies.empty()) {
            const int index = engine::Random::Range(0, static_cast<int>(Enemies.size()));
            StoryEnemy* ship = ShipOf(Enemies[static_cast<std::size_t>(index)]);
            if (ship && ship->IsAfloat()) {
                // The released ship stays in Enemies until it is sunk, so the list runs empty only
                // when the group is gone.
                ship->BecomeHostile();
                break;
            }
            // Drops an entry that is no longer afloat and draws again at once, so a dead ship does
            // not cost a 20 second turn.
            Enemies.erase(Enemies.begin() + index);
        }
        co_await engine::WaitForSeconds(20.0f);
    }
}

void SequentialAttack::StartKillRemainingEnemies() {
    const bool anyAlive = std::any_of(Enemies.begin(), Enemies.end(), [](const auto& entry) {
        StoryEnemy* ship = ShipOf(entry);
        return ship && ship->IsAfloat();
    });
    if (anyAlive) {
        MissionEvents::ForceObjectiveText("SM7 Objective 2", "Destroy the remaining enemies");
        // From now on the kill handler completes the objective when the list empties, instead of
        // releasing Final.
        objectiveIsKillRemaining = true;
    } else {
        // Nobody is left to trigger the kill handler, so the objective is completed by name after
        // one second.
        Invoke("CompleteObjective", 1.0f);
    }
}

void SequentialAttack::OnFinalKilled() {
    MissionEvents::ClearEnableSceneObjectsCondition();
}

void SequentialAttack::CompleteObjective() {
    MissionEvents::ClearEnableSceneObjectsCondition();
}

void SequentialAttack::RemapReferences(const engine::CloneMap& map) {
    // Points a cloned group at the ships the map gives for the clone, rather than at those of the
    // source.
    for (auto& entry : Enemies) entry = map.Remap(entry);
    Final = map.Remap(Final);
}

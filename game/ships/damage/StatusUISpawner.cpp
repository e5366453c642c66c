/*
 * Register events pass through Spawn, which makes a bar and records it next to its ship in
 * spawnedEnemies; the handlers then give the bar its target. That list is the shared state:
 * OnShipGone takes entries out, and UpdateOrder sorts it and copies its order to the bars' sibling
 * indices. The ordering pass runs from a coroutine that lives between OnEnable and OnDisable,
 * whereas the event subscriptions last from Awake to OnDestroy, so ships are still recorded while
 * the component is disabled.
 */
#include "game/ships/damage/StatusUISpawner.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/foundation/events/EventManager.h"
#include "game/ships/damage/BossStatusFollow.h"

namespace {
constexpr const char* kUpdateRoutine = "StatusUISpawner.Update";
}

void StatusUISpawner::Awake() {
    EventManager::OnRegisterEnemy.Add(this, &StatusUISpawner::EventManager_OnRegisterEnemy);
    EventManager::OnRegisterAlly.Add(this, &StatusUISpawner::EventManager_OnRegisterAlly);
    // Companions share the ally handler and so get the ally bar.
    EventManager::OnRegisterCompanion.Add(this, &StatusUISpawner::EventManager_OnRegisterAlly);
    EventManager::OnRegisterPlayer.Add(this, &StatusUISpawner::EventManager_OnRegisterPlayer);
    EventManager::OnRegisterBoss.Add(this, &StatusUISpawner::EventManager_OnRegisterBoss);
    // These events all lead to one handler. A ship that is both killed and unregistered arrives
    // twice, and the second erase simply finds nothing.
    for (auto* gone : {&EventManager::OnUnregisterBoss, &EventManager::OnUnregisterEnemy,
                       &EventManager::OnCompanionKilled, &EventManager::OnAllyKilled,
                       &EventManager::OnEnemyKilled}) {
        gone->Add(this, &StatusUISpawner::EventManager_OnShipGone);
    }
}

void StatusUISpawner::OnDestroy() {
    EventManager::OnRegisterEnemy.Remove(this, &StatusUISpawner::EventManager_OnRegisterEnemy);
    EventManager::OnRegisterAlly.Remove(this, &StatusUISpawner::EventManager_OnRegisterAlly);
    EventManager::OnRegisterCompanion.Remove(this, &StatusUISpawner::EventManager_OnRegisterAlly);
    EventManager::OnRegisterPlayer.Remove(this, &StatusUISpawner::EventManager_OnRegisterPlayer);
    EventManager::OnRegisterBoss.Remove(this, &StatusUISpawner::EventManager_OnRegisterBoss);
    for (auto* gone : {&EventManager::OnUnregisterBoss, &EventManager::OnUnregisterEnemy,
                       &EventManager::OnCompanionKilled, &EventManager::OnAllyKilled,
                       &EventManager::OnEnemyKilled}) {
        gone->Remove(this, &StatusUISpawner::EventManager_OnShipGone);
    }
}

void StatusUISpawner::OnEnable() {
    StartCoroutine(kUpdateRoutine, UpdateRoutine());
}

void StatusUISpawner::OnDisable() {
    StopCoroutine(kUpdateRoutine);
}

engine::Routine StatusUISpawner::UpdateRoutine() {
    while (true) {
        // The wait comes first, so the first pass runs one interval after enabling. The rate is
        // read again each round, so a changed value counts from the next wait.
        co_await engine::WaitForSeconds(updateRate);
        UpdateOrder();
    }
}

bool StatusUISpawner::Holds(const engine::Transform* ship) const {
    return std::any_of(spawnedEnemies.begin(), spawnedEnemies.end(),
                       [ship](const SpawnedEnemy& e) { return e.Transform.Get() == ship; });
}

EnemyStatusFollow* StatusUISpawner::Spawn(const engine::Template& bar, engine::Transform* ship) {
    // Null is refused before Holds compares pointers. A ship registered twice keeps its first bar,
    // and the caller gets nullptr and sets no target.
    if (!ship || !bar || Holds(ship)) return nullptr;
    engine::GameObject* made = engine::Object::Instantiate(bar, spawnParent.Get(), false);
    auto* status = made ? made->GetComponent<EnemyStatusFollow>() : nullptr;
    if (!status) return nullptr;
    // The distance of 0 is a placeholder until the next UpdateOrder pass measures it.
    spawnedEnemies.push_back(
        {engine::Ref<engine::Transform>(ship), engine::Ref<EnemyStatusFollow>(status), 0.0f});
    return status;
}

void StatusUISpawner::EventManager_OnRegisterEnemy(engine::Transform* ship) {
    if (auto* status = Spawn(enemyStatusUI, ship)) status->SetTarget(ship);
}

void StatusUISpawner::EventManager_OnRegisterAlly(engine::Transform* ship) {
    if (auto* status = Spawn(allyStatusUI, ship)) status->SetTarget(ship);
}

void StatusUISpawner::EventManager_OnRegisterBoss(engine::Transform* ship,
                                                  const std::string& name) {
    auto* status = Spawn(bossStatusUI, ship);
    if (!status) return;
    // Only a BossStatusFollow takes the name; a boss template with a plain status component still
    // follows the ship, without it.
    if (auto* boss = dynamic_cast<BossStatusFollow*>(status)) {
        boss->SetTarget(ship, name);
    } else {
        status->SetTarget(ship);
    }
}

void StatusUISpawner::EventManager_OnRegisterPlayer(engine::Transform* ship) {
    // A null ship clears the player, which makes the next UpdateOrder ask for one.
    player = engine::Ref<engine::GameObject>(ship ? ship->gameObject() : nullptr);
    playerInit = player.Get() != nullptr;
}

void StatusUISpawner::EventManager_OnShipGone(engine::Transform* ship) {
    // Removes the entry only; the bar object is not touched here.
    std::erase_if(spawnedEnemies,
                  [ship](const SpawnedEnemy& e) { return e.Transform.Get() == ship; });
}

void StatusUISpawner::UpdateOrder() {
    // Without a player there is no point to measure from, so the pass asks for one and gives up
    // until the next round if none is found.
    if (!player) {
        playerInit = false;
        engine::Transform* found = EventManager::RequestPlayer();
        if (!found) return;
        EventManager_OnRegisterPlayer(found);
    }
    const engine::Vector3 at = player->transform()->position();
    // Must run before the loops below, as the last one uses Status without checking it.
    std::erase_if(spawnedEnemies, [](const SpawnedEnemy& e) { return !e.Status; });
    for (auto& entry : spawnedEnemies) {
        // An entry whose ship reference is empty keeps its last measured distance, so its bar
        // holds its rank among the others.
        if (entry.Transform) entry.Distance = (entry.Transform->position() - at).SqrMagnitude();
    }
    // Squared distances of 4, 100 and 25 become 100, 25, 4 and take sibling indices 0, 1, 2. The
    // stable sort keeps bars at equal distance from swapping places between passes.
    std::stable_sort(
        spawnedEnemies.begin(), spawnedEnemies.end(),
        [](const SpawnedEnemy& a, const SpawnedEnemy& b) { return a.Distance > b.Distance; });
    // Only a bar out of its place moves: the others leave the drawing order as it stands.
    for (std::size_t i = 0; i < spawnedEnemies.size(); ++i) {
        engine::Transform* bar = spawnedEnemies[i].Status->transform();
        if (bar->GetSiblingIndex() != static_cast<int>(i))
            bar->SetSiblingIndex(static_cast<int>(i));
    }
}

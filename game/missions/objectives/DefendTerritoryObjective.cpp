/*
 * Runs a timed defence: it spawns attackers within a weight budget and fails the mission when they
 * hold the territory too long. Awake turns the child transforms of the scene parents into tracked
 * spawn points and zones, and OnEnable then subscribes to those trackers, so it depends on Awake
 * having run. Spawning is driven by Update and by emptied spawn points, while kills give weight
 * back to the budget. Zone events keep the occupied flag and its start time, which Update compares
 * with the limit. Once defendComplete is set, spawning and the occupation check stop, and only the
 * remaining attackers are still counted down.
 */
#include "game/missions/objectives/DefendTerritoryObjective.h"

#include <algorithm>

#include "engine/bt/GlobalVariables.h"
#include "engine/bt/VariableValue.h"
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/ai/ships/Enemy.h"
#include "game/foundation/events/EventManager.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/missions/api/MissionEvents.h"
#include "game/missions/objectives/TriggerObject.h"
#include "game/ships/damage/Health.h"

namespace {

// Copies the direct children into a list of their own, so callers can add components while looping
// over it. A null parent gives an empty list, which spares them a check.
std::vector<engine::Transform*> Children(engine::Transform* parent) {
    std::vector<engine::Transform*> out;
    if (!parent) return out;
    for (int i = 0; i < parent->childCount(); ++i) out.push_back(parent->GetChild(i));
    return out;
}

}  // namespace

// ---- set-up ----

void DefendTerritoryObjective::Awake() {
    // Without a scene loader the difficulty is its default, 0.
    const LoadInScenes* loader = LoadInScenes::UnSafeInstance();
    const int difficulty = loader ? loader->Difficulty : 0;
    switch (difficulty) {
        case 0:
            enemySpawnRate = SPAWN_RATE_EASY;
            MaxWeight = MAX_WEIGHT_EASY;
            break;
        case 1:
            enemySpawnRate = SPAWN_RATE_NORMAL;
            MaxWeight = MAX_WEIGHT_NORMAL;
            break;
        case 2:
            enemySpawnRate = SPAWN_RATE_HARD;
            MaxWeight = MAX_WEIGHT_HARD;
            break;
        // Any other difficulty leaves the spawn rate and the budget at the values the fields
        // already hold.
        default:
            break;
    }
    for (engine::Transform* child : Children(SpawnLocationsParent.Get())) {
        auto* tracker = child->gameObject()->AddComponent<TriggerObject>();
        tracker->SetRadius(SPAWN_TRIGGER_RADIUS);
        spawnLocations.push_back({child, tracker});
    }
    if (TerritoryTriggersParent) {
        const int layer = engine::LayerMask::NameToLayer(ENEMY_DETECTION_TAG);
        for (engine::Transform* child : Children(TerritoryTriggersParent.Get())) {
            auto* tracker = child->gameObject()->AddComponent<TriggerObject>();
            // A negative layer means the name was not found; the tracker then stays on the layer
            // it has.
            if (layer >= 0) tracker->SetLayer(layer);
            territoryTriggers.emplace_back(tracker);
        }
    }
    if (EnemyTargetPositionsParent) {
        auto list = std::make_shared<engine::bt::TransformList>();
        for (engine::Transform* child : Children(EnemyTargetPositionsParent.Get())) {
            enemyTargetPositions.emplace_back(child);
            list->emplace_back(child);
        }
        // Published only after the loop has filled the list, so a reader of the variable gets the
        // complete set of positions.
        engine::bt::GlobalVariables::Instance().SetVariableValue("ObjectivePositions",
                                                                 engine::bt::VariableValue(list));
    }
    // Update and UpdateTerritory do nothing before this point, and again after the territory has
    // been lost.
    active = true;
}

void DefendTerritoryObjective::OnEnable() {
    MissionEvents::OnObjectiveComplete.Add(this, &DefendTerritoryObjective::OnObjectiveComplete);
    currentWeight = 0.0f;
    EventManager::OnEnemyKilled.Add(this, &DefendTerritoryObjective::OnEnemyKilled);
    for (const SpawnPoint& point : spawnLocations) {
        // A spawn point that frees up retries the spawn at once instead of waiting for the next
        // Update; the interval and the budget still apply.
        if (point.SpawnTrigger)
            point.SpawnTrigger->OnZoneEmptyEvent.Add(this, &DefendTerritoryObjective::UpdateSpawns);
    }
    for (const auto& tracker : territoryTriggers) {
        if (!tracker) continue;
        tracker->OnZoneEnterEvent.Add(this, &DefendTerritoryObjective::CheckTerritory);
        tracker->OnZoneEmptyEvent.Add(this, &DefendTerritoryObjective::CheckTerritory);
        tracker->OnTransformEnterEvent.Add(this, &DefendTerritoryObjective::EnterTransform);
        tracker->OnZoneExitEvent.Add(this, &DefendTerritoryObjective::ExitTrigger);
    }
    UpdateSpawns();
}

void DefendTerritoryObjective::OnDisable() {
    MissionEvents::OnObjectiveComplete.Remove(this, &DefendTerritoryObjective::OnObjectiveComplete);
    EventManager::OnEnemyKilled.Remove(this, &DefendTerritoryObjective::OnEnemyKilled);
    for (const SpawnPoint& point : spawnLocations) {
        if (point.SpawnTrigger) point.SpawnTrigger->OnZoneEmptyEvent.RemoveAll(this);
    }
    for (const auto& tracker : territoryTriggers) {
        if (!tracker) continue;
        tracker->OnZoneEnterEvent.RemoveAll(this);
        tracker->OnZoneEmptyEvent.RemoveAll(this);
        tracker->OnTransformEnterEvent.RemoveAll(this);
        tracker->OnZoneExitEvent.RemoveAll(this);
    }
}

void DefendTerritoryObjective::Update() {
    if (!active || defendComplete) return;
    UpdateTerritory();
    UpdateSpawns();
}

// ---- spawning ----

void DefendTerritoryObjective::UpdateSpawns() {
    // A successful spawn sets lastSpawnTime to the current time, so with a positive interval the
    // loop makes at most one ship per call. On easy, ships of weight 2 and 1 fill the budget of 3,
    // and spawning rests until a kill frees some of it.
    while (!defendComplete && currentWeight < static_cast<float>(MaxWeight) &&
           engine::Time::time() - lastSpawnTime >= enemySpawnRate) {
        // The heaviest kinds that still fit into the budget left.
        const float budget = static_cast<float>(MaxWeight) - currentWeight;
        // Starting at 0 keeps kinds without a positive weight out of the candidates. With a budget
        // of 3 and weights 1, 2, 2 and 5, the 1 is taken first, the first 2 replaces it, the
        // second 2 joins as a tie and the 5 is skipped.
        int best = 0;
        std::vector<EnemySpawnType> candidates;
        for (const EnemySpawnType& kind : EnemySpawns) {
            if (static_cast<float>(kind.SpawnWeight) > budget) continue;
            if (kind.SpawnWeight > best) {
                best = kind.SpawnWeight;
                candidates = {kind};
            } else if (kind.SpawnWeight == best && best > 0) {
                candidates.push_back(kind);
            }
        }
        if (candidates.empty()) return;
        // A failed spawn changes neither the weight nor the time, so without this return the loop
        // condition would stay true and the loop would not end.
        if (!SpawnEnemy(candidates)) return;
    }
}

bool DefendTerritoryObjective::SpawnEnemy(const std::vector<EnemySpawnType>& candidates) {
    emptySpawnPoints.clear();
    for (const SpawnPoint& point : spawnLocations) {
        if (point.SpawnTrigger && point.SpawnTrigger->IsEmpty && point.SpawnLocation)
            emptySpawnPoints.push_back(point);
    }
    if (emptySpawnPoints.empty() || candidates.empty()) return false;
    // The size is passed as the upper bound, so the index is valid only because Range leaves that
    // bound out for integers.
    const SpawnPoint point = emptySpawnPoints[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(emptySpawnPoints.size())))];
    const EnemySpawnType kind = candidates[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(candidates.size())))];
    engine::Transform* at = point.SpawnLocation.Get();
    engine::GameObject* ship =
        engine::Object::Instantiate(EnemyTemplate, at->position(), at->rotation(), at);
    if (!ship) return false;
    // The ship is created under the spawn point to take its place and rotation, then detached so
    // that it no longer follows that transform.
    ship->transform()->SetParent(nullptr);
    if (Enemy* enemy = ship->GetComponent<Enemy>()) enemy->ShipType = kind.EnemyType;
    // The weight is stored with the ship, so OnEnemyKilled gives back exactly what was added here.
    spawnedEnemyData.push_back({ship->transform(), kind.SpawnWeight});
    currentWeight += static_cast<float>(kind.SpawnWeight);
    // Takes the point at once, without waiting for the tracker to notice the ship. The local point
    // is a copy, but its reference leads to the same tracker, so the next search for free points
    // sees the change.
    point.SpawnTrigger->IsEmpty = false;
    lastSpawnTime = engine::Time::time();
    return true;
}

void DefendTerritoryObjective::OnEnemyKilled(engine::Transform* ship) {
    const auto it = std::find_if(spawnedEnemyData.begin(), spawnedEnemyData.end(),
                                 [ship](const auto& e) { return e.EnemyTransform.Raw() == ship; });
    // Kills of ships that this objective did not spawn end here and leave the budget alone.
    if (it == spawnedEnemyData.end()) return;
    currentWeight -= static_cast<float>(it->EnemyWeight);
    spawnedEnemyData.erase(it);
    const float now = engine::Time::time();
    // When the interval had already run out, it starts afresh at the kill, so a replacement does
    // not appear in the same moment. With 12 s and a last spawn at 100, a kill at 130 moves the
    // next spawn to 142, while a kill at 105 leaves it at 112.
    if (now - lastSpawnTime > enemySpawnRate) lastSpawnTime = now;
    // The exact comparison with zero works because the weight is a sum of small whole numbers,
    // which a float holds without rounding.
    if (defendComplete && currentWeight == 0.0f) MissionEvents::ClearEnableSceneObjectsCondition();
}

void DefendTerritoryObjective::OnObjectiveComplete() {
    defendComplete = true;
    territoryOccupied = false;
    if (currentWeight == 0.0f) {
        // Used only when no attacker is left; otherwise the last kill raises the condition in
        // OnEnemyKilled. The callback captures nothing, so it does not need this object to exist
        // when it runs.
        engine::tween::Tweens::DelayedCall(
            kClearDelay, [] { MissionEvents::ClearEnableSceneObjectsCondition(); }, true);
    }
}

// ---- the territory ----

void DefendTerritoryObjective::CheckTerritory() {
    if (defendComplete) return;
    bool occupied = false;
    for (const auto& tracker : territoryTriggers) {
        if (tracker && !tracker->IsEmpty) occupied = true;
    }
    // The clock starts only on the change from free to occupied. Further ships, or a move to
    // another zone while one stays occupied, do not restart it.
    if (occupied && !territoryOccupied) {
        occupyStartTime = engine::Time::time();
        territoryOccupied = true;
    } else if (!occupied && territoryOccupied) {
        territoryOccupied = false;
    }
    UpdateTerritory();
}

void DefendTerritoryObjective::UpdateTerritory() {
    if (defendComplete || !active || !territoryOccupied) return;
    // The limit itself is still allowed: with 15 s and a start at 40, the mission fails at the
    // first check after 55, not at 55 exactly.
    if (engine::Time::time() - occupyStartTime > EnemyOccupyTimelimit) {
        MissionEvents::ExternalFailMission();
        // Keeps later frames from failing the mission again.
        active = false;
    }
}

void DefendTerritoryObjective::EnterTransform(engine::Transform* ship) {
    if (!ship) return;
    const bool known = std::any_of(enteredShips_.begin(), enteredShips_.end(),
                                   [ship](const auto& s) { return s.Raw() == ship; });
    if (!known) enteredShips_.emplace_back(ship);
}

// Drops only ships that are gone or dead. A living ship that leaves the zone stays listed, and so
// does one without a Health component.
void DefendTerritoryObjective::ExitTrigger() {
    std::erase_if(enteredShips_, [](const engine::Ref<engine::Transform>& s) {
        if (!s) return true;
        // The search goes up through the parents, so a transform below the one that carries the
        // Health is judged by it too.
        const Health* health = s->GetComponentInParent<Health>();
        return health && !health->IsAlive();
    });
}

void DefendTerritoryObjective::RemapReferences(const engine::CloneMap& map) {
    // These parents are what Awake reads to build its lists, so a copy has to point at its own
    // children before Awake uses them.
    TerritoryTriggersParent = map.Remap(TerritoryTriggersParent);
    SpawnLocationsParent = map.Remap(SpawnLocationsParent);
    EnemyTargetPositionsParent = map.Remap(EnemyTargetPositionsParent);
}

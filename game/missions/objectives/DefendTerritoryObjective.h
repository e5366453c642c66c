#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "game/foundation/content/ShipType.h"

class TriggerObject;

// A staged defence of a territory. It keeps sending attackers (EnemyTemplate, of the kinds in
// EnemySpawns) from free spawn points towards the territory, within a weight budget and at a
// spawn interval set by the difficulty (easy 12 s and 3, normal 10 s and 4, hard 6 s and 5);
// each spawn takes the heaviest kinds that still fit the budget and picks one of them, and one
// of the free spawn points, at random. A spawn point stays taken until its 8-unit tracker
// reports empty again. Attackers holding any territory zone for more than
// EnemyOccupyTimelimit seconds fail the mission (MissionEvents::ExternalFailMission). When an
// objective of the mission completes the defence is over: once no attacker it spawned is
// left (at once: after 1 s of real time) it raises MissionEvents::
// ClearEnableSceneObjectsCondition. The attackers' trees read the target points as the global
// "ObjectivePositions".
//
// It sits in the battle scene and talks to the mission only through the mission hub. The
// ship kind of an attacker is set on the new AI ship before it starts (it spawns its hull
// then); the template itself is never changed.
class DefendTerritoryObjective : public engine::Behaviour {
public:
    struct EnemySpawnType {
        ::ShipType EnemyType = ::ShipType::El_Gigante;
        int SpawnWeight = 1;
    };
    struct SpawnedEnemyData {
        engine::Ref<engine::Transform> EnemyTransform;
        int EnemyWeight = 0;
    };
    struct SpawnPoint {
        engine::Ref<engine::Transform> SpawnLocation;
        engine::Ref<TriggerObject> SpawnTrigger;
    };

    static constexpr float SPAWN_TRIGGER_RADIUS = 8.0f;
    static constexpr const char* ENEMY_DETECTION_TAG = "EnemyDetection";  // a layer name
    static constexpr float SPAWN_RATE_EASY = 12.0f;
    static constexpr float SPAWN_RATE_NORMAL = 10.0f;
    static constexpr float SPAWN_RATE_HARD = 6.0f;
    static constexpr int MAX_WEIGHT_EASY = 3;
    static constexpr int MAX_WEIGHT_NORMAL = 4;
    static constexpr int MAX_WEIGHT_HARD = 5;
    static constexpr float kClearDelay = 1.0f;  // s, real time

    engine::Template EnemyTemplate;
    float EnemyOccupyTimelimit = 15.0f;  // s
    float currentWeight = 0.0f;
    float enemySpawnRate = 0.0f;  // s, game time
    float lastSpawnTime = 0.0f;   // game time
    engine::Ref<engine::Transform> TerritoryTriggersParent;
    std::vector<engine::Ref<TriggerObject>> territoryTriggers;
    engine::Ref<engine::Transform> SpawnLocationsParent;
    std::vector<SpawnPoint> spawnLocations;
    engine::Ref<engine::Transform> EnemyTargetPositionsParent;
    std::vector<SpawnPoint> emptySpawnPoints;
    std::vector<EnemySpawnType> EnemySpawns;
    int MaxWeight = 0;
    std::vector<SpawnedEnemyData> spawnedEnemyData;
    std::vector<engine::Ref<engine::Transform>> enemyTargetPositions;
    bool territoryOccupied = false;
    float occupyStartTime = 0.0f;  // game time
    bool active = false;
    bool defendComplete = false;

    // Spawns one attacker of one of `candidates` at a free spawn point; false when none is free.
    bool SpawnEnemy(const std::vector<EnemySpawnType>& candidates);
    void UpdateSpawns();
    void UpdateTerritory();
    void CheckTerritory();
    void OnEnemyKilled(engine::Transform* ship);
    void OnObjectiveComplete();
    void EnterTransform(engine::Transform* ship);
    void ExitTrigger();

    // The ships that entered the territory, each once (kept, nothing reads it).
    const std::vector<engine::Ref<engine::Transform>>& enteredShips() const {
        return enteredShips_;
    }

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    std::vector<engine::Ref<engine::Transform>> enteredShips_;
};

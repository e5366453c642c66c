#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "game/missions/endless/EndlessEnemy.h"
#include "game/missions/endless/WaveStats.h"

class HealthModifierSaveData;
class Player;

// The endless wave mode: wave after wave of AI ships on one battle scene until the player's
// ship is lost.
//
// Budget and level move by one step per wave: level += StatsIncreasePerLevel, budget +=
// increase, increase += ExponentialWeightIncrease (single precision, in that order); a run
// starts at the saved checkpoint "CurrentEndlessCheckpoint" and, after a failure, resumes
// there. A wave's ships are drawn from the last unlocked type of the table downwards (at most
// five), plus one of the next type on every BossSpawnInterval-th wave; a budget that buys
// nothing still gives one ship of the cheapest unlocked type. At most five wave ships sail at
// a time, on random nodes of the "EnemyNodeNetwork" graph; the rest follow 2.5 to 5 s after a
// kill. Only the wave's own ships count. A cleared wave stores the hull health (full again
// after every 5th wave) under "EndlessHealthModifer"; both ends of a wave play their
// animation and then open "EndlessComplete".
//
// Every hub handler and wave step is virtual, so the fort defence replaces them.
class EndlessManager : public engine::Behaviour {
public:
    static constexpr int kMaxAlive = 5;
    static constexpr const char* kCheckpointKey = "CurrentEndlessCheckpoint";

    // The active manager; empty once it is destroyed.
    static EndlessManager* Instance();

    std::vector<EndlessEnemy> Enemies;  // in ascending order of StartLevel
    float StartWeight = 0.0f;
    float WeightIncreasePerLevel = 0.0f;
    float ExponentialWeightIncrease = 0.0f;
    int StatsIncreasePerLevel = 0;
    engine::Template EnemyTemplate;
    int BossSpawnInterval = 0;  // 0: never
    float curWeight = 0.0f;
    float weightIncrease = 0.0f;
    int wave = 0;  // 0-based
    int enemyCounter = 0;
    float statsModifier = 0.0f;
    std::vector<EndlessEnemy> timeline;  // ships of the wave still to spawn, in order
    engine::Ref<::Player> player;
    bool Failed = false;
    engine::Ref<engine::Transform> spawner;
    std::shared_ptr<WaveStats> currentWaveStats;
    std::shared_ptr<WaveStats> totalWaveStats;
    std::shared_ptr<HealthModifierSaveData> PlayerHealth;

    int CurrentWave() const { return wave; }
    const std::shared_ptr<WaveStats>& CurrentWaveStats() const { return currentWaveStats; }
    const std::shared_ptr<WaveStats>& TotalWaveStats() const { return totalWaveStats; }
    void GetWeightValues(float& startWeight, float& weightIncreasePerLevel,
                         float& exponentialWeightIncrease) const;

    // Resets the scene and starts the next wave, or the checkpoint wave after a failure.
    void LoadNextWave();
    void ResetPlayer();

    virtual void SetWave();
    virtual void EventManager_OnPlayerKilled();
    virtual void EventManager_OnEnemyKilled(engine::Transform* enemy);
    virtual void EventManager_OnRegisterPlayer(engine::Transform* ship);
    virtual void FillTimeLine();
    virtual void SpawnEnemies();
    virtual void WaveFinished();
    virtual void WaveFailed();

    // The highest index whose StartLevel is at most the current wave; 0 when none.
    int GetHighestPossibleEnemy() const;
    // Whether `ship` is one of the ships this manager spawned and has not yet seen sunk.
    bool IsWaveShip(const engine::Transform* ship) const;

protected:
    // This manager becomes the one Instance() answers.
    void BecomeActive();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // A player's ship that was afloat before this scene loaded starts the first wave now.
    void Start() override;

    // One step of the budget and level recurrence.
    void Step();
    void NextWave();
    void StartWave();
    void RemoveProjectiles();
    void ClearEnemies();
    // Makes one ship of `entry` at `position`, counted as a wave ship.
    engine::GameObject* SpawnShip(const EndlessEnemy& entry, const engine::Vector3& position,
                                  const engine::Quaternion& rotation);
    // Drops `ship` from the wave's own ships; true when it was one.
    bool ForgetWaveShip(const engine::Transform* ship);
    void EventManager_OnEmergencyRepairShip();
    void Subscribe(bool withRepair);
    void Unsubscribe(bool withRepair);

    std::vector<engine::Ref<engine::Transform>> waveShips_;
};

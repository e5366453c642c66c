#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "game/missions/kinds/DynamicMission.h"
#include "game/missions/kinds/RescueMissionNPC.h"

class DialogueData;
class Health;
class SettlementRescueQuest;
class SettlementRescueQuestData;

// The battle of a rescue quest: a merchant lies somewhere in the battle area under a beacon,
// surrounded by enemy ships, all frozen until the player first comes within a squared distance
// of 100000 (about 316 units). Then the conflict dialogue plays and every ship starts. Sinking
// every enemy this mission placed wins (the end dialogue, one rescue into the quest, the
// victory sequence); losing the merchant loses. Kills of other ships (props, placed or story
// ships) do not count. The scene object holding the mission is named "RescueMission".
class RescueMission : public DynamicMission {
public:
    static constexpr const char* kObjectName = "RescueMission";
    static constexpr float kReleaseDistance = 100000.0f;  // squared units
    static constexpr float kEnemyClearance = 2000.0f;     // squared units from the merchant
    static constexpr int kPlacementTries = 100;

    engine::Template merchantTemplate;
    float maxRange = 0.0f;
    float radius = 0.0f;
    engine::Template enemyTemplate;
    int enemyAmount = 0;
    engine::Template beacon;  // authored; the instance is `beaconInstance`
    engine::Ref<engine::GameObject> beaconInstance;
    std::vector<RescueMissionNPC> npcs;  // the merchant first, then the enemies
    engine::Ref<engine::Transform> player;
    engine::Vector3 randomPosition;
    float currentEnemyAmount = 0.0f;  // kills still needed
    std::shared_ptr<SettlementRescueQuestData> questData;
    engine::Ref<engine::GameObject> rescueTarget;
    engine::Ref<Health> rescueTargetHealth;
    engine::Vector3 merchantPosition;
    float targetdistance = 0.0f;  // squared units
    std::shared_ptr<DialogueData> conflictDialogue;
    std::shared_ptr<SettlementRescueQuest> settlementRescueQuest;
    bool doOnce = false;
    bool failed = false;

    virtual void EnemyKilled(engine::Transform* ship);
    void MissionComplete() override;
    // Places the merchant and its enemies (frozen), and sets the kills needed to the enemies
    // placed.
    void SpawnPickupTemplates();
    void StartDialogue();
    void ActivateBehaviors();
    void SetTime();
    // The enemies placed and not yet sunk.
    int EnemiesLeft() const { return static_cast<int>(placedEnemies_.size()); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void FixedUpdate() override;

    virtual engine::Routine StartBeginDialogue();
    virtual engine::Routine EndDialogue();
    virtual void ShowVictory();
    // A placement candidate in the square of half-width `halfWidth` around `centre` on the sea
    // plane.
    virtual engine::Vector3 DrawCandidate(const engine::Vector3& centre, float halfWidth);

private:
    void PlaceEnemies();

    std::vector<engine::Ref<engine::Transform>> placedEnemies_;
    bool completed_ = false;
};

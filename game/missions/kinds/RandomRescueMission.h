#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "game/missions/kinds/RescueMission.h"

class DialogueData;
class QuestTimer;

// The battle of a sudden rescue quest: the ranges and the enemy count are drawn at random, no
// quest data is used and no objectives run; the reward is ten crew for the current ship per
// enemy drawn. Leaving its scene restarts the sudden-quest wait.
class RandomRescueMission : public RescueMission {
public:
    float minimumRange = 500.0f;
    float maximumRange = 700.0f;
    float minimumRadius = 50.0f;
    float maximumRadius = 150.0f;
    int minimumEnemyAmount = 2;
    int maximumEnemyAmount = 6;
    std::shared_ptr<DialogueData> endDialogue;
    int totalEnemyAmount = 0;
    engine::Ref<QuestTimer> questTimer;

    void SetCrew();
    void ShowVictoryAnimation();

protected:
    void Awake() override;
    void OnDisable() override;
    void Start() override;
    void ShowVictory() override;
};

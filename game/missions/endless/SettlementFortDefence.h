#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/missions/endless/EndlessManager.h"

class SettlementFortDefenceQuestData;

// The fort-defence battle of a settlement quest: the player defends an allied fort against a
// fixed number of waves (the quest's NumberOfWaves, 5 by default). Wave n holds n ships drawn
// by weight from the types unlocked at the player's level; they appear on the navigation mesh
// 500 units around the player and are sent after the fort ("FollowTarget"). A dialogue panel
// opens the battle and follows every beaten wave; its button starts the next wave. The last
// dialogue's click advances the quest and ends in the victory sequence and "MissionComplete";
// the player's loss or an ally's ends it once in defeat and "MissionFail". Enemy level: 1 +
// level x StatsIncreasePerLevel.
class SettlementFortDefence : public EndlessManager {
public:
    engine::Ref<engine::GameObject> FortAlly;
    // The running settlement quest's, when it is a fort defence; else the scene's own.
    std::shared_ptr<SettlementFortDefenceQuestData> questData;
    engine::Ref<engine::Text> WaveNumber;
    int fortCurrentWave = 1;  // 1-based
    int fortMaxWaves = 5;
    int enemiesPerWave = 1;
    engine::Ref<engine::GameObject> DialogueObject;
    engine::Ref<engine::Text> TextField;
    std::string StartText;
    std::string NewWaveText1;
    std::string NewWaveText2;
    std::string EndText;
    std::shared_ptr<engine::AudioClip> CheerAudio;

    void OnClickDialogue();
    virtual void NextStep();

    void SetWave() override;
    void EventManager_OnEnemyKilled(engine::Transform* enemy) override;
    void EventManager_OnRegisterPlayer(engine::Transform* ship) override;
    void FillTimeLine() override;
    void SpawnEnemies() override;
    void WaveFinished() override;
    void WaveFailed() override;
    void EventManager_OnAllyKilled(engine::Transform* ally);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowDialogue(const std::string& term);
    void ShowWaveNumber(int current);
    static int PlayerLevel();
};

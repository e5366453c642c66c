/*
 * Replaces the quest-driven start and the ending of the rescue battle, while placement, release
 * and kill counting stay with RescueMission. Victory runs as a chain: ShowVictory plays the end
 * dialogue if there is one, SetCrew pays the reward, and ShowVictoryAnimation closes the battle.
 */
#include "game/missions/kinds/RandomRescueMission.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/events/EventManager.h"
#include "game/hub/api/ShipStats.h"
#include "game/presentation/text/DialogueText.h"
#include "game/profile/account/PlayerData.h"
#include "game/quests/DialogueData.h"
#include "game/quests/QuestTimer.h"

void RandomRescueMission::Awake() {
    questTimer = engine::Object::FindObjectOfType<QuestTimer>();
    RescueMission::Awake();
}

void RandomRescueMission::OnDisable() {
    if (questTimer) questTimer->SetWaitTime(0.0);
    RescueMission::OnDisable();
}

void RandomRescueMission::Start() {
    // The base Start is not called, so questData stays unset and the inherited EndDialogue goes
    // straight to ShowVictory.
    PlayerSpawner = transform();
    maxRange = engine::Random::Range(minimumRange, maximumRange);
    radius = engine::Random::Range(minimumRadius, maximumRadius);
    enemyAmount = engine::Random::Range(minimumEnemyAmount, maximumEnemyAmount + 1);
    currentEnemyAmount = static_cast<float>(enemyAmount);
    // Kept apart because placement counts enemyAmount down to 0. The reward uses this number, so 4
    // drawn enemies pay 40 crew even if one could not be placed.
    totalEnemyAmount = enemyAmount;
    SpawnPickupTemplates();
}

void RandomRescueMission::ShowVictory() {
    if (!endDialogue) {
        SetCrew();
        return;
    }
    // Time stands still from here until SetCrew, the dialogue's callback, sets the scale back to
    // 1.
    engine::Time::SetTimeScale(0.0f);
    engine::Ref<RandomRescueMission> self(this);
    engine::tween::Tweens::DelayedCall(
        1.0f,
        [self] {
            if (!self) return;
            Quorvale::UI::DialogueText::ShowDialogue(self->endDialogue.get(), nullptr, [self] {
                if (self) self->SetCrew();
            });
        },
        true);
}

void RandomRescueMission::SetCrew() {
    engine::Time::SetTimeScale(1.0f);
    // With 3 enemies drawn this adds 30 crew.
    if (auto record = ShipStats::CurrentShipSaveData()) record->AddCrew(totalEnemyAmount * 10);
    EventManager::PlayerCrewChanged();
    engine::Ref<RandomRescueMission> self(this);
    engine::tween::Tweens::DelayedCall(
        1.5f,
        [self] {
            if (self) self->ShowVictoryAnimation();
        },
        true);
}

void RandomRescueMission::ShowVictoryAnimation() {
    // Takes over the closing steps of the base ShowVictory, which is not called, so no quest
    // progress is counted here.
    active = false;
    EventManager::ShowVictoryAnimation([] { OpenMenu(PlayerData::MissionCompleteMenu(), false); });
}

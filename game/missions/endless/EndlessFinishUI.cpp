/*
 * Decides on each enable whether the wave was won or lost, sets up the rewards display accordingly
 * and controls when the player may leave. SetRewardScreen sets FailType, rewardWave and
 * unclaimedReward, which the later steps read. On a reward wave or after a failure the buttons
 * stay hidden until the rewards display calls back.
 */
#include "game/missions/endless/EndlessFinishUI.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/liveops/config/AnalyticsManager.h"
#include "game/missions/endless/EndlessHealthStore.h"
#include "game/missions/endless/EndlessManager.h"
#include "game/missions/endless/EndlessRewardsUI.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/presentation/menus/EscapeHandler.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/presentation/widgets/UIButton.h"
#include "game/ships/damage/HealthModifierSaveData.h"

namespace Quorvale::Endless {

void EndlessFinishUI::Awake() {
    MissionFinishUI::Awake();
    if (!endless) endless = engine::Object::FindObjectOfType<EndlessManager>();
    if (ContinueButton) ContinueButton->onClick.AddListener(this, &EndlessFinishUI::Continue);
    if (QuitButton) QuitButton->onClick.AddListener(this, &EndlessFinishUI::Quit);
    if (RewardsUI) RewardsUI->OnClaimedReward = [this] { OnRewardClaimed(); };
}

void EndlessFinishUI::OnEnable() {
    if (!initialized && !endless) endless = EndlessManager::Instance();
    // This has to run before the check below, which reads the rewardWave and FailType it sets.
    SetRewardScreen();
    initialized = true;
    if (rewardWave && FailType == eFailType::Complete) {
        engine::tween::Tweens::DelayedCall(0.3f, [this] {
            // The call runs later, so the references are tested again at that moment.
            if (RewardsUI && endless && endless->PlayerHealth) {
                RewardsUI->SetHealth(endless->PlayerHealth->Health(), true);
            }
        }).SetTarget(this);
    }
}

void EndlessFinishUI::ShowButtons(bool shown) {
    for (Quorvale::UI::UIButton* button : {ContinueButton.Get(), QuitButton.Get()}) {
        if (button) button->gameObject()->SetActive(shown);
    }
}

void EndlessFinishUI::SetRewardScreen() {
    if (!endless) return;
    const int played = endless->CurrentWave();
    FailType = endless->Failed ? eFailType::Failed : eFailType::Complete;
    rewardWave = false;
    if (FailType == eFailType::Failed) {
        // The next run starts with a whole hull.
        if (!endless->PlayerHealth) {
            endless->PlayerHealth = std::make_shared<HealthModifierSaveData>();
        }
        endless->PlayerHealth->Reset(true);
        // The reset health is stored at once, so it does not depend on which button is pressed
        // next.
        EndlessHealthStore::Store(*endless->PlayerHealth);
        ShowButtons(false);
        if (RewardsUI) {
            // The wave number counts from 0 and the rewards display gets it counted from 1, so
            // wave 4 is passed as 5.
            RewardsUI->ResetToCheckpoint(played + 1, [this] { OnResetToCheckpointComplete(); });
            RewardsUI->SetHealth(1.0f, false);
        }
    } else {
        // If kWavesPerReward were 5, played values of 4 and 9 would be reward waves and 5 would
        // not.
        rewardWave = (played + 1) % EndlessRewardsUI::kWavesPerReward == 0;
        if (RewardsUI) RewardsUI->SetWave(played + 1, rewardWave, true);
        if (rewardWave) {
            ShowButtons(false);
            // Hiding the buttons does not stop the back key, so this flag makes Quit refuse until
            // OnRewardClaimed clears it.
            unclaimedReward = true;
        }
    }
    Quorvale::Analytics::AnalyticsManager::CreateEvent(
        Quorvale::Analytics::AnalyticsEventType::Endless,
        {std::string(FailType == eFailType::Complete ? "endless_complete" : "endless_failed"),
         played + 1});
    EscapeHandler::Instance()->Register(
        kBackKeyPriority, [this] { Quit(); }, this);
}

void EndlessFinishUI::Continue() {
    if (auto* menus = Quorvale::UI::MenuManager::Instance()) {
        menus->OpenMenu("GameUI", true, true);
        menus->CloseMenu("EndlessComplete");
    }
    if (auto* audio = Quorvale::Audio::AudioManager::UnSafeInstance()) audio->PlayMusic(1.0f);
    if (EndlessManager* running = endless ? endless.Get() : EndlessManager::Instance()) {
        running->LoadNextWave();
    }
    // The back key handler is taken off here as well as in Quit; left registered, it could still
    // call Quit during the next wave.
    if (EscapeHandler* escape = EscapeHandler::UnSafeInstance()) {
        escape->UnRegister(kBackKeyPriority, this, true);
    }
}

void EndlessFinishUI::Quit() {
    // Returning before the unregistering keeps the back key working for a later attempt.
    if (unclaimedReward) return;
    if (EscapeHandler* escape = EscapeHandler::UnSafeInstance()) {
        escape->UnRegister(kBackKeyPriority, this, true);
    }
    if (auto* loader = LoadInScenes::Instance()) loader->LoadMenu();
}

void EndlessFinishUI::OnRewardClaimed() {
    ShowButtons(true);
    unclaimedReward = false;
}

void EndlessFinishUI::OnResetToCheckpointComplete() {
    ShowButtons(true);
}

}  // namespace Quorvale::Endless

/*
 * Runs the hub's entry steps across the engine's lifecycle calls and sends a player back to the
 * scene set of a saved tutorial step. Awake deals with the save store, quests and reward, and
 * Start with the session events. The tutorial controls first write the step to the preferences and
 * then load scenes, so the scenes that open find the step already stored.
 */
#include "game/hub/scene/HubManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/foundation/events/EventManager.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/liveops/config/AnalyticsManager.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/profile/account/Account.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/quests/QuestManager.h"
#include "game/quests/tutorial/TutorialManager.h"

namespace Quorvale::Hub {

void HubManager::Awake() {
    SecurePlayerPrefs::SetInt("LoadHub", 1);
    InitQuests();
    if (SecurePlayerPrefs::GetInt(kSpecialRewardKey, 0) != 0) return;
    Account* account = Account::Instance();
    // Players below level 1 have the reward marked as dealt with and never see the menu. This
    // method sets the flag on that path alone; opening the menu does not set it here.
    if (account && account->Level() < 1) {
        SecurePlayerPrefs::SetInt(kSpecialRewardKey, 1);
    } else if (auto* menus = Quorvale::UI::MenuManager::Instance()) {
        menus->OpenMenu("SpecialRewards", false, false);
    }
}

void HubManager::InitQuests() {
    for (const auto& quest : QuestManager::Quests) {
        if (quest && quest->QuestData) quest->QuestData->EnterHubMap();
    }
}

void HubManager::OnEnable() {
    Quorvale::Analytics::AnalyticsFacilitator::IAPLocation = "Hub";
}

void HubManager::Start() {
    Account* account = Account::Instance();
    // The session is announced before the return to the hub, so listeners to the second event find
    // the session already begun.
    if (account && !account->SessionStarted()) EventManager::SessionStart();
    EventManager::ReturnToHub();
}

void HubManager::TESTLoadTutorial() {
    engine::PlayerPrefs::SetInt(TutorialManager::kIndexKey, 0);
    LoadInScenes::Instance()->LoadMissionMapTutorial();
}

void HubManager::ResumeTutorial() {
    int step = engine::PlayerPrefs::GetInt(TutorialManager::kIndexKey, 0);
    // Valid steps run from 0 to one below kFinished; a finished or damaged value falls back to 0
    // instead of reaching the switch.
    if (step < 0 || step >= TutorialManager::kFinished) {
        engine::Log::Warning("Tutorial: the saved step " + std::to_string(step) +
                             " is no step; the tutorial starts over");
        step = 0;
    }
    engine::PlayerPrefs::SetInt(TutorialManager::kIndexKey, step);
    LoadInScenes* scenes = LoadInScenes::Instance();
    // Steps 1 and 5 are battles, loaded as gameplay tutorials 0 and 1; steps 3 and 6 take place in
    // the harbour. A saved 5 therefore loads gameplay tutorial 1.
    switch (step) {
        case 1:
            scenes->LoadGameplayTutorial(0);
            break;
        case 5:
            scenes->LoadGameplayTutorial(1);
            break;
        case 3:
        case 6:
            scenes->LoadMenu();
            break;
        default:  // the map's steps
            scenes->LoadMissionMapTutorial();
            break;
    }
}

}  // namespace Quorvale::Hub

#include "game/hub/scene/HubManager.h"

#include "engine/prefs/PlayerPrefs.h"
#include "game/foundation/events/EventManager.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/liveops/config/AnalyticsManager.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/profile/account/Account.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/quests/QuestManager.h"

namespace Quorvale::Hub {

void HubManager::Awake() {
    SecurePlayerPrefs::SetInt("LoadHub", 1);
    InitQuests();
    if (SecurePlayerPrefs::GetInt(kSpecialRewardKey, 0) != 0) return;
    Account* account = Account::Instance();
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
    if (account && !account->SessionStarted()) EventManager::SessionStart();
    EventManager::ReturnToHub();
}

void HubManager::TESTLoadTutorial() {
    engine::PlayerPrefs::SetInt("TutorialIndex", 0);
    LoadInScenes::Instance()->LoadMissionMapTutorial();
}

}  // namespace Quorvale::Hub

/*
 * Restarts the player's progress and chooses the scene to start in. DoRestart shows the loading
 * screen and starts Restart, which wipes the save store and then calls LoadGame. That order
 * matters: the wipe initialises the quests again, and LoadGame asks them for the first story
 * encounter.
 */
#include "game/profile/account/NewGame.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/liveops/api/IAdverts.h"
#include "game/liveops/api/ILiveOps.h"
#include "game/presentation/api/IScreens.h"
#include "game/profile/account/Account.h"
#include "game/profile/account/PlayerData.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/quests/api/IQuestLines.h"

void NewGame::Start() {
    // Decided once at Start; a scene loaded later does not change the button.
    if (NewGameButton) NewGameButton->SetActive(!engine::SceneManager::IsLoaded("Essentials"));
}

void NewGame::PressNewGame() {
    if (NewGameWarning) NewGameWarning->SetActive(true);
}

void NewGame::DoRestart() {
    providers::Provider<IScreens>::Get().ShowLoadingScreen();
    StartCoroutine(Restart());
}

engine::Routine NewGame::Restart() {
    co_await engine::WaitForSecondsRealtime(0.5f);
    ResetPlayerPrefs();
    LoadGame();
}

void NewGame::RestartGame() {
    ResetPlayerPrefs();
}

void NewGame::ResetPlayerPrefs() {
    WipeKeepingPurchases("Ulvo: NewGame: ResetPlayerPrefs");
}

void NewGame::WipeKeepingPurchases(const std::string& logLine) {
    // Read before DeleteAll, which would erase the value with the rest.
    const int kept = SecurePlayerPrefs::GetInt("PurchasedIAPCurrency", 0);
    engine::Log::Info(logLine);
    providers::Provider<ILiveOps>::Get().RemoveAllLocalNotifications();
    SecurePlayerPrefs::DeleteAll(true);
    SecurePlayerPrefs::SetInt("PurchasedIAPCurrency", kept);
    SecurePlayerPrefs::SetInt("IAPCurrency", kept);
    // With 50 bought gems both counters become 50 and the flag 0; with none, the flag is 1. The
    // account is reloaded only after these writes, when the store holds its final values.
    SecurePlayerPrefs::SetInt("CanShowAd", kept < 1 ? 1 : 0);
    Account::Instance()->Load();
    providers::Provider<IQuestLines>::Get().InitialiseQuests();
}

void NewGame::FixShowAd() {
    if (SecurePlayerPrefs::GetInt("CanShowAd", 1) != 0 &&
        SecurePlayerPrefs::GetInt("PurchasedCurrency", 0) >= 1) {
        SecurePlayerPrefs::SetInt("CanShowAd", 0);
    }
}

void NewGame::LoadGame() {
    // Tweens can hold plain pointers to scene objects, as LevelUpHandler's callbacks do, so they
    // are ended before the scenes change.
    engine::tween::Tweens::KillAll();
    providers::Provider<IAdverts>::Get().PrepareGameLoad();
    FixShowAd();
    if (auto enemy = providers::Provider<IQuestLines>::Get().FirstStoryEncounter()) {
        // The flag has to be set before the move, which leaves `enemy` empty.
        enemy->StoryQuestEnemy = true;
        PlayerData::CurrentEnemy = std::move(enemy);
    }
    // The battle scenes need an enemy; without one (no first story encounter) the new game
    // starts in the hub rather than waiting on the loading screen.
    if (!PlayerData::CurrentEnemy) {
        engine::Log::Info("NewGame: no current enemy; starting in the hub");
        LoadInScenes::Instance()->LoadMenu();
        return;
    }
    LoadInScenes::Instance()->LoadGameplay(CampaignMap::Default);
}

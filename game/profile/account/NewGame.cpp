#include "game/profile/account/NewGame.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "game/presentation/IScreens.h"
#include "game/profile/account/Account.h"
#include "game/profile/account/AccountServices.h"
#include "game/profile/account/PlayerData.h"
#include "game/profile/save/SecurePlayerPrefs.h"

void NewGame::Start() {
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
    const int kept = SecurePlayerPrefs::GetInt("PurchasedIAPCurrency", 0);
    engine::Log::Info(logLine);
    auto& services = AccountServices::Current();
    if (services.RemoveAllLocalNotifications) services.RemoveAllLocalNotifications();
    SecurePlayerPrefs::DeleteAll(true);
    SecurePlayerPrefs::SetInt("PurchasedIAPCurrency", kept);
    SecurePlayerPrefs::SetInt("IAPCurrency", kept);
    SecurePlayerPrefs::SetInt("CanShowAd", kept < 1 ? 1 : 0);
    Account::Instance()->Load();
    if (services.InitialiseQuests) services.InitialiseQuests();
}

void NewGame::FixShowAd() {
    if (SecurePlayerPrefs::GetInt("CanShowAd", 1) != 0 &&
        SecurePlayerPrefs::GetInt("PurchasedCurrency", 0) >= 1) {
        SecurePlayerPrefs::SetInt("CanShowAd", 0);
    }
}

void NewGame::LoadGame() {
    engine::tween::Tweens::KillAll();
    auto& services = AccountServices::Current();
    if (services.PrepareGameLoad) services.PrepareGameLoad();
    FixShowAd();
    if (services.FirstStoryEncounter) {
        if (auto enemy = services.FirstStoryEncounter()) {
            enemy->StoryQuestEnemy = true;
            PlayerData::CurrentEnemy = std::move(enemy);
        }
    }
    // The battle scenes need an enemy; without one (no first story encounter) the new game
    // starts in the hub rather than waiting on the loading screen.
    if (!PlayerData::CurrentEnemy && services.LoadHub) {
        engine::Log::Info("NewGame: no current enemy; starting in the hub");
        services.LoadHub();
        return;
    }
    if (services.LoadGameplay) services.LoadGameplay();
}

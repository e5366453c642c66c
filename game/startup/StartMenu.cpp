/*
 * Leads both title-screen choices through the house-advert gate into LoadGameAfterHouseAd, which
 * picks the scene. Continue runs the whole gate routine; a new game wipes an existing save first
 * and then enters the gate at LoadGame. Awake connects the gate, subscribes LoadData to the local
 * and cloud load events and calls it once itself, so the buttons and notices follow whichever data
 * is in.
 */
#include "game/startup/StartMenu.h"

#include <string>

#include "engine/core/Log.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/liveops/config/AnalyticsManager.h"
#include "game/presentation/loading/LoadingScreen.h"
#include "game/profile/account/Account.h"
#include "game/profile/account/NewGame.h"
#include "game/profile/save/CloudDatabase.h"
#include "game/profile/save/SecurePlayerPrefs.h"

using Quorvale::Cloud::CloudDatabase;

void StartMenu::Awake() {
    // Must be set before any button is used, since the gate does nothing on going on without it.
    HouseAds.OnGoOn = [this] { LoadGameAfterHouseAd(); };
    LoadInScenes::Instance()->ShowAdvertisement = false;
    Quorvale::Analytics::AnalyticsManager::CreateScreen("StartMenu");
    SecurePlayerPrefs::OnDataLoaded.Add(this, &StartMenu::LoadData);
    CloudDatabase::OnDataLoaded.Add(this, &StartMenu::LoadData);
    // Fills the screen from what the store holds now; the two events call it again when newer data
    // arrives.
    LoadData();
    StartFlow::CountStart();
    const bool loaded = StartFlow::CloudLoadCompleted();
    if (!loaded) CloudDatabase::Load();
    if (auto* notice = NoCloudDataWarning.Get()) notice->SetActive(!loaded);
}

void StartMenu::OnDestroy() {
    SecurePlayerPrefs::OnDataLoaded.Remove(this, &StartMenu::LoadData);
    CloudDatabase::OnDataLoaded.Remove(this, &StartMenu::LoadData);
}

void StartMenu::LoadData() {
    saveExists = SecurePlayerPrefs::GetInt("SaveGameExists", 0) != 0;
    if (auto* button = Continuebutton.Get()) button->SetInteractable(saveExists);
    if (auto* button = WhatsNewMenuButton.Get()) {
        engine::Ref<engine::GameObject> badge = NewMessageNotification;
        button->onClick.AddListener(this, [badge] {
            if (auto* b = badge.Get()) b->SetActive(false);
        });
    }
    // Seven news screens with a stored amount of 5 give 2 unread. At zero or below, the badge is
    // left as it is.
    const int unread =
        static_cast<int>(WhatsNewMenu.size()) - SecurePlayerPrefs::GetInt("NewUpdatesAmount", 0);
    if (unread > 0) {
        if (auto* badge = NewMessageNotification.Get()) badge->SetActive(true);
        if (auto* amount = NewMessageAmount.Get()) amount->SetText(std::to_string(unread));
    }
    if (auto* notice = NoCloudDataWarning.Get())
        notice->SetActive(!StartFlow::CloudLoadCompleted());
}

void StartMenu::ContinueButton() {
    Continue();
}

void StartMenu::Continue() {
    // Stops a gate routine still running from an earlier press, so two do not run side by side.
    StopCoroutine("Continue");
    StartCoroutine("Continue", HouseAds.Run());
}

void StartMenu::LoadGameAfterHouseAd() {
    LoadInScenes* loader = LoadInScenes::Instance();
    loader->ShowAdvertisement = false;
    // PrepareFirstPlace is called for its effects as well as its answer: it marks the save as
    // existing on every path, including the hub and the map.
    if (StartFlow::PrepareFirstPlace()) {
        loader->LoadGameplay(CampaignMap::Default);
    } else if (SecurePlayerPrefs::GetInt("LoadHub", 1) == 1) {
        loader->LoadMenu();
    } else {
        loader->LoadMissionMap();
    }
}

void StartMenu::NewGameButton() {
    NewGame(saveExists);
}

void StartMenu::NewGame(bool usedSaveSlot) {
    // With a save present this only raises the warning; nothing is wiped until one of the methods
    // leading to DoRestart is called.
    if (saveExists && usedSaveSlot) {
        if (auto* warning = NewGameWarning.Get()) warning->SetActive(true);
        return;
    }
    StartNewGame();
}

void StartMenu::NewGame(bool usedSaveSlot, int) {
    NewGame(usedSaveSlot);
}

void StartMenu::PlayTutorial() {
    StartNewGame();
}

void StartMenu::DontPlayTutorial() {
    skipTutorials_ = true;
    // Written now because without a save StartNewGame skips the wipe and goes straight to the
    // gate. With a save, the wipe removes it and Restart writes it again from skipTutorials_.
    MarkTutorialsSkipped();
    StartNewGame();
}

void StartMenu::MarkTutorialsSkipped() {
    // Every tutorial page then counts as already done.
    if (skipTutorials_) SecurePlayerPrefs::SetInt("SkipAllTutorials", 1);
}

void StartMenu::StartNewGame() {
    if (saveExists) {
        DoRestart();
    } else {
        HouseAds.LoadGame();
    }
}

void StartMenu::DoRestart() {
    // The loading screen goes up before the routine starts, so it covers the delay and the wipe.
    Quorvale::LoadingScreen::LoadingScreen::Instance()->ShowLoadingScreen();
    StartCoroutine(Restart());
}

engine::Routine StartMenu::Restart() {
    // Real time lets the half second pass even when the time scale is 0.
    co_await engine::WaitForSecondsRealtime(0.5f);
    ResetPlayerPrefs();
    // The wipe took the choice not to play the tutorial with it: it is written again.
    MarkTutorialsSkipped();
    HouseAds.LoadGame();
}

void StartMenu::ResetPlayerPrefs() {
    ::NewGame::WipeKeepingPurchases("Ulvo: StartMenu: ResetPlayerPrefs");
}

void StartMenu::TapCheatButtonLeft() {
    ++left;
}

void StartMenu::TapCheatButtonRight() {
    --left;
    ++right;
    // Matches on a right tap when both sides have been tapped five times: five left taps give left
    // 5, then five right taps give left 0 and right 5. The order may be mixed, but a sixth right
    // tap makes right 6, which no later tap brings back.
    if (left != 0 || right != 5) return;
    SecurePlayerPrefs::SetInt("SaveGameExists", 1);
    SecurePlayerPrefs::SetInt("CurrentStoryQuestIndex", 4);
    Account::Instance()->SetCurrentStoryQuestIndex(4);
    LoadInScenes::Instance()->LoadMenu();
}

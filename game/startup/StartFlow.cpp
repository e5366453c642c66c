/*
 * Provides the start counter and first-battle preparation, and a gate that puts a house advert in
 * front of a start flow. The gate's Run asks the switch and leads to LoadGame or GoOn; LoadGame
 * waits for the advert to close and then reaches GoOn too. wentOn_ and subscribed_ make sure that
 * repeated or late answers neither continue twice nor add a second listener.
 */
#include "game/startup/StartFlow.h"

#include "engine/prefs/PlayerPrefs.h"
#include "game/liveops/houseads/qv_interstitial.h"
#include "game/presentation/api/IScreens.h"
#include "game/presentation/loading/LoadingScreen.h"
#include "game/profile/account/Account.h"
#include "game/profile/account/NewGame.h"
#include "game/profile/account/PlayerData.h"
#include "game/profile/save/CloudDatabase.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/quests/api/IQuestLines.h"
#include "game/worldmap/api/EnemyShipData.h"

void StartFlow::CountStart() {
    const int counter = engine::PlayerPrefs::GetInt("StartUpCounter", 0);
    // The jump to 3 needs a counter of 0: level 7 goes 0, 3, 4, while level 2 goes 0, 1, 2.
    if (counter == 0 && Account::Instance()->Level() >= 5) {
        engine::PlayerPrefs::SetInt("StartUpCounter", 3);
    } else {
        engine::PlayerPrefs::SetInt("StartUpCounter", counter + 1);
    }
}

std::shared_ptr<MissionMap::EnemyShipData> StartFlow::PrepareFirstPlace() {
    SecurePlayerPrefs::SetInt("SaveGameExists", 1);
    Quorvale::LoadingScreen::LoadingScreen::Instance()->SetAdCooldown();
    NewGame::FixShowAd();
    IQuestLines& quests = providers::Provider<IQuestLines>::Get();
    quests.CheckStoryQuest();
    auto enemy = quests.FirstStoryEncounter();
    // Without an encounter the steps above have still taken effect, and PlayerData::CurrentEnemy
    // keeps its earlier value.
    if (enemy) {
        enemy->StoryQuestEnemy = true;
        PlayerData::CurrentEnemy = enemy;
    }
    return enemy;
}

bool StartFlow::CloudLoadCompleted() {
    const auto* cloud = Quorvale::Cloud::CloudDatabase::Instance();
    // A database that does not exist yet counts as not loaded.
    return cloud && cloud->LoadComplete();
}

HouseAdGate::HouseAdGate(engine::Behaviour* owner) : owner_(owner) {
    HouseAdsSettings.Key = "houseads";
    HouseAdsSettings.Owner = owner;
}

// The close listener captures this, so it must be removed before the gate goes away.
HouseAdGate::~HouseAdGate() {
    Unsubscribe();
}

engine::Routine HouseAdGate::Run() {
    // Reopens the gate, so a second Continue can go through it again.
    wentOn_ = false;
    // Shown as the scene loader shows and hides it: through the screens' provider.
    providers::Provider<IScreens>::Get().ShowLoadingScreen();
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    if (HouseAdsSettings.DidCheck()) {
        // Asked before (a second Continue): the switch's known state decides.
        if (HouseAdsSettings.IsActive()) {
            LoadGame();
        } else {
            GoOn();
        }
        co_return;
    }
    HouseAdsSettings.OnValidate([this](std::int64_t) { LoadGame(); }, [this] { GoOn(); });
}

void HouseAdGate::LoadGame() {
    if (wentOn_) return;
    qv_interstitial* ad = qv_interstitial::instance.Get();
    if (!ad) {
        GoOn();
        return;
    }
    // The listener is added before the advert is shown, so its closing is not missed, and only
    // once however often LoadGame is called.
    if (!subscribed_) {
        subscribed_ = true;
        ad->OnClose.Add(owner_, [this] { GoOn(); });
    }
    ad->ShowInterstitial();
}

void HouseAdGate::GoOn() {
    if (wentOn_) return;
    // Set before OnGoOn runs, so a call back into the gate from there returns at once.
    wentOn_ = true;
    Unsubscribe();
    if (OnGoOn) OnGoOn();
}

void HouseAdGate::Unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    // Removal goes by owner, so it also takes any other OnClose listener registered under the same
    // owner.
    if (qv_interstitial* ad = qv_interstitial::instance.Get()) ad->OnClose.RemoveAll(owner_);
}

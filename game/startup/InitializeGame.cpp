/*
 * Extends the general start-up with the game's own services and destination. Awake prepares saves,
 * notifications and the social switch; once the base class has passed the consent gate,
 * LoadSceneByIndex runs the house-advert gate, whose callback picks the first place to load.
 */
#include "game/startup/InitializeGame.h"

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/liveops/push/Notifications.h"
#include "game/profile/save/CloudDatabase.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "platform/getsocial/IGetSocial.h"
#include "platform/services/PlatformServices.h"

using Quorvale::Cloud::CloudDatabase;

InitializeGame::InitializeGame() {
    GetSocialEnabled.Key = "GetSocialEnabled";
    GetSocialEnabled.Owner = this;
}

void InitializeGame::Awake() {
    Initialization::Awake();
    // Set in Awake, before the state flow can reach the gate that needs it.
    HouseAds.OnGoOn = [this] { LoadGameAfterHouseAd(); };
    LoadInScenes::Instance()->ShowAdvertisement = false;
    SecurePlayerPrefs::OnDataLoaded.Add(this, &InitializeGame::LoadData);
    CloudDatabase::OnDataLoaded.Add(this, &InitializeGame::LoadData);
    // Called directly as well as on both events, so a derived LoadData must bear running several
    // times.
    LoadData();
    StartFlow::CountStart();
    if (!StartFlow::CloudLoadCompleted()) CloudDatabase::Load();
    engine::Log::Info("Initialize Notifications!");
    Notifications::Initialize();
    GetSocialEnabled.OnValidate([](std::int64_t) {
        if (auto social = platform::PlatformServices::Shared().getSocial) social->Init({});
    });
}

void InitializeGame::LoadSceneByIndex() {
    StartCoroutine(HouseAds.Run());
}

void InitializeGame::LoadGameAfterHouseAd() {
    LoadInScenes* loader = LoadInScenes::Instance();
    loader->ShowAdvertisement = false;
    LoadInScenes::SkipLoadEvent = true;
    // PrepareFirstPlace decides between the first battle and the menu.
    if (StartFlow::PrepareFirstPlace()) {
        engine::PlayerPrefs::SetInt("FirstPurchase", -1);
        loader->LoadGameplay(CampaignMap::Default);
    } else {
        loader->LoadMenu();
    }
}

void InitializeGame::OnDestroy() {
    // The events are static and outlive this object, so both subscriptions from Awake are taken
    // back.
    SecurePlayerPrefs::OnDataLoaded.Remove(this, &InitializeGame::LoadData);
    CloudDatabase::OnDataLoaded.Remove(this, &InitializeGame::LoadData);
}

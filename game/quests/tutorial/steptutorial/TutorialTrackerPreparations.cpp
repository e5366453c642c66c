// The tracker's preparations of the map, the battle and the harbour for a tutorial page, its
// grants, story steps, music and the tutorial's typed analytics events. A scene object that is
// not there skips its effect.

// The animation's header names the map's namespace inside itself: it comes before anything that
// declares the map's controller class.
#include "game/worldmap/mapscene/locations/MissionMapPlayAnimation.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/economy/daily/DailyRewardInitialize.h"
#include "game/foundation/events/EventManager.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/hub/api/ShipStats.h"
#include "game/hub/shipyard/GarageMenu.h"
#include "game/hub/shipyard/GaragePlayer.h"
#include "game/liveops/config/AnalyticsEventType.h"
#include "game/liveops/config/AnalyticsManager.h"
#include "game/liveops/offers/SpecialOfferBase.h"
#include "game/liveops/push/pushprompts/RateScreen.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/presentation/audio/PlayMusic.h"
#include "game/presentation/audio/StackFader.h"
#include "game/presentation/menus/MenuInfo.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/profile/account/Account.h"
#include "game/quests/QuestManager.h"
#include "game/quests/tutorial/IReset.h"
#include "game/quests/tutorial/steptutorial/TutorialEventTracker.h"
#include "game/ships/control/GUIInputController.h"
#include "game/ships/control/Player.h"
#include "game/ships/weapons/AmmoTypes.h"
#include "game/worldmap/api/MissionMapEvents.h"
#include "game/worldmap/mapscene/MapShip.h"
#include "game/worldmap/mapscene/MissionMap.h"
#include "game/worldmap/mapscene/PlayerMapShip.h"
#include "game/worldmap/mapscene/legendary/MissionMapLegendaryShips.h"
#include "game/worldmap/mapscene/locations/MapLocation.h"
#include "game/worldmap/mapscene/special/MissionMapTravelingMerchant.h"
#include "game/worldmap/mapscene/view/MissionMapIcons.h"

namespace Quorvale::Tutorial {

using Analytics = Quorvale::Analytics::AnalyticsManager;

namespace {

constexpr const char* kDailyRewards = "DailyRewards";
constexpr int kDefaultGems = 3000;
constexpr const char* kShipyardMenu = "ShipYard";
constexpr int kLessonShip = 1;
constexpr const char* kFullyUpgraded = "ShipYard/PurchaseButtons/FULLY_UPGRADED";

void ClearOfferBlockersIfBlocked() {
    if (SpecialOfferBase::SpecialOffersBlocked()) SpecialOfferBase::ClearOfferBlockers();
}

}  // namespace

std::vector<MapLocation*> TutorialEventTracker::Locations() {
    return engine::Object::FindObjectsOfType<MapLocation>(true);
}

void TutorialEventTracker::LoadMissionMap(int delay) {
    StartCoroutine(AfterRealtime(static_cast<float>(delay),
                                 [] { LoadInScenes::Instance()->LoadMissionMap(); }));
}

void TutorialEventTracker::SetStoryLocation() {
    for (MapLocation* location : Locations())
        location->gameObject()->SetActive(location->LocationID == LocationID::Story_Quest);
}

void TutorialEventTracker::SetSettlements() {
    DestroyDailyRewards();
    if (!missionMap_) {
        missionMap_ = engine::Object::FindObjectOfType<MissionMap::MissionMap>(true);
        if (missionMap_) missionMap_->StopSpawning();
    }
    for (auto* ship : engine::Object::FindObjectsOfType<MissionMap::MapShip>())
        ship->gameObject()->SetActive(false);
    for (MapLocation* location : Locations()) {
        if (location->LocationID != LocationID::Story_Quest)
            location->gameObject()->SetActive(false);
    }
}

void TutorialEventTracker::DestroyDailyRewards() {
    auto* menus = Quorvale::UI::MenuManager::Instance();
    if (!menus) return;
    menus->CloseMenu(std::string(kDailyRewards));
    std::shared_ptr<Quorvale::UI::MenuInfo> daily = menus->GetMenuInfo(kDailyRewards, true, true);
    if (!daily) return;
    if (engine::GameObject* panel = daily->MenuRect.Get()) {
        engine::Object::Destroy(panel);
        daily->Id = "-";
    }
}

void TutorialEventTracker::DisableMapEnemyShips() {
    if (auto* map = engine::Object::FindObjectOfType<MissionMap::MissionMap>())
        map->StopAndDisableAllShips();
    if (auto* legends = engine::Object::FindObjectOfType<MissionMap::MissionMapLegendaryShips>())
        legends->DisableAllLegendaryShips();
}

void TutorialEventTracker::ShowOnlyHubIcon() {
    if (auto* icons = engine::Object::FindObjectOfType<MissionMapIcons>())
        icons->DisableAllIcons({::LocationType::Hub});
}

void TutorialEventTracker::RemoveTravelingMerchant() {
    using MissionMap::TravelingMerchant::MissionMapTravelingMerchant;
    if (auto* merchant = engine::Object::FindObjectOfType<MissionMapTravelingMerchant>())
        engine::Object::Destroy(merchant);
}

void TutorialEventTracker::DisableShipInfo() {
    MissionMapEvents::TutorialDisableShipInfo();
}

void TutorialEventTracker::EnableShipInfo() {
    MissionMapEvents::TutorialEnableShipInfo();
}

void TutorialEventTracker::DisableAbandonQuest() {
    MissionMapEvents::TutorialDisableAbandonQuest();
}

void TutorialEventTracker::PlayMissionMapAnimation(const std::string& id) {
    MissionMap::MissionMapPlayAnimation::PlayMissionMapAnimation(id);
}

void TutorialEventTracker::ResetCamera() {
    MissionMapEvents::SetCameraTarget(CameraTarget::Player);
    engine::Time::SetTimeScale(1.0f);
}

void TutorialEventTracker::SetPlayerMapShipActive(bool value) {
    if (!playerMapShip_.Get())
        playerMapShip_ = engine::Ref<MissionMap::PlayerMapShip>(
            engine::Object::FindObjectOfType<MissionMap::PlayerMapShip>(true));
    MissionMap::PlayerMapShip* ship = playerMapShip_.Get();
    if (!ship) return;
    if (engine::Transform* sprite = ship->targetSprite.Get())
        sprite->gameObject()->SetActive(value);
    if (engine::Transform* marker = ship->playerMarker.Get())
        marker->gameObject()->SetActive(value);
}

void TutorialEventTracker::SetPlayerActive(bool value) {
    if (Player* ship = player()) ship->gameObject()->SetActive(value);
}

void TutorialEventTracker::SetStackFadeActive(bool value) {
    if (auto* fader = engine::Object::FindObjectOfType<Quorvale::Audio::StackFader>(true))
        fader->gameObject()->SetActive(value);
}

void TutorialEventTracker::HideSpecialOffers() {
    Analytics::IsTutorial = true;
    EventManager::TurnOffSpecialOffers();
}

void TutorialEventTracker::ShowSpecialOffers() {
    Analytics::IsTutorial = false;
    ClearOfferBlockersIfBlocked();
}

void TutorialEventTracker::DisableDailyRewards() {
    using Quorvale::DailyReward::DailyRewardInitialize;
    if (auto* daily = engine::Object::FindObjectOfType<DailyRewardInitialize>()) {
        daily->Reset();
        daily->SetEnabled(false);
    }
}

void TutorialEventTracker::DisableRateScreen() {
    if (auto* rate = engine::Object::FindObjectOfType<RateScreen>()) {
        rate->Close();
        rate->SetEnabled(false);
    }
}

void TutorialEventTracker::OpenMenus(const std::string& id) {
    if (auto* menus = Quorvale::UI::MenuManager::Instance()) menus->OpenMenu(id, true, true);
}

void TutorialEventTracker::CloseAllMenus() {
    if (auto* menus = Quorvale::UI::MenuManager::Instance()) menus->CloseAllMenus(false);
}

void TutorialEventTracker::SetShipIndex() {
    auto* menus = Quorvale::UI::MenuManager::Instance();
    std::shared_ptr<Quorvale::UI::MenuInfo> menu =
        menus ? menus->GetMenuInfo(kShipyardMenu, true, true) : nullptr;
    engine::GameObject* panel = menu ? menu->MenuRect.Get() : nullptr;
    auto* shipyard = panel ? panel->GetComponent<Quorvale::Garage::GarageMenu>() : nullptr;
    if (!shipyard) return;
    if (Account* account = Account::Instance();
        account && account->IapCurrencyProperty.HardSetProperty() < kShipGems)
        account->IapCurrencyProperty.SetProperty(kShipGems);
    shipyard->IsTutorial = true;
    // The lesson's ship is shown to be bought; only a ship the player owns becomes the current
    // one (a ship not yet bought must never sail).
    shipyard->ShowItem(kLessonShip);
    Quorvale::Garage::GaragePlayer* ship = shipyard->GetItem(kLessonShip);
    if (ship && ship->ShipSaveStats && ship->ShipSaveStats->Unlocked)
        shipyard->SelectItem(kLessonShip);
    if (GUIInputController* gui = GUIInputController::Instance()) {
        if (engine::Transform* badge = gui->FindByName(kFullyUpgraded))
            engine::Object::Destroy(badge->gameObject());
    }
}

void TutorialEventTracker::ResetObjects() {
    for (IReset* part : engine::Object::FindObjectsOfType<IReset>()) part->Reset();
}

// Grants and story.

void TutorialEventTracker::AddDefaultCurrency() {
    Account* account = Account::Instance();
    if (account && account->IapCurrencyProperty.HardSetProperty() < kDefaultGems)
        account->IapCurrencyProperty.AddCurrency(kDefaultGems);
}

void TutorialEventTracker::GiveChainShotAmmo() {
    if (Account* account = Account::Instance()) {
        Account::AmmoMap amounts = account->AmmoAmounts.HardSetProperty();
        int chain = 0, fire = 0;
        amounts.TryGetValue(ProjectileType::Chain, chain);
        amounts.TryGetValue(ProjectileType::Fireball, fire);
        prevChain_ = chain;
        prevFire_ = fire;
        amounts.Set(ProjectileType::Chain, -1);
        amounts.Set(ProjectileType::Fireball, -1);
        account->AmmoAmounts.SetProperty(std::move(amounts));
    }
    if (auto* ammo = engine::Object::FindObjectOfType<AmmoTypes>()) ammo->RefreshAmounts();
}

void TutorialEventTracker::ResetChainShotAmmo() {
    if (Account* account = Account::Instance()) {
        Account::AmmoMap amounts = account->AmmoAmounts.HardSetProperty();
        amounts.Set(ProjectileType::Chain, prevChain_);
        amounts.Set(ProjectileType::Fireball, prevFire_);
        account->AmmoAmounts.SetProperty(std::move(amounts));
    }
}

void TutorialEventTracker::CompleteStoryQuest() {
    if (Account* account = Account::Instance())
        account->SetCurrentStoryQuestIndex(account->CurrentStoryQuestIndex() + 1);
    QuestManager::CheckStoryQuest();
}

void TutorialEventTracker::SetTutorialId(int storyQuestID) {
    Account* account = Account::Instance();
    if (account) account->SetCurrentStoryQuestIndex(storyQuestID);
    QuestManager::CheckStoryQuest();
    if (account) account->Save();
}

void TutorialEventTracker::PlayMusic() {
    Quorvale::Audio::AudioManager::Instance()->PlayMusic(1.0f);
}

void TutorialEventTracker::StopMusic() {
    Quorvale::Audio::AudioManager::Instance()->StopMusic();
}

void TutorialEventTracker::DisableAllMusic() {
    if (auto* music = engine::Object::FindObjectOfType<::PlayMusic>())
        engine::Object::Destroy(music->gameObject());
    Quorvale::Audio::AudioManager::Instance()->StopMusic();
}

void TutorialEventTracker::TutorialBegin() {
    Analytics::CreateEvent(Quorvale::Analytics::AnalyticsEventType::TutorialBegin, {});
    Analytics::IsTutorial = true;
}

void TutorialEventTracker::TutorialComplete() {
    Analytics::CreateEvent(Quorvale::Analytics::AnalyticsEventType::TutorialComplete, {});
}

}  // namespace Quorvale::Tutorial

#include "game/startup/GameStaticState.h"

#include "engine/prefs/PlayerPrefs.h"

#include "game/items/equipment/screens/BuyAmmoPage.h"
#include "game/items/goods/WarehouseEvents.h"
#include "game/items/upgrades/UpgradeMaterial.h"
#include "game/liveops/ads/AAdsHandler.h"
#include "game/liveops/ads/AdMobHandler.h"
#include "game/liveops/ads/VideoAdHandler.h"
#include "game/liveops/config/AnalyticsManager.h"
#include "game/liveops/config/RemoteConfig.h"
#include "game/liveops/houseads/qv_interstitial.h"
#include "game/liveops/offers/ui/OfferButtons.h"
#include "game/liveops/push/PushNotification.h"
#include "game/liveops/store/IAPManager.h"
#include "game/net/NetworkEvents.h"
#include "game/net/library/NetworkGameHandler.h"
#include "game/net/lobby/NetworkSkillsUI.h"
#include "game/net/lobby/Shipyard.h"
#include "game/net/match/MessageHandler.h"
#include "game/net/match/NetworkAccount.h"
#include "game/net/match/NetworkEventManager.h"
#include "game/net/match/ScoreScreen.h"
#include "game/worldmap/MissionMapEvents.h"
#include "game/worldmap/special/TravelingMerchantSaveData.h"

void GameStaticState::Reset() {
    // The hubs first: the resets below may raise nothing, but a hub cleared last could keep a
    // listener a later reset re-adds.
    MissionMapEvents::ClearAll();
    MissionMap::TravelingMerchant::TravelingMerchantSaveData::ResetForTests();
    NetworkEvents::ClearAll();
    Tindrel::Networking::NetworkGameHandler::ResetForTests();
    Tindrel::Networking::MessageHandler::ResetForTests();
    Tindrel::Networking::NetworkEventManager::ResetForTests();
    Tindrel::Networking::NetworkAccount::ResetForTests();
    Tindrel::Networking::ScoreScreen::ResetForTests();
    Tindrel::Networking::Shipyard::ResetForTests();
    Tindrel::Networking::NetworkSkillList::ResetForTests();
    WarehouseEvents::ClearAll();

    // The owned material cards are read again from the next save store.
    UpgradeMaterials::ResetForTests();
    // The plain preferences are read again from the next data folder.
    engine::PlayerPrefs::ResetCache();

    // The screens' notifications that the achievements hear.
    Quorvale::Hub::BuyAmmoPage::OnBuyAmmo.Clear();

    Quorvale::Analytics::AnalyticsManager::ResetForTests();
    Quorvale::RemoteConfig::RemoteConfig::ResetForTests();
    Quorvale::Notification::PushNotification::ResetForTests();
    Quorvale::Ads::VideoAdHandler::ResetForTests();
    Quorvale::Ads::AAdsHandler::ResetForTests();
    // The ad network is asked for again, so a video comes from the next run's services.
    Quorvale::Ads::AdMobHandler::ResetNetworkForTests();
    qv_interstitial::ResetForTests();
    IAPManager::ResetForTests();
    Quorvale::IAP::SpecialOffers::UI::IAPButtonCurrentSpecialOffer::dontShowOffer = false;
}

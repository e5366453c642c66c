#include "game/startup/GameStartup.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Palette.h"
#include "game/economy/achievements/AchievementManager.h"
#include "game/economy/chests/ClaimTreasureUI.h"
#include "game/economy/chests/TreasureSceneLoaderUI.h"
#include "game/economy/core/CurrencyProperty.h"
#include "game/economy/core/PaymentInfo.h"
#include "game/economy/core/RewardManager.h"
#include "game/foundation/content/Database.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/foundation/scenes/LoadInScenesServices.h"
#include "game/items/goods/InventoryTransfer.h"
#include "game/liveops/ads/AAdsHandler.h"
#include "game/liveops/ads/VideoAdHandler.h"
#include "game/liveops/config/AnalyticsManager.h"
#include "game/liveops/config/RemoteConfigObject.h"
#include "game/liveops/houseads/qv_interstitial.h"
#include "game/liveops/push/PushNotification.h"
#include "game/liveops/push/PushNotificationRewardManager.h"
#include "game/liveops/store/DefaultProduct.h"
#include "game/liveops/store/IAPManager.h"
#include "game/liveops/store/IAPProduct.h"
#include "game/liveops/store/shop/ShopCards.h"
#include "game/missions/battle/GameManager.h"
#include "game/missions/end/EndScreenServices.h"
#include "game/missions/end/Looting.h"
#include "game/presentation/loading/LoadingScreen.h"
#include "game/presentation/loading/LoadingScreenServices.h"
#include "game/presentation/menus/MenuInfo.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/presentation/menus/MessageMenu.h"
#include "game/presentation/widgets/UISwitchMenu.h"
#include "game/profile/account/Account.h"
#include "game/profile/account/AccountServices.h"
#include "game/profile/account/PlayerData.h"
#include "game/profile/save/SaveServices.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/profile/social/PlayerStatsManager.h"
#include "game/profile/social/SocialManager.h"
#include "game/quests/MainQuestline.h"
#include "game/quests/QuestManager.h"
#include "game/quests/StoryQuestline.h"
#include "game/quests/governor/GovernorQuests.h"
#include "game/quests/governor/SettlementConvoyQuest.h"
#include "game/ships/core/PlayerShipData.h"
#include "game/startup/InstallProviders.h"
#include "game/startup/ShipyardWiring.h"
#include "game/startup/TreasureWiring.h"
#include "game/worldmap/EnemyShipData.h"
#include "game/worldmap/MissionMapEvents.h"

namespace {

using Quorvale::Ads::AAdsHandler;
using Quorvale::Analytics::AnalyticsEventType;
using Quorvale::Analytics::AnalyticsManager;
using Quorvale::LoadingScreen::IInterstitialAds;
using Quorvale::LoadingScreen::LoadingScreen;
using Quorvale::LoadingScreen::LoadingScreenServices;

// The loading screen's advert seam over the live advert handler: calls go to the handler that
// is live now, and its interstitial notices are passed on.
class LiveInterstitials : public IInterstitialAds {
public:
    AAdsHandler* Bind() {
        AAdsHandler* handler = AAdsHandler::Instance();
        if (handler == bound_.Get()) return handler;
        if (AAdsHandler* old = bound_.Get()) {
            old->OnInterstitialAdHide.RemoveAll(this);
            old->OnInterstitialAdShowFailed.RemoveAll(this);
        }
        bound_ = engine::Ref<AAdsHandler>(handler);
        if (handler) {
            handler->OnInterstitialAdHide.Add(
                this, [this](const std::string& text) { OnInterstitialAdHide.Invoke(text); });
            handler->OnInterstitialAdShowFailed.Add(
                this, [this](const std::string& text) { OnInterstitialAdShowFailed.Invoke(text); });
        }
        return handler;
    }
    void ShowInterstitialAd() override {
        if (AAdsHandler* h = Bind()) h->ShowInterstitialAd();
    }
    void PreloadInterstitialAd() override {
        if (AAdsHandler* h = Bind()) h->PreloadInterstitialAd();
    }
    void HideBannerAd() override {
        if (AAdsHandler* h = Bind()) h->HideBannerAd();
    }

private:
    engine::Ref<AAdsHandler> bound_;
};

struct Wiring {
    LiveInterstitials interstitials;
    // The loader's adverts switch: asked the first time, later its known state.
    Quorvale::RemoteConfig::RemoteConfigObject adsEnabled;
    bool done = false;
};

Wiring& W() {
    static Wiring wiring;
    return wiring;
}

LoadingScreen* Screen() {
    return LoadingScreen::Instance();
}

// What the level-up event reads of the profile: its level, the current ship's name, gold, gems.
std::optional<Quorvale::Analytics::AnalyticsProfile> ProfileForAnalytics() {
    Account* account = Account::Instance();
    if (!account) return std::nullopt;
    Quorvale::Analytics::AnalyticsProfile profile;
    profile.level = account->Level();
    if (PlayerShipData* ship = account->CurrentPlayerShipData()) {
        profile.shipName = ship->UIFriendlyName;
    }
    profile.gold = account->HardCurrency();
    profile.gems = account->IAPCurrency();
    return profile;
}

// The currency counters' earn, spend and pack reports as analytics events; the last packs
// bought come from the plain preferences.
CurrencyProperty::Reports CurrencyReports() {
    CurrencyProperty::Reports reports;
    reports.Earn = [](const std::string& id, int value) {
        AnalyticsManager::CreateEvent(AnalyticsEventType::EarnCurrency, {id, value});
    };
    reports.Spend = [](const std::string& itemName, const std::string& id, int value) {
        AnalyticsManager::CreateEvent(AnalyticsEventType::SpendCurrency, {itemName, id, value});
    };
    reports.Category = [](const std::string& category, const std::string& text) {
        AnalyticsManager::CreateEvent(category, text);
    };
    reports.StoredInt = [](const std::string& key) { return engine::PlayerPrefs::GetInt(key, 0); };
    return reports;
}

// The economy's formulas behind the profile, the encounters and the loot window, and the shop
// that a short purse opens.
// The store prices of the content pay through the store manager: each purchase asked for
// waits for its product's completion, or for a failure naming that product or none.
struct PendingStorePurchase {
    std::string productId;
    std::function<void()> done;
    std::function<void(const std::string&)> failed;
};

std::vector<PendingStorePurchase>& PendingStorePurchases() {
    static std::vector<PendingStorePurchase> pending;
    return pending;
}

void SettleStorePurchases(IAPProduct* product, const std::string* failure) {
    auto& pending = PendingStorePurchases();
    for (std::size_t i = 0; i < pending.size();) {
        const bool settled =
            product ? pending[i].productId == product->ProductId : failure != nullptr;
        if (!settled) {
            ++i;
            continue;
        }
        PendingStorePurchase purchase = std::move(pending[i]);
        pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(i));
        if (failure) {
            if (purchase.failed) purchase.failed(*failure);
        } else {
            if (purchase.done) purchase.done();
            return;  // one completion settles one purchase
        }
    }
}

void InstallStorePayments() {
    PendingStorePurchases().clear();
    // Gems short for a purchase that skips the shop page: the pack that covers them is bought.
    Quorvale::IAP::UI::IAPGemsShortageHelper::ResetForTests();
    CurrencyProperty::BuyGemsShortage = [](int missing) {
        return Quorvale::IAP::UI::IAPGemsShortageHelper::Instance().BuyGemsShortage(missing);
    };
    IAPManager::OnPurchase.Remove(&W());
    IAPManager::OnFail.Remove(&W());
    IAPManager::OnPurchase.Add(&W(), [](IAPProduct* product) {
        if (product) SettleStorePurchases(product, nullptr);
    });
    IAPManager::OnFail.Add(&W(), [](const std::string& message, IAPProduct* product) {
        SettleStorePurchases(product, &message);
    });
    PaymentInfo::StoreService.Knows = [](const std::string& id) {
        return IAPManager::GetProduct(id) != nullptr;
    };
    // The price is known once the store has described the product; until then nothing is said.
    PaymentInfo::StoreService.Metadata =
        [](const std::string& id, std::function<void(const std::string&, float)> onPrice) {
            IAPProduct* product = IAPManager::GetProduct(id);
            if (!product || !product->product || !onPrice) return;
            const auto& metadata = product->product->metadata;
            onPrice(metadata.localizedPriceString, static_cast<float>(metadata.localizedPrice));
        };
    // A push gift of a product the push catalogue lists, when the store holds it: granted as a
    // completed purchase.
    auto& push = Quorvale::PushNotificationRewards::PushRewardServices::Current();
    push.IsPushRewardProduct = [](const std::string& id) {
        return IAPManager::GetProduct(id) != nullptr;
    };
    push.ProductTitle = [](const std::string& id) -> std::optional<std::string> {
        auto* product = dynamic_cast<DefaultProduct*>(IAPManager::GetProduct(id));
        if (!product) return std::nullopt;
        const std::string title =
            product->LocalizedTitle.empty()
                ? std::string()
                : engine::LocalizationManager::GetTranslation(product->LocalizedTitle);
        return title.empty() ? product->Titel : title;
    };
    push.GrantProduct = [](const std::string& id) {
        IAPProduct* product = IAPManager::GetProduct(id);
        if (!product) return false;
        product->OnProductPurchase();
        return true;
    };
    PaymentInfo::StoreService.Buy = [](const std::string& id, std::function<void()> done,
                                       std::function<void(const std::string&)> failed) {
        IAPManager* store = IAPManager::UnSafeInstance();
        IAPProduct* product = IAPManager::GetProduct(id);
        if (!store || !product) {
            if (failed) failed("the store is not running");
            return;
        }
        PendingStorePurchases().push_back({id, std::move(done), std::move(failed)});
        store->BuyProduct(product);
    };
}

void InstallTreasureRoom() {
    // The battle-end chest screen: the battle's flag, the current ship's class, and the id the
    // loot window hands to the chest menu.
    using Quorvale::MiniGames::Treasury::TreasureScreen;
    TreasureScreen::Current().TreasureHandled = []() -> bool* {
        GameManager* manager = GameManager::Instance();
        return manager ? &manager->TreasureHandled : nullptr;
    };
    TreasureScreen::Current().NeptuneShip = [] {
        Account* account = Account::UnSafeInstance();
        PlayerShipData* ship = account ? account->CurrentPlayerShipData() : nullptr;
        return ship && ship->ShipClass == ShipClass::Neptune;
    };
    Looting::ChestRewards().SetTreasureID = [](Quorvale::UI::MenuInfo& menu,
                                               const std::string& treasureId) {
        if (!menu.MenuRect) return;
        if (auto* screen = menu.MenuRect->GetComponentInChildren<TreasureScreen>(true))
            screen->TreasureID = treasureId;
    };
}

void InstallEconomy(AccountServices& account) {
    account.OpenShop = [](const std::string& menuId, int page) {
        auto* menus = Quorvale::UI::MenuManager::Instance();
        Quorvale::UI::MenuInfo* menu = menus ? menus->OpenMenu(menuId, false, true) : nullptr;
        if (!menu || !menu->MenuRect) return;
        if (auto* pages = menu->MenuRect->GetComponentInChildren<Quorvale::UI::UISwitchMenu>())
            pages->SetSelection(page);
    };
    MissionMap::EnemyShipData::CombatExperience = [](int level) {
        return RewardManager::GetExperienceFromCombatLevel(level);
    };
    GovernorQuestServices& governor = GovernorQuestServices::Current();
    governor.MakeEnemy = [](int level, Factions faction) {
        return MissionMap::EnemyShipData::ForLevelAndFaction(level, faction);
    };
    governor.MakeNamedShip = [](int level, Factions faction, const std::string& name,
                                bool localisedName) {
        return MissionMap::EnemyShipData::ForLevelFactionAndName(level, faction, name,
                                                                 localisedName);
    };
    Looting::ChestRewards().GetChestReward = [](int level, std::string& treasureId) {
        std::optional<NetworkReward> reward;
        if (!RewardManager::GetChestReward(level, reward) || !reward) return false;
        treasureId = reward->TreasureID;
        return true;
    };
    InventoryTransfer::Services& goods = InventoryTransfer::Current();
    goods.MessageBox = [](const std::string& text, const std::string& title) {
        if (auto* menus = Quorvale::UI::MenuManager::Instance())
            menus->MessageBox(text, title, Quorvale::UI::MessageType::Okay);
    };
    goods.RequestShipInventory = [] { return MissionMapEvents::RequestShipInventory(); };
    goods.RequestWarehouseInventory = [] { return MissionMapEvents::RequestWarehouseInventory(); };
    CurrencyProperty::Analytics = CurrencyReports();
    InstallStorePayments();
    InstallTreasureRoom();
}

// The video front's messages and cool-down: Okay windows of the menu manager, the loading
// screen's advert cool-down; texts from the localisation tables.
Quorvale::Ads::VideoAdServices VideoAdPieces() {
    Quorvale::Ads::VideoAdServices video;
    video.MessageBox = [](const std::string& text, const std::string& title) -> std::string {
        auto* menus = Quorvale::UI::MenuManager::Instance();
        if (!menus) return {};
        auto* window = menus->MessageBox(text, title, Quorvale::UI::MessageType::Okay);
        return window ? window->MenuId : std::string();
    };
    video.CloseMenu = [](const std::string& menuId) {
        if (auto* menus = Quorvale::UI::MenuManager::Instance()) menus->CloseMenu(menuId);
    };
    video.SetAdCooldown = [] {
        if (LoadingScreen* screen = Screen()) screen->SetAdCooldown();
    };
    return video;
}

// The questline entry at the profile's current index, none outside the line.
const MainQuestProperties* CurrentMainEntry() {
    Database* db = Database::Instance();
    Account* account = Account::Instance();
    if (!db || !db->MainQuestline || !account) return nullptr;
    const auto& entries = db->MainQuestline->MainQuestLineProperties;
    const int i = account->CurrentMainQuestIndex();
    return i >= 0 && i < static_cast<int>(entries.size()) ? &entries[static_cast<std::size_t>(i)]
                                                          : nullptr;
}

const StoryQuestLineProperty* CurrentStoryEntry() {
    Database* db = Database::Instance();
    Account* account = Account::Instance();
    if (!db || !db->StoryQuestline || !account) return nullptr;
    const auto& entries = db->StoryQuestline->StoryQuestLineProperties;
    const int i = account->CurrentStoryQuestIndex();
    return i >= 0 && i < static_cast<int>(entries.size()) ? &entries[static_cast<std::size_t>(i)]
                                                          : nullptr;
}

int SlotExperience(const std::shared_ptr<Quest>& slot) {
    return slot && slot->QuestData ? static_cast<int>(slot->QuestData->Experience) : 0;
}

// The quest registry's pieces of the profile, the scene loader and the battle's end screen.
void InstallQuests(LoadInScenesServices& scenes, AccountServices& account) {
    RegisterQuestTypes();
    scenes.StoryQuestType = []() -> std::optional<QuestType> {
        const auto story = QuestManager::GetQuest<StoryQuestData>();
        if (!story) return std::nullopt;
        return story->QuestType;
    };
    scenes.StoryQuestEntry = []() -> std::optional<StoryQuestScenes> {
        const StoryQuestLineProperty* e = CurrentStoryEntry();
        if (!e) return std::nullopt;
        return StoryQuestScenes{e->HubSceneName, e->MissionMapSceneName, e->EnvironmentSceneName,
                                e->MissionSceneName};
    };

    // The start-up asks before any quest screen has built the registry from the profile.
    account.CheckMainQuest = [] {
        if (!QuestManager::init) QuestManager::Initialise();
        QuestManager::CheckMainQuest();
    };
    account.CheckStoryQuest = [] {
        if (!QuestManager::init) QuestManager::Initialise();
        QuestManager::CheckStoryQuest();
    };
    account.InitialiseQuests = [] { QuestManager::Initialise(); };
    account.FirstStoryEncounter = []() -> std::shared_ptr<MissionMap::EnemyShipData> {
        if (!QuestManager::init) QuestManager::Initialise();
        QuestManager::CheckStoryQuest();
        const auto story = QuestManager::GetQuest<StoryQuestData>();
        const StoryQuestLineProperty* e = CurrentStoryEntry();
        if (!story || !e || story->StoryQuestID != StoryQuestID::StoryQuest1 ||
            story->QuestType == QuestType::ReachLevel)
            return nullptr;
        auto enemy =
            MissionMap::EnemyShipData::ForLevel(std::max(1, e->LevelRequired), false, false);
        enemy->IsStoryQuest = true;
        return enemy;
    };

    EndScreenServices& end = EndScreenServices::Current();
    end.HandleProgression = [](Factions faction, int amount) {
        QuestManager::HandleProgression(faction, amount);
    };
    // A battle left or lost with the convoy at the player's side stores its health too.
    end.ConvoySettlementQuestActive = [] {
        return std::dynamic_pointer_cast<SettlementConvoyQuestData>(
                   QuestManager::GetCurrentSettlementQuestData()) != nullptr;
    };
    end.MainQuestExperience = [] { return SlotExperience(QuestManager::MainQuest); };
    end.StoryQuestExperience = [] { return SlotExperience(QuestManager::StoryQuest); };
    end.MainQuestReward = [] {
        const MainQuestProperties* e = CurrentMainEntry();
        return e ? e->Reward : 0;
    };
    end.StoryQuestReward = [] {
        const StoryQuestLineProperty* e = CurrentStoryEntry();
        return e ? e->Reward : 0;
    };
    end.ClearMainQuest = [] { QuestManager::ClearMainQuest(); };
    end.CheckStoryQuest = [] { QuestManager::CheckStoryQuest(); };
    end.ActiveStoryQuest = [] {
        const auto story = QuestManager::GetQuest<StoryQuestData>();
        return story ? static_cast<int>(story->StoryQuestID) : 0;
    };
}

}  // namespace

void GameStartup::SetUp() {
    // Installed afresh on every call: a reset of the static state takes the providers away.
    InstallProviders();
    Wiring& w = W();
    if (w.done) return;
    w.done = true;
    engine::Palette::LoadFile(engine::Resources::FileFor("Palette").string());
    w.adsEnabled.Key = "interstitial_ads_enabled";

    LoadingScreenServices::AdsHandler = []() -> IInterstitialAds* {
        return W().interstitials.Bind() ? &W().interstitials : nullptr;
    };

    LoadInScenesServices scenes;
    scenes.NoAds = [] { return Account::Instance()->NoAds(); };
    scenes.ShowLoadingScreen = [] { Screen()->ShowLoadingScreen(); };
    scenes.HideLoadingScreen = [] { Screen()->HideLoadingScreen(); };
    scenes.FinishLoadingWithAdvert = [] { Screen()->LoadFake(nullptr, true); };
    scenes.RestartAdCooldown = [] { Screen()->SetAdCooldown(); };
    scenes.HasAdsHandler = [] { return AAdsHandler::Instance() != nullptr; };
    scenes.ShowTopBanner = [] {
        if (AAdsHandler* h = AAdsHandler::Instance())
            h->ShowBannerAd(Quorvale::Ads::BannerPosition::Top, "");
    };
    scenes.HideBanner = [] {
        if (AAdsHandler* h = AAdsHandler::Instance()) h->HideBannerAd();
    };
    scenes.AdsEnabled = [] {
        auto& sw = W().adsEnabled;
        if (!sw.DidCheck()) sw.OnValidate([](std::int64_t) {});
        return sw.IsActive();
    };
    scenes.CurrentEnemy = []() -> std::optional<EncounterSceneFlags> {
        if (!PlayerData::CurrentEnemy) return std::nullopt;
        return EncounterSceneFlags{PlayerData::CurrentEnemy->StoryQuestEnemy,
                                   PlayerData::CurrentEnemy->MainQuestEnemy};
    };
    scenes.GetSaveInt = [](const std::string& key, int fallback) {
        return SecurePlayerPrefs::GetInt(key, fallback);
    };
    scenes.SetSaveInt = [](const std::string& key, int value) {
        SecurePlayerPrefs::SetInt(key, value);
    };
    scenes.SaveStore = [] { SecurePlayerPrefs::Save(); };
    AccountServices& account = AccountServices::Current();
    InstallQuests(scenes, account);
    InstallShipyard(scenes);
    InstallTreasures(scenes);
    LoadInScenesServices::Set(std::move(scenes));

    account.ShowLoadingScreen = [] { Screen()->ShowLoadingScreen(); };
    account.RemoveAllLocalNotifications = [] {
        Quorvale::Notification::PushNotification::RemoveAllLocalNotifications();
    };
    account.PrepareGameLoad = [] {
        LoadInScenes::Instance()->ShowAdvertisement = false;
        Screen()->SetAdCooldown();
    };
    account.LoadGameplay = [] { LoadInScenes::Instance()->LoadGameplay(CampaignMap::Default); };
    account.LoadHub = [] { LoadInScenes::Instance()->LoadMenu(); };
    account.ReportLevelUp = [] { AnalyticsManager::CreateEvent(AnalyticsEventType::LevelUp, {}); };
    // Level gains counted in the statistics and achievements; the seconds of play for the
    // advert cool-down.
    Quorvale::SocialPlatforms::PlayerStatsManager::InstallAccountHooks();

    AnalyticsManager::SetProfileSource(ProfileForAnalytics);
    InstallEconomy(account);
    Quorvale::Ads::VideoAdHandler::SetServices(VideoAdPieces());

    SaveServices& save = SaveServices::Current();
    save.DeviceIdentifier = [] { return qv_interstitial::UniqueIdentifier; };
    save.AddDeviceIdentifierSetHandler = [](std::function<void()> handler) {
        qv_interstitial::OnUniqueIdentifierSet.Add(&W(), std::move(handler));
    };
    save.AddLogOutHandler = [](std::function<void()> handler) {
        Quorvale::SocialPlatforms::SocialManager::OnLogOut.Add(&W(), std::move(handler));
    };
    save.LoadCurrentScene = [] { LoadInScenes::Instance()->LoadCurrentScene(); };

    // The achievements count from the first place the scene loader reaches: the manager is
    // made then, and its records attach the hooks of the state just loaded.
    LoadInScenes::OnSceneLoaded.Add(&W(),
                                    [] { Quorvale::Achievements::AchievementManager::Instance(); });
}

void GameStartup::ResetForTests() {
    Wiring& w = W();
    w.done = false;
    w.adsEnabled = {};
    LoadingScreenServices::AdsHandler = nullptr;
    LoadInScenesServices::Reset();
    AnalyticsManager::SetProfileSource({});
    CurrencyProperty::Analytics = {};
    CurrencyProperty::BuyGemsShortage = nullptr;
    Quorvale::IAP::UI::IAPGemsShortageHelper::ResetForTests();
    PaymentInfo::StoreService = {};
    Quorvale::PushNotificationRewards::PushRewardServices::Current().IsPushRewardProduct = nullptr;
    Quorvale::PushNotificationRewards::PushRewardServices::Current().GrantProduct = nullptr;
    Quorvale::PushNotificationRewards::PushRewardServices::Current().ProductTitle = nullptr;
    TreasureSceneLoaderUI::ResetForTests();
    PendingStorePurchases().clear();
    IAPManager::OnPurchase.Remove(&W());
    IAPManager::OnFail.Remove(&W());
    MissionMap::EnemyShipData::CombatExperience = nullptr;
    GovernorQuestServices::Current() = {};
    Looting::ChestRewards() = {};
    InventoryTransfer::Current() = {};
    Quorvale::MiniGames::Treasury::TreasureScreen::Current() = {};
    Quorvale::Ads::VideoAdHandler::SetServices({});
    EndScreenServices::Reset();
    QuestManager::ResetForTests();
    LoadInScenes::OnSceneLoaded.RemoveAll(&W());
    ResetShipyard();
}

/*
 * Connects the game's provider interfaces to the store, the adverts, remote config, analytics and
 * notifications, mostly by passing calls straight on. The shop provider adds state of its own:
 * BuyProduct stores the caller's callbacks in pending_, and the store's purchase and failure
 * notices settle them later by product id. The adverts side keeps its interstitial forwarder and
 * its switch outside the provider, as objects that live for the run, so pointers and listeners
 * held elsewhere survive a newly made provider.
 */
#include "game/liveops/store/shop/ShopProviders.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "BuildCheats.h"
#include "engine/core/Ref.h"
#include "engine/core/StaticState.h"
#include "engine/i18n/LocalizationManager.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/liveops/ads/AAdsHandler.h"
#include "game/liveops/config/AnalyticsManager.h"
#include "game/liveops/config/RemoteConfig.h"
#include "game/liveops/config/RemoteConfigObject.h"
#include "game/liveops/push/PushNotification.h"
#include "game/liveops/store/DefaultProduct.h"
#include "game/liveops/store/IAPManager.h"
#include "game/liveops/store/IAPProduct.h"
#include "game/liveops/store/ShipProduct.h"
#include "game/liveops/store/shop/ShopCards.h"
#include "game/presentation/loading/LoadingScreen.h"
#include "game/presentation/menus/MenuInfo.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/presentation/widgets/UISwitchMenu.h"
#include "game/profile/account/Account.h"
#include "game/profile/time/ProtectedTime.h"

namespace {

using Quorvale::Ads::AAdsHandler;
using Quorvale::Ads::IInterstitialAds;
using Quorvale::LoadingScreen::LoadingScreen;
using Quorvale::RemoteConfig::RemoteConfig;

// The loading screen's interstitials over the live advert handler: calls go to the handler that
// is live now, and its interstitial notices are passed on. One for the run, so a listener of its
// notices outlives a new install of the providers.
class LiveInterstitials : public IInterstitialAds {
public:
    // Returns the live handler, or null, after moving the two notice subscriptions to it if it
    // changed. Binding happens only when a call comes through this object or InterstitialAds, so a
    // replaced handler's notices are passed on from the next such call.
    AAdsHandler* Bind() {
        AAdsHandler* handler = AAdsHandler::Instance();
        if (handler == bound_.Get()) return handler;
        // The old handler may still exist beside the new one; left subscribed, its notices would
        // keep coming through as well.
        if (AAdsHandler* old = bound_.Get()) {
            old->OnInterstitialAdHide.RemoveAll(this);
            old->OnInterstitialAdShowFailed.RemoveAll(this);
        }
        bound_ = engine::Ref<AAdsHandler>(handler);
        if (handler) {
            // Registered under this object as owner, which is the key RemoveAll uses above to take
            // them off again.
            handler->OnInterstitialAdHide.Add(
                this, [this](const std::string& text) { OnInterstitialAdHide.Invoke(text); });
            handler->OnInterstitialAdShowFailed.Add(
                this, [this](const std::string& text) { OnInterstitialAdShowFailed.Invoke(text); });
        }
        return handler;
    }
    // Without a live handler this does nothing, and neither the hide nor the failure notice is
    // raised from here.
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

// The reset destroys and rebuilds the object in place, so its address stays the same while its
// listeners and its bound handler are dropped.
LiveInterstitials& Interstitials() {
    static LiveInterstitials interstitials;
    // Its notifications are a listener list of their own; the next run binds a new handler.
    SALTREIGN_RESET_LOCAL_IN(Events, interstitials, std::destroy_at(&interstitials);
                             std::construct_at(&interstitials));
    return interstitials;
}

// The loader's adverts switch: asked the first time, later its known state. It lives for the
// run, as a remote answer may still arrive for it after a new install of the providers.
Quorvale::RemoteConfig::RemoteConfigObject& AdsSwitch() {
    static Quorvale::RemoteConfig::RemoteConfigObject adsSwitch;
    // The next run asks again.
    SALTREIGN_RESET_LOCAL(adsSwitch, std::destroy_at(&adsSwitch); std::construct_at(&adsSwitch));
    return adsSwitch;
}

LoadingScreen* Screen() {
    return LoadingScreen::Instance();
}

}  // namespace

// ---- the shop ----

ShopProvider::ShopProvider() {
    // Both handlers capture this provider, so the destructor has to take them off. A purchase
    // without a product is ignored, whereas a failure without one is passed on and fails
    // everything pending.
    IAPManager::OnPurchase.Add(this, [this](IAPProduct* product) {
        if (product) SettlePurchases(product, nullptr);
    });
    IAPManager::OnFail.Add(this, [this](const std::string& message, IAPProduct* product) {
        SettlePurchases(product, &message);
    });
}

ShopProvider::~ShopProvider() {
    IAPManager::OnPurchase.RemoveAll(this);
    IAPManager::OnFail.RemoveAll(this);
}

// Settles pending purchases; a null failure means success. With A, B, A pending, a purchase of A
// completes the first A only, a failure of A fails both, and a failure without a product fails all
// three.
void ShopProvider::SettlePurchases(IAPProduct* product, const std::string* failure) {
    for (std::size_t i = 0; i < pending_.size();) {
        const bool settled =
            product ? pending_[i].productId == product->ProductId : failure != nullptr;
        if (!settled) {
            ++i;
            continue;
        }
        // Moved out and erased before its callback runs, because the callback may start another
        // purchase and so change pending_. The index is not advanced after an erase, since the
        // next entry slides into its place.
        PendingPurchase purchase = std::move(pending_[i]);
        pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(i));
        if (failure) {
            if (purchase.failed) purchase.failed(*failure);
        } else {
            if (purchase.done) purchase.done();
            return;  // one completion settles one purchase
        }
    }
}

// Opens the menu and then selects the page. A menu without a page switcher stays open as it is.
void ShopProvider::OpenShop(const std::string& menuId, int page) {
    auto* menus = Quorvale::UI::MenuManager::Instance();
    Quorvale::UI::MenuInfo* menu = menus ? menus->OpenMenu(menuId, false, true) : nullptr;
    if (!menu || !menu->MenuRect) return;
    if (auto* pages = menu->MenuRect->GetComponentInChildren<Quorvale::UI::UISwitchMenu>())
        pages->SetSelection(page);
}

bool ShopProvider::NoAds() {
    return Account::Instance()->NoAds();
}

bool ShopProvider::HasProduct(const std::string& id) {
    return IAPManager::GetProduct(id) != nullptr;
}

// Calls onPrice at most once, before returning. A product the store has not bound yet gives no
// call at all, so the caller keeps what it was showing. The number is narrowed to float and may be
// rounded; the text is the store's own.
void ShopProvider::ProductPrice(const std::string& id,
                                std::function<void(const std::string& text, float price)> onPrice) {
    IAPProduct* product = IAPManager::GetProduct(id);
    if (!product || !product->product || !onPrice) return;
    const auto& metadata = product->product->metadata;
    onPrice(metadata.localizedPriceString, static_cast<float>(metadata.localizedPrice));
}

void ShopProvider::BuyProduct(const std::string& id, std::function<void()> onPurchase,
                              std::function<void(const std::string& reason)> onFail) {
    IAPManager* store = IAPManager::UnSafeInstance();
    IAPProduct* product = IAPManager::GetProduct(id);
    if (!store || !product) {
        // Reported straight away, before anything is added to pending_, so no later notice can
        // settle this request again.
        if (onFail) onFail("the store is not running");
        return;
    }
    // Stored before the store is asked: its answer may arrive during the call below, and it would
    // find nothing to settle otherwise.
    pending_.push_back({id, std::move(onPurchase), std::move(onFail)});
    store->BuyProduct(product);
}

// Applies the product's grant directly, without asking the store for a purchase. True means that
// the product was found, not that the grant changed anything.
bool ShopProvider::GrantProduct(const std::string& id) {
    IAPProduct* product = IAPManager::GetProduct(id);
    if (!product) return false;
    product->OnProductPurchase();
    return true;
}

// Gives no title only when the id is unknown or the product is not a DefaultProduct. A missing or
// empty translation falls back to the product's own Titel, even if that is empty too.
std::optional<std::string> ShopProvider::ProductTitle(const std::string& id) {
    auto* product = dynamic_cast<DefaultProduct*>(IAPManager::GetProduct(id));
    if (!product) return std::nullopt;
    const std::string title =
        product->LocalizedTitle.empty()
            ? std::string()
            : engine::LocalizationManager::GetTranslation(product->LocalizedTitle);
    return title.empty() ? product->Titel : title;
}

// The number is passed on unchanged and so follows the helper's sign: a player 30 gems short is
// -30.
bool ShopProvider::BuyGemsShortage(int missing) {
    return Quorvale::IAP::UI::IAPGemsShortageHelper::Instance().BuyGemsShortage(missing);
}

// Has an effect only in builds with cheats; elsewhere the body is empty.
void ShopProvider::GrantAllShipProducts() {
#if SALTREIGN_CHEATS()
    // In catalogue order, each one's grant as after its purchase.
    for (ShipProduct* product : IAPManager::GetIAPProducts<ShipProduct>())
        if (product) product->OnProductPurchase();
#endif
}

bool ShopProvider::TestMode() {
    return IAPManager::TestMode();
}

int ShopProvider::TestVersion() {
    return IAPManager::TestVersion();
}

// ---- the adverts ----

AdvertsProvider::AdvertsProvider() {
    // Clears the state left by an earlier provider, so the next AdsEnabled asks again. The key is
    // set afterwards because this assignment resets it too.
    AdsSwitch() = {};
    AdsSwitch().Key = "interstitial_ads_enabled";
}

// Hands out the forwarder, not the handler, so a caller may keep the pointer while handlers are
// replaced. Null means that no handler is live now.
IInterstitialAds* AdvertsProvider::InterstitialAds() {
    return Interstitials().Bind() ? &Interstitials() : nullptr;
}

bool AdvertsProvider::HasAdsHandler() {
    return AAdsHandler::Instance() != nullptr;
}

void AdvertsProvider::ShowTopBanner() {
    if (AAdsHandler* h = AAdsHandler::Instance())
        h->ShowBannerAd(Quorvale::Ads::BannerPosition::Top, "");
}

void AdvertsProvider::HideBanner() {
    if (AAdsHandler* h = AAdsHandler::Instance()) h->HideBannerAd();
}

// Starts the check if none was made and returns the switch's present state without waiting. If the
// remote answer comes later, this call still reports the state from before it, and a later call
// picks up the new one.
bool AdvertsProvider::AdsEnabled() {
    auto& sw = AdsSwitch();
    if (!sw.DidCheck()) sw.OnValidate([](std::int64_t) {});
    return sw.IsActive();
}

void AdvertsProvider::FinishLoadingWithAdvert() {
    Screen()->LoadFake(nullptr, true);
}

// Does nothing when there is no loading screen.
void AdvertsProvider::RestartAdCooldown() {
    if (LoadingScreen* screen = Screen()) screen->SetAdCooldown();
}

// Turns the advert flag of the scene loader off and restarts the cooldown, so both are set before
// the game load begins.
void AdvertsProvider::PrepareGameLoad() {
    LoadInScenes::Instance()->ShowAdvertisement = false;
    RestartAdCooldown();
}

// ---- live operations ----

void LiveOpsProvider::ReportLevelUp() {
    using Quorvale::Analytics::AnalyticsManager;
    AnalyticsManager::CreateEvent(Quorvale::Analytics::AnalyticsEventType::LevelUp, {});
}

void LiveOpsProvider::RemoveAllLocalNotifications() {
    Quorvale::Notification::PushNotification::RemoveAllLocalNotifications();
}

std::vector<std::string> LiveOpsProvider::RemoteConfigKeys() {
    std::vector<std::string> keys;
    // Each key is copied into a string of its own, so the result does not depend on the config's
    // table.
    for (const auto& entry : RemoteConfig::Keys()) keys.emplace_back(entry.key);
    return keys;
}

std::string LiveOpsProvider::RemoteConfigGetString(const std::string& key,
                                                   const std::string& defaultValue) {
    return RemoteConfig::GetString(key, defaultValue);
}

// A switch with no configured value reads as off.
bool LiveOpsProvider::RemoteSwitch(const std::string& key) {
    return RemoteConfig::GetBool(key, false);
}

void LiveOpsProvider::ReportCurrencyEarned(const std::string& id, int value) {
    using Quorvale::Analytics::AnalyticsManager;
    // The values are positional: the currency id, then the amount. A spend event puts the item
    // name in front of these two.
    AnalyticsManager::CreateEvent(Quorvale::Analytics::AnalyticsEventType::EarnCurrency,
                                  {id, value});
}

void LiveOpsProvider::ReportCurrencySpent(const std::string& itemName, const std::string& id,
                                          int value) {
    using Quorvale::Analytics::AnalyticsManager;
    AnalyticsManager::CreateEvent(Quorvale::Analytics::AnalyticsEventType::SpendCurrency,
                                  {itemName, id, value});
}

void LiveOpsProvider::ReportCategory(const std::string& category, const std::string& text) {
    Quorvale::Analytics::AnalyticsManager::CreateEvent(category, text);
}

void LiveOpsProvider::RemoteConfigSetKeyCheat(const std::string& key, const std::string& value) {
#if SALTREIGN_CHEATS()
    // Builds without cheats ignore the call; the casts there only mark the parameters as used.
    RemoteConfig::SetKeyCheat(key, value);
#else
    (void)key;
    (void)value;
#endif
}

void LiveOpsProvider::SetCheatTime(double value) {
#if SALTREIGN_CHEATS()
    Quorvale::TimeTools::ProtectedTime::Instance()->CheatTime = value;
#else
    (void)value;
#endif
}

#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/liveops/api/IAdverts.h"
#include "game/liveops/api/ILiveOps.h"
#include "game/liveops/api/IShop.h"

class IAPProduct;

// The shop: its menu, the store manager's catalogue and products, the gem packs of the shop's
// gem-shortage helper, and the profile's ad-free status.
class ShopProvider : public IShop {
public:
    // Listens to the store manager's completions and failures while it lives.
    ShopProvider();
    ~ShopProvider() override;
    ShopProvider(const ShopProvider&) = delete;
    ShopProvider& operator=(const ShopProvider&) = delete;

    void OpenShop(const std::string& menuId, int page) override;
    // No part of the game grants premium status (the shop sells no subscription): every player
    // is served as one without premium.
    bool IsPremium() override { return false; }
    bool NoAds() override;
    bool HasProduct(const std::string& id) override;
    // The price is known once the store has described the product; until then nothing is said.
    void ProductPrice(const std::string& id,
                      std::function<void(const std::string& text, float price)> onPrice) override;
    // Each purchase asked for waits for its product's completion, or for a failure naming that
    // product or none.
    void BuyProduct(const std::string& id, std::function<void()> onPurchase,
                    std::function<void(const std::string& reason)> onFail) override;
    bool GrantProduct(const std::string& id) override;
    std::optional<std::string> ProductTitle(const std::string& id) override;
    bool BuyGemsShortage(int missing) override;
    // Cheats: they do their work only in development builds (SALTREIGN_CHEATS).
    void GrantAllShipProducts() override;
    bool TestMode() override;
    int TestVersion() override;

private:
    // A store purchase asked for, waiting for the store's answer.
    struct PendingPurchase {
        std::string productId;
        std::function<void()> done;
        std::function<void(const std::string&)> failed;
    };
    // The store manager's answer: a completed product settles the first purchase of it; a
    // failure settles every purchase of the product it names, or every one when it names none.
    void SettlePurchases(IAPProduct* product, const std::string* failure);

    std::vector<PendingPurchase> pending_;
};

// The adverts: the live advert handler, the loading screen's advert steps and cool-down, and
// the remote switch "interstitial_ads_enabled" (asked afresh by each provider).
class AdvertsProvider : public IAdverts {
public:
    AdvertsProvider();
    Quorvale::Ads::IInterstitialAds* InterstitialAds() override;
    bool HasAdsHandler() override;
    void ShowTopBanner() override;
    void HideBanner() override;
    bool AdsEnabled() override;
    void FinishLoadingWithAdvert() override;
    void RestartAdCooldown() override;
    void PrepareGameLoad() override;
};

// Live operations: the analytics, the local notifications, the remote configuration and the
// trusted clock.
class LiveOpsProvider : public ILiveOps {
public:
    void ReportLevelUp() override;
    void RemoveAllLocalNotifications() override;
    std::vector<std::string> RemoteConfigKeys() override;
    std::string RemoteConfigGetString(const std::string& key,
                                      const std::string& defaultValue) override;
    bool RemoteSwitch(const std::string& key) override;
    void ReportCurrencyEarned(const std::string& id, int value) override;
    void ReportCurrencySpent(const std::string& itemName, const std::string& id,
                             int value) override;
    void ReportCategory(const std::string& category, const std::string& text) override;
    // Cheats: they do their work only in development builds (SALTREIGN_CHEATS).
    void RemoteConfigSetKeyCheat(const std::string& key, const std::string& value) override;
    // The clock keeps the offset and does not read it.
    void SetCheatTime(double value) override;
};

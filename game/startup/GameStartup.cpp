#include "game/startup/GameStartup.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Resources.h"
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
#include "game/items/goods/InventoryTransfer.h"
#include "game/liveops/config/AnalyticsManager.h"
#include "game/liveops/push/PushNotificationRewardManager.h"
#include "game/liveops/store/IAPManager.h"
#include "game/liveops/store/IAPProduct.h"
#include "game/liveops/store/shop/ShopCards.h"
#include "game/missions/end/Looting.h"
#include "game/presentation/menus/MenuInfo.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/profile/account/Account.h"
#include "game/profile/account/PlayerData.h"
#include "game/quests/QuestManager.h"
#include "game/ships/core/PlayerShipData.h"
#include "game/startup/InstallProviders.h"
#include "game/startup/ShipyardWiring.h"
#include "game/worldmap/MissionMapEvents.h"

namespace {

using Quorvale::Analytics::AnalyticsEventType;
using Quorvale::Analytics::AnalyticsManager;

struct Wiring {
    bool done = false;
};

Wiring& W() {
    static Wiring wiring;
    return wiring;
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
    Quorvale::IAP::UI::IAPGemsShortageHelper::ResetForTests();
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
    // The id the loot window hands to the battle-end chest menu.
    using Quorvale::MiniGames::Treasury::TreasureScreen;
    Looting::ChestRewards().SetTreasureID = [](Quorvale::UI::MenuInfo& menu,
                                               const std::string& treasureId) {
        if (!menu.MenuRect) return;
        if (auto* screen = menu.MenuRect->GetComponentInChildren<TreasureScreen>(true))
            screen->TreasureID = treasureId;
    };
}

void InstallEconomy() {
    Looting::ChestRewards().GetChestReward = [](int level, std::string& treasureId) {
        std::optional<NetworkReward> reward;
        if (!RewardManager::GetChestReward(level, reward) || !reward) return false;
        treasureId = reward->TreasureID;
        return true;
    };
    CurrencyProperty::Analytics = CurrencyReports();
    InstallStorePayments();
    InstallTreasureRoom();
}

}  // namespace

void GameStartup::SetUp() {
    // Installed afresh on every call: a reset of the static state takes the providers away.
    InstallProviders();
    Wiring& w = W();
    if (w.done) return;
    w.done = true;
    engine::Palette::LoadFile(engine::Resources::FileFor("Palette"));

    // The quest records' type names.
    RegisterQuestTypes();
    InstallShipyard();
    InstallEconomy();

    // The achievements count from the first place the scene loader reaches: the manager is
    // made then, and its records attach the hooks of the state just loaded.
    LoadInScenes::OnSceneLoaded.Add(&W(),
                                    [] { Quorvale::Achievements::AchievementManager::Instance(); });
}

void GameStartup::ResetForTests() {
    Wiring& w = W();
    w.done = false;
    CurrencyProperty::Analytics = {};
    Quorvale::IAP::UI::IAPGemsShortageHelper::ResetForTests();
    PaymentInfo::StoreService = {};
    TreasureSceneLoaderUI::ResetForTests();
    PendingStorePurchases().clear();
    IAPManager::OnPurchase.Remove(&W());
    IAPManager::OnFail.Remove(&W());
    Looting::ChestRewards() = {};
    QuestManager::ResetForTests();
    LoadInScenes::OnSceneLoaded.RemoveAll(&W());
    ResetShipyard();
}

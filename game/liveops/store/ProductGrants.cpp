// What completing each product kind grants.
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Mathf.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/economy/api/IEconomyRules.h"
#include "game/economy/api/ITreasures.h"
#include "game/foundation/core/Providers.h"
#include "game/foundation/events/EventManager.h"
#include "game/foundation/events/HubEvents.h"
#include "game/hub/api/IHub.h"
#include "game/liveops/config/AnalyticsManager.h"
#include "game/liveops/store/GemMineProduct.h"
#include "game/liveops/store/HardCurrencyProduct.h"
#include "game/liveops/store/IAPCurrencyProduct.h"
#include "game/liveops/store/IAPManager.h"
#include "game/liveops/store/ShipProduct.h"
#include "game/liveops/store/SpecialPackageProduct.h"
#include "game/liveops/store/StarterPackProduct.h"
#include "game/liveops/store/TreasureChestProduct.h"
#include "game/profile/account/Account.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/profile/time/ProtectedTime.h"

namespace {

using Quorvale::Analytics::AnalyticsFacilitator;
using Quorvale::Analytics::AnalyticsManager;

// Gem and starter packs completed on this screen are granted in full but leave the purchase
// tallies untouched.
bool OnTitleScreen() {
    return engine::SceneManager::GetActiveScene().name() == "StartMenu";
}

// A tally not stored yet counts as 0, so the first purchase creates it.
void GrowTally(const std::string& key, int amount) {
    SecurePlayerPrefs::SetInt(key,
                              CurrencyProperty::Sum(SecurePlayerPrefs::GetInt(key, 0), amount));
}

// With no location set the event text starts directly at ": Purchased"; the shop cards'
// PurchaseLocation falls back to "Hub" instead.
std::string Location() {
    return AnalyticsFacilitator::IAPLocation.value_or("");
}

// A product's chests go to the treasure room, which opens (grants) and shows them.
void OpenChests(const std::vector<TreasureInfo>& chests) {
    // An empty list returns before the provider is asked, so products without chests do not open
    // the treasure room.
    if (!chests.empty()) providers::Provider<ITreasures>::Get().OpenTreasure(chests, nullptr);
}

// A product's ship: unlocked in its record, and shown bought by an open shipyard.
void GrantShip(const std::string& shipName, bool fullyUpgraded) {
    // The unlock comes first, so that the refreshed shipyard reads a record that already holds the
    // ship.
    IHub& hub = providers::Provider<IHub>::Get();
    hub.UnlockShip(shipName, fullyUpgraded);
    hub.RefreshShipyard(shipName);
}

}  // namespace

// The price of a bound store product wins over the fixed Price, which serves until the store has
// delivered one.
std::string OldPriceText(const DefaultProduct& product, float modifier) {
    const double price = product.product ? product.product->metadata.localizedPrice
                                         : static_cast<double>(product.Price);
    // Scaling by 100 before rounding keeps two decimals: a price of 8 with modifier 1.5 gives
    // 1200, then 12, and a price of 0.125 with modifier 1 gives 12.5, rounded to 12, then 0.12.
    const double old = engine::Mathf::Round(price * static_cast<double>(modifier) * 100.0) / 100.0;
    return FloatText(static_cast<float>(old));
}

// The event comes last, so its listeners run after the hub was told to activate the mine.
void GemMineProduct::ProductPurchase() {
    Quorvale::TimeTools::ProtectedTime::ForceTimeUpdate();
    providers::Provider<IHub>::Get().ActivateGemMine();
    HubEvents::GemMineActivated();
}

// The new balances are computed with CurrencyProperty::Sum and written through the account's
// setters; the ship is granted without the full upgrade.
void SpecialPackageProduct::ProductPurchase() {
    Account* account = Account::Instance();
    account->SetIAPCurrency(CurrencyProperty::Sum(account->IAPCurrency(), GemAmount));
    account->SetHardCurrency(CurrencyProperty::Sum(account->HardCurrency(), GoldAmount));
    GrantShip(ShipName, false);
    OpenChests(Treasures);
}

std::string TreasureChestProduct::GetOldPrice() const {
    return OldPriceText(*this, OldPriceModifier);
}

void TreasureChestProduct::ProductPurchase() {
    OpenChests(Treasures);
}

// The value of one gem in gold follows the level and is cut to a whole number before the price and
// bonus apply. With 1000 gold for the level, a unit is 1000 * 5 / 200 = 25, so 100 gems at bonus
// 1.2 give 3000. Below 40 gold for the level the unit is 0, and so is the amount.
int HardCurrencyProduct::AmountAt(int level, int gemPrice, float bonusMultiplier) {
    const int gold = providers::Provider<IEconomyRules>::Get().GoldForLevel(level);
    const int unit = gold * 5 / 200;
    return static_cast<int>(engine::Mathf::Round(static_cast<double>(bonusMultiplier) *
                                                 (static_cast<double>(gemPrice) * unit)));
}

int HardCurrencyProduct::Amount() const {
    return AmountAt(Account::Instance()->Level(), IAPCurrencyPrice, BonusMultiplier);
}

void HardCurrencyProduct::ProductPurchase() {
    // Taken once before the credit, so the balance, the event and the stored last pack agree on
    // one number.
    const int amount = Amount();
    Account::Instance()->HardCurrencyProperty.AddCurrency(amount);
    EventManager::SaveIAPPurchase();
    AnalyticsManager::CreateEvent("GoldPacks",
                                  Location() + ": Purchased " + std::to_string(amount) + " Gold");
    engine::PlayerPrefs::SetInt("LastBoughtGoldPack", amount);
}

void IAPCurrencyProduct::ProductPurchase() {
    Account* account = Account::Instance();
    account->SetIAPCurrency(CurrencyProperty::Sum(account->IAPCurrency(), Amount));
    if (!OnTitleScreen()) GrowTally("PurchasedIAPCurrency", Amount);
    OpenChests(Treasures);
    EventManager::SaveIAPPurchase();
    AnalyticsManager::CreateEvent("GemsPacks",
                                  Location() + ": Purchased " + std::to_string(Amount) + " Gems");
    engine::PlayerPrefs::SetInt("LastBoughtGemPack", Amount);
}

// Tier outweighs currency and currency outweighs price: tier 2, currency value 1 and price 500
// give 21,000,500. The order holds while prices stay below 1,000,000 and currency values below 10.
int ShipProduct::CustomSortOrder() const {
    return TierRequirement * 10'000'000 + static_cast<int>(CurrencyType) * 1'000'000 +
           CurrencyAmount;
}

std::string ShipProduct::GetOldPrice() const {
    return OldPriceText(*this, OldPriceModifier);
}

void ShipProduct::ProductPurchase() {
    Account* account = Account::Instance();
    GrantShip(ShipName, FullyUpgraded);
    // Extras of zero or less are skipped, so a plain ship does not touch the balances here.
    if (AdditionalGold > 0) account->HardCurrencyProperty.AddCurrency(AdditionalGold);
    if (AdditionalGems > 0) account->IapCurrencyProperty.AddCurrency(AdditionalGems);
    EventManager::SaveIAPPurchase();
    for (const auto& ammo : AdditionalAmmo) account->AddAddAmmo(ammo.Type, ammo.Amount);
    OpenChests(Treasures);
}

void StarterPackProduct::ProductPurchase() {
    // The ships go through their own full completion, so they are marked owned, hand out their own
    // extras and run their callbacks as if bought singly. Ids without a product are skipped.
    for (const auto& id : Ships) {
        if (auto* ship = IAPManager::GetProduct(id)) ship->OnProductPurchase();
    }
    Account* account = Account::Instance();
    account->HardCurrencyProperty.AddCurrency(HardCurrency);
    account->IapCurrencyProperty.AddCurrency(IAPCurrency);
    const bool title = OnTitleScreen();
    for (const auto& ammo : Ammo) {
        account->AddAddAmmo(ammo.Type, ammo.Amount);
        if (!title) {
            // This text is part of the stored key, so changing its spelling would start the counts
            // again from 0.
            GrowTally("PurchedIAPAmmo" + std::string(engine::EnumName(ammo.Type).value_or("")),
                      ammo.Amount);
        }
    }
    if (!title) GrowTally("PurchasedCurrency", HardCurrency);
    OpenChests(Treasures);
}

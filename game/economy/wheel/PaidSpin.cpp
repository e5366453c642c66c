/*
 * Keeps the purchased spin counter under its own key and runs the store purchase that fills it.
 * BuySpins maps an amount to a pack, Purchase hooks this wheel to that product's events, and
 * either outcome unhooks it again. The pick and the other record fields still go through the base
 * Save and Load.
 */
#include "game/economy/wheel/PaidSpin.h"

#include "engine/core/Log.h"
#include "game/liveops/config/AnalyticsManager.h"
#include "game/liveops/store/IAPManager.h"
#include "game/liveops/store/IAPProduct.h"
#include "game/profile/save/SecurePlayerPrefs.h"

namespace Quorvale::SpinTheWheel {

void PaidSpin::Save(bool doSaveSpin) {
    SpinTheWheelBase::Save(doSaveSpin);
    SaveSpin();
}

void PaidSpin::Load(bool doLoadSpin) {
    // The counter is read without raising OnSpinChanged; LoadSpin is the variant that also tells
    // listeners.
    SpinTheWheelBase::Load(doLoadSpin);
    _spinCount = SecurePlayerPrefs::GetInt(kIAPSpinsKey, 0);
}

void PaidSpin::SaveSpin() {
    SecurePlayerPrefs::SetInt(kIAPSpinsKey, _spinCount);
}

void PaidSpin::LoadSpin() {
    _spinCount = SecurePlayerPrefs::GetInt(kIAPSpinsKey, 0);
    OnSpinChanged.Invoke();
}

void PaidSpin::OnSpinWheelComplete() {
    // The claim comes first, so when it fails no completion event is raised and the counter stays
    // as it was.
    if (!ClaimPrize(true)) return;
    SpinWheelComplete.Invoke();
    OnSpinComplete.Invoke(this);
    SpinChanged();
}

void PaidSpin::BuySpins(int BuyAmount) {
    const char* id = nullptr;
    switch (BuyAmount) {
        case 1:
            id = "IAPSpinPack1";
            break;
        case 3:
            id = "IAPSpinPack2";
            break;
        case 5:
            id = "IAPSpinPack3";
            break;
        default:
            return;
    }
    // Must be set before Purchase, because OnPurchase reads it to know how many spins to credit.
    IAPspinBuyAmount = BuyAmount;
    Purchase(id);
}

void PaidSpin::Purchase(const std::string& ProductName) {
    // Drops the handlers of an earlier purchase first, so that one purchase event cannot credit
    // this wheel through two registrations.
    Unsubscribe();
    productToBuy = IAPManager::GetProduct(ProductName);
    if (!productToBuy) {
        engine::Log::Error("The spin pack is not in the store's catalogue: " + ProductName);
        return;
    }
    // The id is copied so that Unsubscribe never has to read through productToBuy.
    productId_ = productToBuy->ProductId;
    productToBuy->OnPurchase.Add(this, &PaidSpin::OnPurchase);
    productToBuy->OnPurchaseFailed.Add(this, &PaidSpin::OnPurchaseFailed);
    if (!IAPManager::TestMode())
        Analytics::AnalyticsManager::CreateEvent(
            "IAP SpinPack", Analytics::AnalyticsFacilitator::IAPLocation.value_or("") +
                                ": Purchased " + productToBuy->ProductId);
    IAPManager::Instance()->BuyProduct(productToBuy->ProductId);
}

void PaidSpin::Unsubscribe() {
    if (!productToBuy) return;
    // The catalogue may have gone (and its products with it) since the purchase began: the
    // product is looked up again by its id.
    IAPProduct* product = IAPManager::GetProduct(productId_);
    productToBuy = nullptr;
    if (!product) return;
    product->OnPurchase.Remove(this, &PaidSpin::OnPurchase);
    product->OnPurchaseFailed.Remove(this, &PaidSpin::OnPurchaseFailed);
}

// Credits the pack: with 2 spins left and a pack of 3 the counter becomes 5. The final Save writes
// the shared record and the counter.
void PaidSpin::OnPurchase() {
    SetSpinCount(SpinCount() + IAPspinBuyAmount);
    Unsubscribe();
    Save(true);
}

void PaidSpin::OnPurchaseFailed(platform::purchasing::PurchaseFailureReason) {
    Unsubscribe();
}

void PaidSpin::OnDestroy() {
    Unsubscribe();
    productToBuy = nullptr;
    DailySpin::OnDestroy();
}

}  // namespace Quorvale::SpinTheWheel

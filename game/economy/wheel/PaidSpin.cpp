#include "game/economy/wheel/PaidSpin.h"

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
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
    spinning_ = false;
    if (CurrentItem < 0 || CurrentItem >= static_cast<int>(WheelItems.size())) return;
    WheelItemBase* prize = WheelItems[static_cast<std::size_t>(CurrentItem)].Get();
    if (prize) {
        prize->PlayWinningEffect();
        if (prize->ItemName() == kTreasureChest) {
            const engine::Ref<WheelItemBase> later(prize);
            engine::tween::Tweens::DelayedCall(1.5f, [later] {
                if (WheelItemBase* p = later.Get()) p->GetReward();
            });
        } else {
            prize->GetReward();
        }
    }
    if (auto* text = TextShakeEffect.Get(); text && prize) {
        text->gameObject()->SetActive(true);
        text->SetTextValue(prize->PopupMessage());
    }
    TweenWheelToMidPoint();
    ItemClaimed(CurrentItem);
    SpinWheelComplete.Invoke();
    OnSpinComplete.Invoke(this);
    Save(true);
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
    IAPspinBuyAmount = BuyAmount;
    Purchase(id);
}

void PaidSpin::Purchase(const std::string& ProductName) {
    Unsubscribe();
    productToBuy = IAPManager::GetProduct(ProductName);
    if (!productToBuy) {
        engine::Log::Error("The spin pack is not in the store's catalogue: " + ProductName);
        return;
    }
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
    productToBuy->OnPurchase.Remove(this, &PaidSpin::OnPurchase);
    productToBuy->OnPurchaseFailed.Remove(this, &PaidSpin::OnPurchaseFailed);
}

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

#pragma once

#include <string>

#include "game/economy/wheel/DailySpin.h"
#include "platform/purchasing/IPurchasing.h"

class IAPProduct;

namespace Quorvale::SpinTheWheel {

// The premium wheel: a daily wheel with its own counter ("SpinTheWheel_IAPSpins", 0 when
// none), filled by spin packs bought in the store (1, 3 or 5 spins). Its "Treasure Chest"
// prize is granted at the stop in the write that takes the spin; its treasure room opens 1.5 s
// later, once the wheel is still.
class PaidSpin : public DailySpin {
public:
    void Save(bool doSaveSpin) override;
    void Load(bool doLoadSpin) override;
    void SaveSpin() override;
    void LoadSpin() override;
    void OnSpinWheelComplete() override;

    // 1: "IAPSpinPack1", 3: "IAPSpinPack2", 5: "IAPSpinPack3"; any other amount does nothing.
    void BuySpins(int BuyAmount);
    void Purchase(const std::string& ProductName);
    void OnPurchase();
    void OnPurchaseFailed(platform::purchasing::PurchaseFailureReason reason);

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void OnDestroy() override;
    const char* CounterKey() const override { return kIAPSpinsKey; }
    int CounterDefault() const override { return 0; }

private:
    void Unsubscribe();

    IAPProduct* productToBuy = nullptr;
    std::string productId_;  // of productToBuy, to find it again when unsubscribing
    int IAPspinBuyAmount = 0;
};

}  // namespace Quorvale::SpinTheWheel

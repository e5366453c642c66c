/*
 * Keeps a product's owned marker in the plain preferences and runs the completion and failure
 * steps, each ending with the registered callbacks.
 */
#include "game/liveops/store/IAPProduct.h"

#include "engine/prefs/PlayerPrefs.h"
#include "game/profile/save/SecurePlayerPrefs.h"

std::string IAPProduct::MarkerKey() const {
    return "IAPProduct_" + (productGroup.empty() ? ProductId : productGroup);
}

bool IAPProduct::IsPurchased() const {
    if (productType == ::ProductType::Consumable) return false;
    return engine::PlayerPrefs::GetInt(MarkerKey(), 0) == 1;
}

void IAPProduct::SetIsPurchased(bool value) {
    engine::PlayerPrefs::SetInt(MarkerKey(), value ? 1 : 0);
}

// The marker is written before the grant and the callbacks, so a handler that asks the base
// IsPurchased already sees a non-consumable as owned.
void IAPProduct::OnProductPurchase() {
    SetIsPurchased(true);
    SecurePlayerPrefs::SetPurchase(ProductId);
    ProductPurchase();
    OnPurchase.Invoke();
}

void IAPProduct::OnFailPurchaseProductEvent(platform::purchasing::PurchaseFailureReason reason) {
    FailPurchaseProductEvent(reason);
    OnPurchaseFailed.Invoke(reason);
}

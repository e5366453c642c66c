#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/common/ServiceContext.h"
#include "platform/purchasing/IPurchasing.h"

namespace platform::purchasing {

// A store on this machine; nothing is paid and nothing leaves it.
//
// It sells the products of "platform.purchasing.products" (id -> {"price", "title",
// "description", "currency"}) that the game registers. Initialisation answers after
// "platform.purchasing.init_delay_ms", failing with PurchasingUnavailable when
// "platform.purchasing.initialize_succeeds" is false. A purchase answers after
// "platform.purchasing.purchase_delay_ms"; it fails with UserCancelled when
// "platform.purchasing.purchase_succeeds" is false, with DuplicateTransaction for a
// non-consumable already bought, and with ExistingPurchasePending while one of that product
// waits for confirmation.
//
// Every purchase is first kept as a pending transaction in "<data>/purchasing/
// transactions.json" (written whole), then delivered with a receipt signed (HMAC-SHA256) with
// the store's own key, a random key made at the first start and kept in
// "<data>/purchasing/store.key". Pending transactions are delivered again after every
// initialisation until confirmed. Script: "purchasing.Initialize" and "purchasing.Purchase"
// (fail = the failure above).
class LocalPurchasing : public IPurchasing {
public:
    explicit LocalPurchasing(ServiceContext context);
    ~LocalPurchasing() override;

    void Initialize(const std::vector<ProductDefinition>& products,
                    PurchaseListener listener) override;
    bool IsInitialized() const override { return initialized_; }
    std::optional<StoreProduct> GetProduct(const std::string& id) const override;
    void InitiatePurchase(const std::string& id) override;
    bool VerifyReceipt(const Purchase& purchase) const override;
    void ConfirmPendingPurchase(const std::string& transactionId) override;
    void ClearListener() override;

    // The receipt this store would sign for `productId` and `transactionId` (tests).
    std::string SignedReceipt(const std::string& productId, const std::string& transactionId) const;

private:
    struct Alive {};

    const std::string& Key() const;
    nlohmann::json ReadTransactions() const;
    bool WriteTransactions(const nlohmann::json& value) const;
    void Deliver(const Purchase& purchase);
    void DeliverPending();

    ServiceContext context_;
    std::shared_ptr<Alive> alive_ = std::make_shared<Alive>();
    PurchaseListener listener_;
    std::map<std::string, StoreProduct> products_;
    bool initialized_ = false;
    bool initializing_ = false;
    mutable std::string key_;
};

}  // namespace platform::purchasing

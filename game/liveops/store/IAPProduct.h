#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ContentRecord.h"
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "engine/core/RecordFields.h"
#include "platform/purchasing/IPurchasing.h"

// The stores a product may carry its own id for.
enum class Platform { Android = 0, Iphone = 1, WindowsPhone = 2 };
SALTREIGN_ENUM(Platform, "Quorvale.IAP.Platform", {Android, "Android"}, {Iphone, "Iphone"},
               {WindowsPhone, "WindowsPhone"})

// The purchasing service's product kinds.
enum class ProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };
SALTREIGN_ENUM(ProductType, "UnityEngine.Purchasing.ProductType", {Consumable, "Consumable"},
               {NonConsumable, "NonConsumable"}, {Subscription, "Subscription"})

// A store-specific id of a product.
struct PlatformId {
    std::string Id;
    ::Platform Platform = ::Platform::Android;
    SALTREIGN_RECORD("Quorvale.IAP.PlatformId", Id, Platform)
};

// The display texts and price of a product, as the store gives them or as the shop builds
// them from the fixed values.
struct ProductMetadata {
    std::string localizedPriceString;
    std::string localizedTitle;
    std::string localizedDescription;
    std::string isoCurrencyCode;
    double localizedPrice = 0.0;
};

// What products and special offers share: an id and an initialisation.
class IProduct {
public:
    virtual ~IProduct() = default;
    virtual std::string ID() const = 0;
    virtual void SetID(const std::string& id) = 0;
    virtual void Initialize() = 0;
};

// One product of the catalogue (a content record, shared for the whole run). Its owned state
// lives in the plain preferences under "IAPProduct_" + group (or id without a group);
// consumables are never owned. Completing it marks it owned, records the offline purchase,
// grants its contents (`ProductPurchase`, per kind) and runs its `OnPurchase` callbacks.
class IAPProduct : public engine::ContentRecord, public IProduct {
public:
    std::string ProductId;
    std::string productGroup;
    std::string GlobalPlatformId;
    std::vector<PlatformId> platformIds;
    ::ProductType productType = ::ProductType::Consumable;
    // The store's product, bound by the store manager once the store knows it.
    std::optional<platform::purchasing::StoreProduct> product;
    // Run after every completion; handlers with an owner are dropped once it is destroyed.
    engine::Delegate<void()> OnPurchase;
    engine::Delegate<void(platform::purchasing::PurchaseFailureReason)> OnPurchaseFailed;

    SALTREIGN_RECORD("Quorvale.IAP.Products.IAPProduct", ProductId, productGroup, GlobalPlatformId,
                     platformIds, productType)

    std::string ID() const override { return ProductId; }
    void SetID(const std::string& id) override { ProductId = id; }
    void Initialize() override {}

    std::string ProductGroup() const { return productGroup; }
    void SetProductGroup(const std::string& group) { productGroup = group; }
    // The plain-preference key of the owned marker.
    std::string MarkerKey() const;
    virtual bool IsPurchased() const;
    virtual void SetIsPurchased(bool value);

    // Hands the display texts to `callback` (nothing in this base). A callback given with an
    // owner is never called once that owner is destroyed.
    virtual void GetProductMetadata(const engine::Object* owner,
                                    std::function<void(const ProductMetadata&)> callback) {}
    virtual void RemoveProductMetadata(const engine::Object* owner) {}

    // Drops the run-time state (store binding, callbacks, listeners): the product as loaded.
    virtual void ResetRunTimeState() {
        product.reset();
        OnPurchase.Clear();
        OnPurchaseFailed.Clear();
    }

    // Completes one purchase of this product.
    void OnProductPurchase();
    // The store reported a failed purchase of this product.
    void OnFailPurchaseProductEvent(platform::purchasing::PurchaseFailureReason reason);

protected:
    // The grant of this product's kind.
    virtual void ProductPurchase() = 0;
    virtual void FailPurchaseProductEvent(platform::purchasing::PurchaseFailureReason) {}
};

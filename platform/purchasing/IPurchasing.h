#pragma once

// Namespace platform::purchasing: the in-app purchasing service the store manager drives:
// product registration, asynchronous initialisation, store products with their metadata,
// purchases answered later, receipt checks and confirmation. Every answer arrives on the main
// loop.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform::purchasing {

// The service's product kinds.
enum class ProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };

enum class InitializationFailureReason {
    PurchasingUnavailable = 0,
    NoProductsAvailable = 1,
    AppNotKnown = 2
};

enum class PurchaseFailureReason {
    PurchasingUnavailable = 0,
    ExistingPurchasePending = 1,
    ProductUnavailable = 2,
    SignatureInvalid = 3,
    UserCancelled = 4,
    PaymentDeclined = 5,
    DuplicateTransaction = 6,
    Unknown = 7
};

const char* ReasonName(InitializationFailureReason reason);
const char* ReasonName(PurchaseFailureReason reason);

// One product the game registers: its id, kind and per-store ids (store name -> id).
struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
    std::map<std::string, std::string> storeIds;
};

// The store's texts and price of a product.
struct ProductMetadata {
    std::string localizedPriceString;
    std::string localizedTitle;
    std::string localizedDescription;
    std::string isoCurrencyCode;
    double localizedPrice = 0.0;  // in the currency of isoCurrencyCode
};

// A product as the store knows it.
struct StoreProduct {
    std::string id;
    ProductType type = ProductType::Consumable;
    bool availableToPurchase = false;
    ProductMetadata metadata;
};

// A purchase the store delivers: it stays pending with the service until the game confirms
// its transaction, and is delivered again at every start until then.
struct Purchase {
    std::string productId;
    std::string transactionId;
    std::string receipt;  // the service's signed proof of the purchase
};

// What the service answers; each callback may be empty.
struct PurchaseListener {
    std::function<void()> OnInitialized;
    std::function<void(InitializationFailureReason)> OnInitializeFailed;
    std::function<void(const Purchase&)> ProcessPurchase;
    std::function<void(const std::string& productId, PurchaseFailureReason)> OnPurchaseFailed;
};

class IPurchasing {
public:
    virtual ~IPurchasing() = default;
    // Registers `products` and starts the initialisation; the answer goes to `listener`,
    // followed by every purchase still pending from earlier runs.
    virtual void Initialize(const std::vector<ProductDefinition>& products,
                            PurchaseListener listener) = 0;
    virtual bool IsInitialized() const = 0;
    // The store's product of that id; none before initialisation or for an unknown id.
    virtual std::optional<StoreProduct> GetProduct(const std::string& id) const = 0;
    // Starts buying `id`; the answer comes later through the listener.
    virtual void InitiatePurchase(const std::string& id) = 0;
    // Whether `purchase` holds a receipt the service signed for that product and transaction,
    // and that transaction is still pending (not yet confirmed).
    virtual bool VerifyReceipt(const Purchase& purchase) const = 0;
    // Ends a pending transaction: it is not delivered again. Unknown ids are ignored.
    virtual void ConfirmPendingPurchase(const std::string& transactionId) = 0;
    // Stops every later answer (the listener is going away).
    virtual void ClearListener() = 0;
};

}  // namespace platform::purchasing

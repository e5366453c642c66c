#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/foundation/core/Singleton.h"
#include "game/foundation/events/HandlerTypes.h"
#include "game/liveops/store/IAPInfo.h"
#include "platform/purchasing/IPurchasing.h"

class IAPProduct;
struct ProductMetadata;

// The game-wide store: holds the catalogue ("Quorvale/IAP"), registers it with the purchasing
// service, starts purchases and turns the service's answers into the completion or failure of
// a catalogue product.
//
// A delivered purchase is granted only when the service accepts its receipt (its own
// signature, that product, that transaction, still pending). The transaction id goes into the
// save with the grant, the save is written at once, and only then is the transaction confirmed
// to the service. A delivery whose transaction the save already holds is only confirmed, so a
// crash at any step grants each purchase exactly once after the restart. A delivery for a
// product the catalogue lacks stays pending with the service (logged). A failed initialisation
// is tried again after 2, 4, 8 ... seconds (at most 5 minutes). Main loop only.
class IAPManager : public Singleton<IAPManager> {
public:
    // Raised with the product after every completed purchase (the profile saves on it).
    static GenericDelegate<IAPProduct*> OnPurchase;
    // Raised on every failure with its message and the product (none when no catalogue
    // product is concerned).
    static GenericDoubleDelegate<const std::string&, IAPProduct*> OnFail;
    // Raised when the purchasing service cannot start, with the reason.
    static GenericDelegate<const std::string&> OnInitializeFail;

    // The save-store key of the transactions already granted.
    static constexpr const char* kGrantedKey = "IAPGrantedTransactions";

    // The held catalogue; loaded on first use (an empty one when the asset is missing).
    static IAPInfo& IAPProductsData();
    static void SetIAPProductsData(std::shared_ptr<IAPInfo> catalogue);
    static bool TestMode();
    static int TestVersion();

    static IAPProduct* GetProduct(const std::string& id);
    template <class T>
    static T* GetProduct(const std::string& id) {
        return dynamic_cast<T*>(GetProduct(id));
    }
    static std::vector<IAPProduct*> GetProductGroup(const std::string& groupName);
    static std::vector<IAPProduct*> GetProducts(const std::vector<std::string>& ids);
    template <class T>
    static std::vector<T*> GetIAPProducts() {
        return IAPProductsData().GetIAPProducts<T>();
    }
    static std::vector<std::shared_ptr<IAPProduct>>& GetAllProducts();
    static SpecialOfferBase* GetSpecialOffer(const std::string& id);
    template <class T>
    static T* GetSpecialOffer(const std::string& id) {
        return dynamic_cast<T*>(GetSpecialOffer(id));
    }
    template <class T>
    static std::vector<T*> GetSpecialOffers() {
        return IAPProductsData().GetSpecialOffers<T>();
    }
    static std::vector<std::shared_ptr<SpecialOfferBase>>& GetSpecialOffers();

    // Buying: by exact id, by catalogue index, or the product itself.
    void BuyProduct(const std::string& productId);
    void BuyProduct(int index);
    void BuyProduct(IAPProduct* product);
    void RestorePurchases();

    // Completes a bought product: its grant, OnPurchase, the purchase analytics.
    void ProductPurchase(IAPProduct* product);
    static void FailPurchaseProduct(const std::string& errorMessage, IAPProduct* product);
    void InitializeFail(const std::string& errorMessage);
    static bool IsInitialized();

    // Whether the save holds the grant of that transaction.
    static bool Granted(const std::string& transactionId);

    // The purchasing service; the platform's own unless set (tests set theirs).
    static void SetService(std::shared_ptr<platform::purchasing::IPurchasing> service);
    static platform::purchasing::IPurchasing& Service();
    // Told each step of a delivered purchase: "verified" (its receipt accepted, nothing
    // granted yet), "written" (the save holds the grant and its transaction), "confirmed" (the
    // service will not deliver it again). For the crash tests.
    static void SetStepObserver(std::function<void(const std::string& step)> observer);
    // Forgets the service, the listeners and the products' run-time state (tests).
    static void ResetForTests();

protected:
    void Ini() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void InitializeSpecialOffer();
    void InitializePurchasing();
    void OnInitialized();
    void OnInitializeFailed(platform::purchasing::InitializationFailureReason reason);
    void ProcessPurchase(const platform::purchasing::Purchase& purchase);
    void OnPurchaseFailed(const std::string& storeId,
                          platform::purchasing::PurchaseFailureReason reason);
    void LogTransaction(const ProductMetadata& metadata);
    static IAPProduct* ByPlatformId(const std::string& storeId);
    static void Step(const std::string& step);
    static void WriteGrant();

    std::string lastID;
    int failedAttempts_ = 0;
    double retryAt_ = -1.0;  // real time of the next initialisation attempt; < 0: none
};

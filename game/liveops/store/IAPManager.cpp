/*
 * Carries a purchase from the buy request to a saved grant. BuyProduct normally only asks the
 * service to start; the answer comes back through the listener that InitializePurchasing installs,
 * and ProcessPurchase then checks, grants, saves and confirms. The static calls share one State
 * with the catalogue and the service, while the retry timing and the last bought id belong to the
 * instance. Outside test mode, buying fails until the service reports that it is initialised.
 */
#include "game/liveops/store/IAPManager.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "BuildCheats.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/liveops/config/AnalyticsManager.h"
#include "game/liveops/offers/GlobalSpecialOffers.h"
#include "game/liveops/offers/OfferClock.h"
#include "game/liveops/store/DefaultProduct.h"
#include "game/profile/account/Account.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "platform/services/PlatformServices.h"

#if SALTREIGN_CHEATS()
#include "game/liveops/store/IAPTestMode.h"

bool IAPTestMode::On = false;
SALTREIGN_RESET_STATIC(IAPTestMode::On, IAPTestMode::On = false);
#endif

decltype(IAPManager::OnPurchase) IAPManager::OnPurchase;
SALTREIGN_RESET_STATIC(IAPManager::OnPurchase, IAPManager::ResetForTests());
decltype(IAPManager::OnFail) IAPManager::OnFail;
SALTREIGN_RESET_STATIC(IAPManager::OnFail, IAPManager::ResetForTests());
decltype(IAPManager::OnInitializeFail) IAPManager::OnInitializeFail;
SALTREIGN_RESET_STATIC(IAPManager::OnInitializeFail, IAPManager::ResetForTests());

namespace {

namespace purchasing = platform::purchasing;
using Quorvale::Analytics::AnalyticsEventType;
using Quorvale::Analytics::AnalyticsFacilitator;
using Quorvale::Analytics::AnalyticsManager;

constexpr double kMaxRetrySeconds = 300.0;

// Empty pointers mean "not fetched yet": IAPProductsData and Service fill them on first use, and
// ResetForTests returns them to that state.
struct State {
    std::shared_ptr<IAPInfo> catalogue;
    std::shared_ptr<purchasing::IPurchasing> service;
    std::function<void(const std::string&)> stepObserver;
};

State& S() {
    // Built on the first call, so static callers do not depend on the order in which other static
    // objects are constructed.
    static State state;
    SALTREIGN_RESET_LOCAL(state, IAPManager::ResetForTests());
    return state;
}

// Transaction ids the save may hold: plain tokens only.
bool PlainToken(const std::string& text) {
    // The save keeps one id per line, so an id with a line break would be read back as two ids and
    // Granted would not find it. An empty id must fail as well, because GrantedList drops empty
    // lines.
    return !text.empty() && text.size() <= 128 &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) {
               return std::isalnum(c) || c == '-' || c == '_' || c == '.';
           });
}

std::vector<std::string> GrantedList() {
    std::vector<std::string> out;
    std::istringstream in(SecurePlayerPrefs::GetString(IAPManager::kGrantedKey, ""));
    std::string id;
    while (std::getline(in, id)) {
        if (!id.empty()) out.push_back(id);
    }
    return out;
}

// Appends without looking for a duplicate; ProcessPurchase comes here only after Granted has said
// no.
void RecordGranted(const std::string& transactionId) {
    std::string list = SecurePlayerPrefs::GetString(IAPManager::kGrantedKey, "");
    list += transactionId + "\n";
    SecurePlayerPrefs::SetString(IAPManager::kGrantedKey, list);
}

bool DebugLogs() {
    return IAPManager::IAPProductsData().ShowDebugLogs;
}

}  // namespace

// ---- the catalogue ----

IAPInfo& IAPManager::IAPProductsData() {
    if (!S().catalogue) {
        S().catalogue = IAPInfo::LoadIAPInfo();
        // Holding an empty catalogue after a failed load keeps the returned reference valid and
        // stops every later call from trying the load again.
        if (!S().catalogue) S().catalogue = std::make_shared<IAPInfo>();
    }
    return *S().catalogue;
}

// Releases the hold on the previous catalogue, so product pointers and references taken from it
// must not be used afterwards unless something else keeps it alive. Passing null makes the next
// access load the asset. Offers of the new catalogue are not initialised here;
// InitializeSpecialOffer does that.
void IAPManager::SetIAPProductsData(std::shared_ptr<IAPInfo> catalogue) {
    S().catalogue = std::move(catalogue);
}

bool IAPManager::TestMode() {
#if SALTREIGN_CHEATS()
    return IAPTestMode::On || IAPProductsData().TestMode;
#else
    // Without cheats the flag in the asset has no effect, so a catalogue that has it set cannot
    // make BuyProduct skip the service.
    return false;
#endif
}

int IAPManager::TestVersion() {
    return IAPProductsData().TestVersion;
}

IAPProduct* IAPManager::GetProduct(const std::string& id) {
    return IAPProductsData().GetIAPProduct(id);
}

std::vector<IAPProduct*> IAPManager::GetProductGroup(const std::string& groupName) {
    return IAPProductsData().GetProductGroup(groupName);
}

std::vector<IAPProduct*> IAPManager::GetProducts(const std::vector<std::string>& ids) {
    return IAPProductsData().GetAllProducts(ids);
}

std::vector<std::shared_ptr<IAPProduct>>& IAPManager::GetAllProducts() {
    return IAPProductsData().IAPProducts;
}

SpecialOfferBase* IAPManager::GetSpecialOffer(const std::string& id) {
    return IAPProductsData().GetSpecialOffer(id);
}

std::vector<std::shared_ptr<SpecialOfferBase>>& IAPManager::GetSpecialOffers() {
    return IAPProductsData().SpecialOffers;
}

IAPProduct* IAPManager::ByPlatformId(const std::string& storeId) {
    // Products sold for gold or gems only have an empty GlobalPlatformId, so without this check an
    // empty store id would match the first of them.
    if (storeId.empty()) return nullptr;
    for (const auto& p : GetAllProducts()) {
        if (p && p->GlobalPlatformId == storeId) return p.get();
    }
    return nullptr;
}

// ---- the service ----

void IAPManager::SetService(std::shared_ptr<purchasing::IPurchasing> service) {
    // The listener is taken off the old service before the hold on it is dropped. The new one gets
    // its listener only when InitializePurchasing runs.
    if (S().service) S().service->ClearListener();
    S().service = std::move(service);
}

purchasing::IPurchasing& IAPManager::Service() {
    if (!S().service) S().service = platform::PlatformServices::Shared().purchasing;
    return *S().service;
}

bool IAPManager::IsInitialized() {
    // Looks at the held service without fetching one, so the answer is false until Service or
    // SetService has supplied it.
    return S().service && S().service->IsInitialized();
}

void IAPManager::SetStepObserver(std::function<void(const std::string&)> observer) {
    S().stepObserver = std::move(observer);
}

void IAPManager::Step(const std::string& step) {
    if (S().stepObserver) S().stepObserver(step);
}

void IAPManager::ResetForTests() {
    if (S().service) S().service->ClearListener();
    if (S().catalogue) {
        for (const auto& p : S().catalogue->IAPProducts) {
            if (p) p->ResetRunTimeState();
        }
        for (const auto& o : S().catalogue->SpecialOffers) {
            if (o) o->ResetRunTimeState();
        }
    }
    SpecialOfferBase::ClearOfferBlockers();
    GlobalSpecialOffers::ResetForTests();
    OfferClock::Reset();
    // Must stay below the loops and the ClearListener call, which reach the products, offers and
    // service through the state that is dropped here.
    S() = State();
    OnPurchase.Clear();
    OnFail.Clear();
    OnInitializeFail.Clear();
#if SALTREIGN_CHEATS()
    IAPTestMode::On = false;
#endif
}

// ---- life ----

void IAPManager::Ini() {
    InitializeSpecialOffer();
}

void IAPManager::InitializeSpecialOffer() {
    IAPInfo& catalogue = IAPProductsData();
    for (const auto& offer : catalogue.SpecialOffers) {
        if (!offer) continue;
        // Set before Initialize so that the offer can already use the catalogue there. It is a raw
        // pointer, good only while this catalogue is alive.
        offer->iapInfo = &catalogue;
        offer->Initialize();
    }
}

void IAPManager::Start() {
    // Test mode needs no service, since BuyProduct then completes the product directly.
    if (!IsInitialized() && !TestMode()) InitializePurchasing();
}

void IAPManager::Update() {
    for (const auto& offer : GetSpecialOffers()) {
        if (offer) offer->Update();
    }
    if (retryAt_ >= 0.0 && engine::Time::realtimeSinceStartupAsDouble() >= retryAt_) {
        // Cleared before the attempt: if the service reports a failure during the call,
        // OnInitializeFailed sets a new time, which clearing afterwards would erase.
        retryAt_ = -1.0;
        InitializePurchasing();
    }
}

void IAPManager::OnDestroy() {
    // Only the current instance takes the listener off; the end of a surplus instance must not cut
    // off the manager in use.
    if (UnSafeInstance() == this && S().service) S().service->ClearListener();
    Singleton<IAPManager>::OnDestroy();
}

void IAPManager::InitializePurchasing() {
    if (IsInitialized()) return;
    std::vector<purchasing::ProductDefinition> definitions;
    for (const auto& p : GetAllProducts()) {
        if (!p || p->GlobalPlatformId.empty()) continue;  // sold for gold or gems only
        purchasing::ProductDefinition definition;
        definition.id = p->GlobalPlatformId;
        // The plain cast relies on productType using the same numbers as ProductType, so a change
        // to one must be matched in the other.
        definition.type = static_cast<purchasing::ProductType>(p->productType);
        // These entries only add the id used by a particular store; definition.id remains the key
        // by which ByPlatformId finds the product again. If a platform is listed twice, the later
        // entry wins.
        for (const auto& id : p->platformIds) {
            switch (id.Platform) {
                case ::Platform::Android:
                    definition.storeIds["GooglePlay"] = id.Id;
                    break;
                case ::Platform::Iphone:
                    definition.storeIds["AppleAppStore"] = id.Id;
                    break;
                case ::Platform::WindowsPhone:
                    definition.storeIds["WinRT"] = id.Id;
                    break;
            }
        }
        definitions.push_back(std::move(definition));
    }
    // The callbacks hold this reference instead of a bare pointer, because the service can outlive
    // the manager. Each one asks for the manager when it runs and does nothing if it gets none.
    engine::Ref<IAPManager> self(this);
    purchasing::PurchaseListener listener;
    listener.OnInitialized = [self] {
        if (auto* m = self.Get()) m->OnInitialized();
    };
    listener.OnInitializeFailed = [self](purchasing::InitializationFailureReason reason) {
        if (auto* m = self.Get()) m->OnInitializeFailed(reason);
    };
    listener.ProcessPurchase = [self](const purchasing::Purchase& purchase) {
        if (auto* m = self.Get()) m->ProcessPurchase(purchase);
    };
    listener.OnPurchaseFailed = [self](const std::string& id,
                                       purchasing::PurchaseFailureReason reason) {
        if (auto* m = self.Get()) m->OnPurchaseFailed(id, reason);
    };
    Service().Initialize(definitions, std::move(listener));
}

void IAPManager::OnInitialized() {
    if (DebugLogs()) engine::Log::Info("OnInitialized: PASS");
    // Success restarts the back-off, so the next failure waits 2 seconds again.
    failedAttempts_ = 0;
    for (const auto& p : GetAllProducts()) {
        if (!p) continue;
        if (auto store = Service().GetProduct(p->GlobalPlatformId)) {
            // The store's product is bound before Initialize, which hands the store's texts to
            // waiting listeners. A product the service does not return is skipped and keeps what
            // it had.
            p->product = *store;
            p->Initialize();
        }
    }
}

void IAPManager::OnInitializeFailed(purchasing::InitializationFailureReason reason) {
    InitializeFail(purchasing::ReasonName(reason));
    ++failedAttempts_;
    // The counter has already been raised, so the first failure gives 2^1 = 2 seconds and the
    // eighth 2^8 = 256; the ninth would give 512 and is held at 300.
    const double delay = std::min(kMaxRetrySeconds, std::pow(2.0, failedAttempts_));
    retryAt_ = engine::Time::realtimeSinceStartupAsDouble() + delay;
}

// Only logs and raises the event; the next attempt is scheduled by OnInitializeFailed.
void IAPManager::InitializeFail(const std::string& errorMessage) {
    engine::Log::Info(errorMessage.empty() ? "In App Purchase initialize failed"
                                           : "Initialize failed. FailureReason:" + errorMessage);
    OnInitializeFail.Invoke(errorMessage);
}

// ---- buying ----

void IAPManager::BuyProduct(const std::string& productId) {
    auto& products = GetAllProducts();
    for (std::size_t i = 0; i < products.size(); ++i) {
        // Letter case counts here, whereas GetProduct ignores it. The first match is bought, and
        // an empty entry is passed over.
        if (products[i] && products[i]->ProductId == productId) {
            BuyProduct(static_cast<int>(i));
            return;
        }
    }
    FailPurchaseProduct("ProcessPurchase: FAIL. Unrecognized product name: " + productId, nullptr);
}

void IAPManager::BuyProduct(int index) {
    auto& products = GetAllProducts();
    // The sign is tested before the conversion to size_t, which would turn -1 into a huge index.
    // An empty entry at a valid index is caught by the pointer overload.
    if (index >= 0 && index < static_cast<int>(products.size())) {
        BuyProduct(products[static_cast<std::size_t>(index)].get());
        return;
    }
    FailPurchaseProduct(
        "ProcessPurchase: FAIL. Unrecognized product index: " + std::to_string(index), nullptr);
}

void IAPManager::BuyProduct(IAPProduct* product) {
    if (!product) {
        FailPurchaseProduct("ProcessPurchase: FAIL. Unrecognized product", nullptr);
        return;
    }
    if (TestMode()) {
        // Completes the product at once, with no receipt and no transaction id, so nothing is
        // added to the granted list.
        ProductPurchase(product);
        return;
    }
    if (!IsInitialized()) {
        FailPurchaseProduct("In App Purchase initialize failed", nullptr);
        return;
    }
    auto store = Service().GetProduct(product->GlobalPlatformId);
    if (!store || !store->availableToPurchase) {
        FailPurchaseProduct(
            "FAIL. Not purchasing product, either is not found or is not available for purchase ",
            product);
        return;
    }
    try {
        // Nothing is granted here. The outcome arrives through the listener, in ProcessPurchase or
        // OnPurchaseFailed, and an exception from the call itself is reported as an ordinary
        // failure.
        Service().InitiatePurchase(store->id);
    } catch (const std::exception& e) {
        FailPurchaseProduct(std::string("FAIL. Exception during purchase ") + e.what(), product);
    }
}

void IAPManager::RestorePurchases() {
    if (!IsInitialized()) {
        FailPurchaseProduct("RestorePurchases FAIL. Not initialized", nullptr);
        return;
    }
    engine::Log::Info(
        "RestorePurchases FAIL. Not supported on this platform. Current = LinuxPlayer");
}

bool IAPManager::Granted(const std::string& transactionId) {
    const auto list = GrantedList();
    return std::find(list.begin(), list.end(), transactionId) != list.end();
}

void IAPManager::WriteGrant() {
    // The profile puts its values into the save store, which is then written whole; the
    // plain preferences keep the owned markers.
    if (auto* account = Account::UnSafeInstance(); account && engine::IsAlive(account)) {
        account->Save();
    }
    SecurePlayerPrefs::LocalSave();
    engine::PlayerPrefs::Save();
    // The saves go to the file writer; the store forgets a purchase once it is confirmed, so the
    // grant must be on the disk before that.
    engine::WaitForFileWrites();
}

// Takes a delivery through its checks from cheapest to most decisive, and changes nothing until
// they have passed. The failing branches return without confirming, so the service is not told
// that the purchase is done. After a crash at "verified" the save has neither id nor grant, and a
// new delivery runs in full; after "written" it has both, and a new delivery takes the Granted
// branch.
void IAPManager::ProcessPurchase(const purchasing::Purchase& purchase) {
    IAPProduct* product = ByPlatformId(purchase.productId);
    if (!product) {
        // Kept pending with the service: a later catalogue may know it.
        engine::Log::Warning("Store: a purchase of \"" + purchase.productId +
                             "\" matches no product; it stays pending");
        FailPurchaseProduct("ProcessPurchase: FAIL. Unrecognized product: " + purchase.productId,
                            nullptr);
        return;
    }
    // Checked before the id is looked up or recorded, so a malformed one never enters the list.
    if (!PlainToken(purchase.transactionId)) {
        engine::Log::Warning("Store: a purchase of \"" + purchase.productId +
                             "\" carries a malformed transaction id; nothing granted");
        FailPurchaseProduct("ProcessPurchase: FAIL. Receipt not accepted: " + purchase.productId,
                            product);
        return;
    }
    if (Granted(purchase.transactionId)) {
        // Granted before the confirmation reached the service: confirm only.
        product->SetIsPurchased(true);
        engine::PlayerPrefs::Save();
        engine::WaitForFileWrites();
        Service().ConfirmPendingPurchase(purchase.transactionId);
        Step("confirmed");
        return;
    }
    if (!Service().VerifyReceipt(purchase)) {
        engine::Log::Warning("Store: the receipt of a purchase of \"" + purchase.productId +
                             "\" was not accepted; nothing granted");
        FailPurchaseProduct("ProcessPurchase: FAIL. Receipt not accepted: " + purchase.productId,
                            product);
        return;
    }
    Step("verified");
    // Recorded before the grant because ProductPurchase can save the account itself. With the
    // order reversed, a crash after that save could leave a grant without its id, and the next
    // delivery would grant it a second time.
    RecordGranted(purchase.transactionId);
    ProductPurchase(product);
    WriteGrant();
    Step("written");
    Service().ConfirmPendingPurchase(purchase.transactionId);
    Step("confirmed");
}

void IAPManager::OnPurchaseFailed(const std::string& storeId,
                                  purchasing::PurchaseFailureReason reason) {
    IAPProduct* product = ByPlatformId(storeId);
    // The product is null when the store id matches nothing in the catalogue; the general failure
    // below is raised in either case.
    if (product) product->OnFailPurchaseProductEvent(reason);
    FailPurchaseProduct(std::string("Fail to purchase product. PurchaseFailureReason: ") +
                            purchasing::ReasonName(reason),
                        product);
}

void IAPManager::ProductPurchase(IAPProduct* product) {
    if (!product) return;
    if (DebugLogs()) {
        engine::Log::Info("-------- Purchasing product: " + product->GlobalPlatformId +
                          " --------");
    }
    // The product's own grant comes first, so listeners of OnPurchase see its result.
    product->OnProductPurchase();
    OnPurchase.Invoke(product);
    // A bought product is saved at once, as soon as the profile saves at all.
    if (auto* account = Account::UnSafeInstance();
        account && engine::IsAlive(account) && account->shouldSave) {
        account->Save();
    }
    // Test mode leaves out this call only; the event from LogTransaction below is still requested.
    if (!TestMode()) AnalyticsFacilitator::LogPurchase(product->ProductId);
    if (auto* account = Account::UnSafeInstance(); account && engine::IsAlive(account)) {
        account->SetMadePurchase(true);
    }
    // Must be set before the texts are requested: the callback can run at once, and LogTransaction
    // takes the product id from here because the metadata is not used for it.
    lastID = product->ProductId;
    engine::Ref<IAPManager> self(this);
    product->GetProductMetadata(this, [self](const ProductMetadata& metadata) {
        if (auto* m = self.Get()) m->LogTransaction(metadata);
    });
    // The transaction log is one answer; the listener is not kept for later texts.
    product->RemoveProductMetadata(this);
}

// The arrival of the texts is only the trigger; the event carries lastID and none of the texts.
void IAPManager::LogTransaction(const ProductMetadata&) {
    AnalyticsManager::CreateEvent(AnalyticsEventType::Purchase, {lastID});
}

void IAPManager::FailPurchaseProduct(const std::string& errorMessage, IAPProduct* product) {
    if (DebugLogs()) {
        if (product) {
            engine::Log::Info("--- FailPurchaseProduct:" + errorMessage +
                              " product: " + product->GlobalPlatformId + " --------");
        } else {
            engine::Log::Info("--- FailPurchaseProduct:" + errorMessage + "--------");
        }
    }
    // Raised whether or not debug logs are on. Listeners must accept a null product, which several
    // callers pass.
    OnFail.Invoke(errorMessage, product);
}

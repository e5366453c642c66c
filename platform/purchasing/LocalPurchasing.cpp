/*
 * Simulates an app store on the local disk: a purchase becomes a signed pending transaction in a
 * JSON file and leaves that list when the game confirms it. Initialize builds the product table
 * and answers later, then delivers what is still pending; InitiatePurchase records a transaction
 * before answering it. Purchases are refused until initialisation has succeeded. A receipt has to
 * be verified before its transaction is confirmed, because confirming removes the entry
 * VerifyReceipt looks for. Delayed answers hold a weak reference to alive_, so they do nothing
 * once the object is gone.
 */
#include "platform/purchasing/LocalPurchasing.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"

namespace platform::purchasing {
namespace {

constexpr const char* kTransactionsFile = "purchasing/transactions.json";
constexpr const char* kKeyFile = "purchasing/store.key";
// Length of the key as hex text. The text itself, not the bytes it spells, is what Sign passes to
// HMAC, so changing the length makes Key() reject an existing key file.
constexpr std::size_t kKeyDigits = 64;

// Writes two lowercase digits per byte, high half first: 0x3f becomes "3f", so a 32-byte SHA-256
// result gives 64 characters.
std::string Hex(const unsigned char* data, std::size_t n) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (std::size_t i = 0; i < n; ++i) {
        out += digits[data[i] >> 4];
        out += digits[data[i] & 15];
    }
    return out;
}

std::string Sign(const std::string& key, const std::string& productId,
                 const std::string& transactionId) {
    // The line break keeps the two ids apart: without it, product "ab" with transaction "c" would
    // sign the same as "a" with "bc".
    const std::string message = productId + "\n" + transactionId;
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
         reinterpret_cast<const unsigned char*>(message.data()), message.size(), out, &length);
    return Hex(out, length);
}

// Compares signatures in a time that does not depend on where they differ. CRYPTO_memcmp takes one
// length for both sides, so the sizes have to be compared first.
bool SameText(const std::string& a, const std::string& b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

// Layout handed to JsonFile::Read for the transactions file: pending entries are objects of three
// strings, owned entries are plain product ids.
const nlohmann::json kShape = {
    {"pending",
     nlohmann::json::array(
         {{{"productId", "string"}, {"transactionId", "string"}, {"receipt", "string"}}})},
    {"owned", nlohmann::json::array({"string"})}};

}  // namespace

const char* ReasonName(InitializationFailureReason reason) {
    switch (reason) {
        case InitializationFailureReason::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case InitializationFailureReason::NoProductsAvailable:
            return "NoProductsAvailable";
        case InitializationFailureReason::AppNotKnown:
            return "AppNotKnown";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "Unknown";
}

const char* ReasonName(PurchaseFailureReason reason) {
    switch (reason) {
        case PurchaseFailureReason::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case PurchaseFailureReason::ExistingPurchasePending:
            return "ExistingPurchasePending";
        case PurchaseFailureReason::ProductUnavailable:
            return "ProductUnavailable";
        case PurchaseFailureReason::SignatureInvalid:
            return "SignatureInvalid";
        case PurchaseFailureReason::UserCancelled:
            return "UserCancelled";
        case PurchaseFailureReason::PaymentDeclined:
            return "PaymentDeclined";
        case PurchaseFailureReason::DuplicateTransaction:
            return "DuplicateTransaction";
        case PurchaseFailureReason::Unknown:
            return "Unknown";
    }
    return "Unknown";
}

LocalPurchasing::LocalPurchasing(ServiceContext context) : context_(std::move(context)) {}

LocalPurchasing::~LocalPurchasing() = default;

// Loads the key on first use and caches it in the mutable key_, so the const methods that sign or
// verify share one key for the object's life.
const std::string& LocalPurchasing::Key() const {
    if (!key_.empty()) return key_;
    const auto path = context_.DataPath(kKeyFile);
    std::string readError;
    const std::optional<std::string> file = engine::ReadWholeFile(path, &readError);
    // Takes the first line only, since the key is written with a line break after it; with no line
    // break, find gives npos and the whole text is taken.
    std::string text = file ? file->substr(0, file->find('\n')) : std::string();
    // Accepts exactly what is generated below: 64 digits, lowercase only. A single uppercase
    // letter makes the key invalid and leads to a new one.
    const bool valid =
        text.size() == kKeyDigits && std::all_of(text.begin(), text.end(), [](char c) {
            return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
        });
    if (!valid) {
        if (!text.empty() || !readError.empty()) {
            engine::Log::Error("Purchasing: the store key in " + path.string() +
                               " is damaged; a new key is made (older receipts no longer check)");
        }
        text = UniqueHex(kKeyDigits);
        if (!engine::WriteFileAtomically(path, text + "\n")) {
            engine::Log::Error("Purchasing: could not write the store key to " + path.string());
        }
        // The error_code overload keeps a file system that refuses the permissions from throwing;
        // the key is used either way.
        std::error_code ec;
        std::filesystem::permissions(
            path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write, ec);
    }
    // The new key is cached even when writing it failed, so receipts signed from now on still
    // check while this object lives.
    key_ = text;
    return key_;
}

nlohmann::json LocalPurchasing::ReadTransactions() const {
    nlohmann::json fallback = {{"pending", nlohmann::json::array()},
                               {"owned", nlohmann::json::array()}};
    auto value = JsonFile::Read(context_.DataPath(kTransactionsFile), fallback, kShape);
    // Callers index both lists with [] on a const value, which nlohmann::json does not allow for a
    // missing key, so both must exist here even if the file has only one.
    if (!value.contains("pending")) value["pending"] = nlohmann::json::array();
    if (!value.contains("owned")) value["owned"] = nlohmann::json::array();
    return value;
}

bool LocalPurchasing::WriteTransactions(const nlohmann::json& value) const {
    if (JsonFile::Write(context_.DataPath(kTransactionsFile), value)) return true;
    engine::Log::Error("Purchasing: could not write the transactions");
    return false;
}

std::string LocalPurchasing::SignedReceipt(const std::string& productId,
                                           const std::string& transactionId) const {
    // VerifyReceipt reads these fields back by name, so a renamed field here must be renamed there
    // too.
    nlohmann::json receipt = {{"Store", "LocalStore"},
                              {"TransactionID", transactionId},
                              {"ProductId", productId},
                              {"Signature", Sign(Key(), productId, transactionId)}};
    return receipt.dump();
}

void LocalPurchasing::Initialize(const std::vector<ProductDefinition>& products,
                                 PurchaseListener listener) {
    // A second call while starting or after success is ignored, its listener included. After a
    // failure both flags are false, so the game may try again.
    if (initialized_ || initializing_) return;
    listener_ = std::move(listener);
    initializing_ = true;
    const auto catalogue = context_.settings.GetJson("platform.purchasing.products");
    products_.clear();
    for (const auto& definition : products) {
        StoreProduct product;
        product.id = definition.id;
        product.type = definition.type;
        // A product missing from the catalogue is still registered, but stays unavailable with
        // empty metadata; GetProduct finds it and InitiatePurchase answers ProductUnavailable.
        if (catalogue.is_object() && catalogue.contains(definition.id) &&
            catalogue[definition.id].is_object()) {
            const auto& entry = catalogue[definition.id];
            // A field that is missing or not a string takes the fallback, so a badly typed setting
            // does not throw.
            auto text = [&entry](const char* key, const char* fallback) {
                return entry.contains(key) && entry[key].is_string() ? entry[key].get<std::string>()
                                                                     : std::string(fallback);
            };
            const double price = entry.contains("price") && entry["price"].is_number()
                                     ? entry["price"].get<double>()
                                     : 0.0;
            product.availableToPurchase = true;
            product.metadata.localizedPrice = price;
            product.metadata.isoCurrencyCode = text("currency", "EUR");
            product.metadata.localizedTitle = text("title", definition.id.c_str());
            product.metadata.localizedDescription = text("description", "");
            // Default stream formatting drops trailing zeros: a price of 4.99 gives "4.99 EUR",
            // while 5.0 gives "5 EUR".
            std::ostringstream priceText;
            priceText << price << " " << product.metadata.isoCurrencyCode;
            product.metadata.localizedPriceString = priceText.str();
        }
        products_[product.id] = product;
    }
    // Success is decided now and carried into the delayed answer; settings changed during the
    // delay do not alter it.
    auto outcome = context_.Scripted("purchasing.Initialize");
    const bool succeeds =
        context_.settings.GetBool("platform.purchasing.initialize_succeeds", true) &&
        !(outcome && outcome->fail);
    const auto delay = std::chrono::milliseconds(
        context_.settings.GetInt("platform.purchasing.init_delay_ms", 200));
    std::weak_ptr<Alive> alive = alive_;
    context_.Answer(outcome, delay, [this, alive, succeeds] {
        // Must come before any use of a member: the answer can run after the object is destroyed,
        // when `this` no longer points to anything.
        if (alive.expired()) return;
        // Cleared before the listener is called, so OnInitializeFailed may itself call Initialize
        // again.
        initializing_ = false;
        if (!succeeds) {
            if (listener_.OnInitializeFailed) {
                listener_.OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable);
            }
            return;
        }
        // Set before OnInitialized, so the listener can already call GetProduct and
        // InitiatePurchase from inside it.
        initialized_ = true;
        if (listener_.OnInitialized) listener_.OnInitialized();
        DeliverPending();
    });
}

// Passes on the receipts as they were stored and does not sign them again, so one signed with a
// replaced key is still delivered but fails VerifyReceipt.
void LocalPurchasing::DeliverPending() {
    const auto transactions = ReadTransactions();
    for (const auto& entry : transactions["pending"]) {
        Purchase purchase{entry.value("productId", ""), entry.value("transactionId", ""),
                          entry.value("receipt", "")};
        Deliver(purchase);
    }
}

void LocalPurchasing::Deliver(const Purchase& purchase) {
    std::weak_ptr<Alive> alive = alive_;
    context_.dispatcher->Post([this, alive, purchase] {
        // The listener is looked up at delivery time, so ClearListener also silences purchases
        // already posted. An undelivered one stays pending in the file and comes back after the
        // next successful initialisation.
        if (alive.expired() || !listener_.ProcessPurchase) return;
        listener_.ProcessPurchase(purchase);
    });
}

std::optional<StoreProduct> LocalPurchasing::GetProduct(const std::string& id) const {
    // products_ is filled as soon as Initialize is called, so the flag, not the map, tells whether
    // the store has answered.
    if (!initialized_) return std::nullopt;
    auto it = products_.find(id);
    if (it == products_.end()) return std::nullopt;
    return it->second;
}

// Checks run in a fixed order: product available, none pending, not owned, then the scripted or
// configured result. Each refusal goes through `fail`, which answers after the purchase delay and
// leaves the transactions file untouched.
void LocalPurchasing::InitiatePurchase(const std::string& id) {
    std::weak_ptr<Alive> alive = alive_;
    auto fail = [this, alive, id](PurchaseFailureReason reason,
                                  const std::optional<Outcome>& outcome) {
        const auto delay = std::chrono::milliseconds(
            context_.settings.GetInt("platform.purchasing.purchase_delay_ms", 200));
        context_.Answer(outcome, delay, [this, alive, id, reason] {
            if (!alive.expired() && listener_.OnPurchaseFailed)
                listener_.OnPurchaseFailed(id, reason);
        });
    };
    auto product = GetProduct(id);
    if (!product || !product->availableToPurchase) {
        // GetProduct returns nothing in both cases, so initialized_ tells a store that is not
        // ready from a product it does not sell.
        fail(initialized_ ? PurchaseFailureReason::ProductUnavailable
                          : PurchaseFailureReason::PurchasingUnavailable,
             std::nullopt);
        return;
    }
    auto transactions = ReadTransactions();
    for (const auto& entry : transactions["pending"]) {
        if (entry.value("productId", "") == id) {
            fail(PurchaseFailureReason::ExistingPurchasePending, std::nullopt);
            return;
        }
    }
    // Only confirmed purchases are listed as owned; an unconfirmed one was already caught by the
    // pending check. Consumables skip this step because they can be bought repeatedly.
    if (product->type != ProductType::Consumable) {
        for (const auto& owned : transactions["owned"]) {
            if (owned == id) {
                fail(PurchaseFailureReason::DuplicateTransaction, std::nullopt);
                return;
            }
        }
    }
    auto outcome = context_.Scripted("purchasing.Purchase");
    if (!context_.settings.GetBool("platform.purchasing.purchase_succeeds", true) ||
        (outcome && outcome->fail)) {
        fail(PurchaseFailureReason::UserCancelled, outcome);
        return;
    }
    Purchase purchase{id, "local-" + UniqueHex(24), ""};
    purchase.receipt = SignedReceipt(id, purchase.transactionId);
    transactions["pending"].push_back({{"productId", purchase.productId},
                                       {"transactionId", purchase.transactionId},
                                       {"receipt", purchase.receipt}});
    // Saved before the answer is scheduled: if the process ends during the delay, DeliverPending
    // hands the purchase over after the next initialisation. If saving fails, nothing is
    // delivered.
    if (!WriteTransactions(transactions)) {
        fail(PurchaseFailureReason::Unknown, outcome);
        return;
    }
    const auto delay = std::chrono::milliseconds(
        context_.settings.GetInt("platform.purchasing.purchase_delay_ms", 200));
    context_.Answer(outcome, delay, [this, alive, purchase] {
        if (alive.expired() || !listener_.ProcessPurchase) return;
        listener_.ProcessPurchase(purchase);
    });
}

bool LocalPurchasing::VerifyReceipt(const Purchase& purchase) const {
    // The last argument turns off exceptions: malformed text gives a discarded value, which is not
    // an object and is refused on the next line.
    nlohmann::json receipt = nlohmann::json::parse(purchase.receipt, nullptr, false);
    if (!receipt.is_object()) return false;
    auto text = [&receipt](const char* key) {
        return receipt.contains(key) && receipt[key].is_string() ? receipt[key].get<std::string>()
                                                                 : std::string();
    };
    const std::string productId = text("ProductId");
    const std::string transactionId = text("TransactionID");
    if (productId.empty() || transactionId.empty()) return false;
    // The signature covers only the ids inside the receipt. Without this comparison, a valid
    // receipt for one product could be attached to a Purchase naming another.
    if (productId != purchase.productId || transactionId != purchase.transactionId) return false;
    if (!SameText(text("Signature"), Sign(Key(), productId, transactionId))) return false;
    if (products_.find(productId) == products_.end()) return false;
    // A correct signature stays correct forever, so the pending list is what stops a receipt from
    // being accepted again after confirmation.
    const auto transactions = ReadTransactions();
    for (const auto& entry : transactions["pending"]) {
        if (entry.value("transactionId", "") == transactionId &&
            entry.value("productId", "") == productId) {
            return true;
        }
    }
    return false;
}

void LocalPurchasing::ConfirmPendingPurchase(const std::string& transactionId) {
    auto transactions = ReadTransactions();
    auto& pending = transactions["pending"];
    for (auto it = pending.begin(); it != pending.end(); ++it) {
        if ((*it).value("transactionId", "") != transactionId) continue;
        // Copied out before the erase, which destroys the entry and invalidates the iterator; that
        // is also why the loop ends with this match.
        const std::string productId = (*it).value("productId", "");
        pending.erase(it);
        auto product = products_.find(productId);
        // The type comes from the registered products, so the purchase is recorded as owned only
        // if its product was passed to Initialize. Removal and ownership go to the file in the
        // same write.
        if (product != products_.end() && product->second.type != ProductType::Consumable) {
            transactions["owned"].push_back(productId);
        }
        WriteTransactions(transactions);
        return;
    }
}

void LocalPurchasing::ClearListener() {
    // Empties the callbacks but leaves answers scheduled; each one finds its callback empty and
    // does nothing. Pending transactions are not touched.
    listener_ = {};
}

}  // namespace platform::purchasing

// The local purchasing stand-in: pending transactions kept in its folder, signed receipts and
// their checks, delivery again at every start until confirmed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Paths.h"
#include "engine/core/testing/TempFolder.h"
#include "platform/common/ServiceContext.h"
#include "platform/purchasing/LocalPurchasing.h"
#include "tests/platform/PlatformFixture.h"

namespace purchasing_test {
namespace {

using namespace platform::purchasing;

// A test calls Start() once for each run of the game it plays. The journal and the deliveries
// belong to the fixture and not to the store, so they add up over several runs until the test
// clears them.
class PurchasingTest : public platform::testing_support::PlatformTest {
protected:
    // The last product is one the store does not know: initialising still succeeds, and the
    // product is reported as not available.
    const std::vector<ProductDefinition> products = {
        {"com.saltreign.gems.small", ProductType::Consumable, {}},
        {"com.saltreign.ship.frigate", ProductType::NonConsumable, {}},
        {"com.unknown.product", ProductType::Consumable, {}},
    };

    // A store as one run of the game makes it, with a journal of its answers.
    std::unique_ptr<LocalPurchasing> Start() {
        auto store = std::make_unique<LocalPurchasing>(context_);
        PurchaseListener listener;
        listener.OnInitialized = [this] { journal.push_back("initialized"); };
        listener.OnInitializeFailed = [this](InitializationFailureReason r) {
            journal.push_back(std::string("init failed ") + ReasonName(r));
        };
        // A delivery is only recorded. Confirming is left to the test, so a purchase stays pending
        // until the test says otherwise.
        listener.ProcessPurchase = [this](const Purchase& p) { delivered.push_back(p); };
        listener.OnPurchaseFailed = [this](const std::string& id, PurchaseFailureReason r) {
            journal.push_back("failed " + id + " " + ReasonName(r));
        };
        // The listener's functions capture the fixture. The stores live inside the test body and
        // are gone before the fixture is.
        store->Initialize(products, listener);
        Frame(1000);
        Frame();  // the deliveries of earlier purchases follow the answer
        return store;
    }

    std::vector<std::string> journal;
    std::vector<Purchase> delivered;
};

TEST_F(PurchasingTest, APurchaseIsDeliveredWithAReceiptThatChecksUntilConfirmed) {
    auto store = Start();
    // Nothing was bought before, so the start puts one entry in the journal and delivers nothing.
    ASSERT_EQ(journal, std::vector<std::string>{"initialized"});
    auto product = store->GetProduct("com.saltreign.gems.small");
    ASSERT_TRUE(product);
    EXPECT_TRUE(product->availableToPurchase);
    EXPECT_DOUBLE_EQ(product->metadata.localizedPrice, 1.99);
    // An unknown product can still be looked up, so callers have to test availableToPurchase and
    // not just whether there is a product.
    EXPECT_FALSE(store->GetProduct("com.unknown.product")->availableToPurchase);

    store->InitiatePurchase("com.saltreign.gems.small");
    Frame(1000);
    ASSERT_EQ(delivered.size(), 1u);
    const Purchase bought = delivered[0];
    EXPECT_TRUE(store->VerifyReceipt(bought));
    // The receipt itself does not change here. What changes is the transaction's state, and
    // VerifyReceipt takes that into account along with the signature.
    store->ConfirmPendingPurchase(bought.transactionId);
    EXPECT_FALSE(store->VerifyReceipt(bought)) << "a confirmed transaction is not granted again";
}

TEST_F(PurchasingTest, UnconfirmedPurchasesAreDeliveredAgainAtEveryStart) {
    {
        // This store is destroyed at the end of the block without a confirmation, as when the game
        // quits before granting the goods.
        auto store = Start();
        store->InitiatePurchase("com.saltreign.gems.small");
        Frame(1000);
    }
    ASSERT_EQ(delivered.size(), 1u);
    const Purchase first = delivered[0];
    // Cleared so that the count after the next Start() shows what that start delivered and nothing
    // older.
    delivered.clear();
    auto again = Start();
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0].transactionId, first.transactionId);
    EXPECT_TRUE(again->VerifyReceipt(delivered[0]));
    again->ConfirmPendingPurchase(first.transactionId);
    delivered.clear();
    // The second store is still alive here, so the confirmation must have reached the folder when
    // it was given and not when the store is destroyed.
    auto third = Start();
    EXPECT_TRUE(delivered.empty());
}

// Runs given the same seed draw the same identifiers for the run, but never the same purchase
// id: a purchase of the second run is not taken for the first one's, confirmed already.
TEST_F(PurchasingTest, RunsSeededAlikeMakeDifferentPurchaseIds) {
    // The seed is shared by the whole program. A destructor takes it back even when a failed
    // ASSERT leaves the test early, so later tests do not run seeded.
    struct Unseed {
        ~Unseed() { platform::SeedIdentifiers(std::nullopt); }
    } unseed;
    std::vector<std::string> ids, runIds;
    for (int run = 0; run < 2; ++run) {
        platform::SeedIdentifiers(11);
        // Drawn straight after seeding, so both runs take it from the same place in the sequence
        // and must get the same text.
        runIds.push_back(platform::RandomHex(24));
        auto store = Start();
        // `delivered` still holds the purchase of the run before, which would make the count below
        // two.
        delivered.clear();
        store->InitiatePurchase("com.saltreign.gems.small");
        Frame(1000);
        ASSERT_EQ(delivered.size(), 1u);
        EXPECT_TRUE(store->VerifyReceipt(delivered[0])) << "run " << run;
        ids.push_back(delivered[0].transactionId);
        // Confirmed so that the next run starts with nothing pending. It also makes a repeated id
        // show, because a confirmed transaction no longer passes VerifyReceipt.
        store->ConfirmPendingPurchase(delivered[0].transactionId);
    }
    EXPECT_EQ(runIds[0], runIds[1]) << "the seed still repeats the run's own identifiers";
    EXPECT_NE(ids[0], ids[1]);
}

TEST_F(PurchasingTest, ForgedForeignAndAlteredReceiptsDoNotCheck) {
    auto store = Start();
    store->InitiatePurchase("com.saltreign.gems.small");
    Frame(1000);
    ASSERT_EQ(delivered.size(), 1u);
    const Purchase real = delivered[0];

    // A store in another data folder has another key.
    engine::TempFolder other{"purchasing_other"};
    // The data folder is a setting of the whole program, so it is switched while the foreign store
    // is built and signs, then put back before the first store is used again.
    engine::Paths::SetDataDir(other.path());
    LocalPurchasing foreign(context_);
    // Signed for the same product and transaction as the real purchase, so the key is the one
    // thing that differs.
    const std::string foreignReceipt = foreign.SignedReceipt(real.productId, real.transactionId);
    engine::Paths::SetDataDir(dataDir_.path());

    struct Case {
        const char* what;
        Purchase purchase;
    };
    Purchase otherProduct = real;
    otherProduct.productId = "com.saltreign.ship.frigate";
    Purchase otherTransaction = real;
    otherTransaction.transactionId = "local-000000";
    Purchase forged = real;
    forged.receipt = store->SignedReceipt(real.productId, real.transactionId);
    // The searched text is 13 characters long, so adding 13 lands on the first character of the
    // signature. Four characters are overwritten, which keeps the length and the JSON intact.
    forged.receipt.replace(forged.receipt.find("\"Signature\":\"") + 13, 4, "0000");
    Purchase unsigned_ = real;
    // Well-formed JSON with the right product and transaction, so the missing signature is the
    // only reason to refuse it.
    unsigned_.receipt = "{\"ProductId\":\"" + real.productId + "\",\"TransactionID\":\"" +
                        real.transactionId + "\"}";
    const Case cases[] = {
        {"signed with another store's key", {real.productId, real.transactionId, foreignReceipt}},
        {"for another product", otherProduct},
        {"for another transaction", otherTransaction},
        {"with a changed signature", forged},
        {"without a signature", unsigned_},
        {"not JSON", {real.productId, real.transactionId, "receipt"}},
    };
    for (const Case& c : cases) EXPECT_FALSE(store->VerifyReceipt(c.purchase)) << c.what;
    // Checked last, to show that the refusals did not use up the real purchase and that its key is
    // in place again.
    EXPECT_TRUE(store->VerifyReceipt(real));
}

TEST_F(PurchasingTest, AnOwnedNonConsumableIsRefusedAndAPendingOneWaits) {
    auto store = Start();
    store->InitiatePurchase("com.saltreign.ship.frigate");
    Frame(1000);
    // The first purchase has been delivered but not confirmed, so this one fails with
    // ExistingPurchasePending. After the confirmation below the same request fails with
    // DuplicateTransaction, because the product is then owned.
    store->InitiatePurchase("com.saltreign.ship.frigate");
    Frame(1000);
    ASSERT_EQ(delivered.size(), 1u);
    store->ConfirmPendingPurchase(delivered[0].transactionId);
    store->InitiatePurchase("com.saltreign.ship.frigate");
    Frame(1000);
    EXPECT_EQ(delivered.size(), 1u);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"initialized",
                                        "failed com.saltreign.ship.frigate ExistingPurchasePending",
                                        "failed com.saltreign.ship.frigate DuplicateTransaction"}));
}

TEST_F(PurchasingTest, InitialisationFailsBySettingAndBuyingBeforeItFails) {
    // Set before Start(), which builds and initialises the store.
    context_.settings.Set("platform.purchasing.initialize_succeeds", false);
    auto store = Start();
    EXPECT_FALSE(store->IsInitialized());
    // Buying from a store that failed to start is answered through OnPurchaseFailed, with a reason
    // of the same name as the failed start.
    store->InitiatePurchase("com.saltreign.gems.small");
    Frame(1000);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"init failed PurchasingUnavailable",
                                        "failed com.saltreign.gems.small PurchasingUnavailable"}));
    EXPECT_TRUE(delivered.empty());
}

TEST_F(PurchasingTest, ADamagedTransactionFileIsSetAsideAndTheStoreStartsAfresh) {
    { auto store = Start(); }
    const auto file = dataDir_.path() / "purchasing" / "transactions.json";
    std::filesystem::create_directories(file.parent_path());
    // This is valid JSON, but "pending" is a number instead of a collection, so a check of the
    // syntax alone would let it through.
    std::ofstream(file) << "{\"pending\": 5}";
    auto store = Start();
    EXPECT_TRUE(delivered.empty());
    // A purchase and its receipt must work after the damaged file was set aside, not just the
    // start itself.
    store->InitiatePurchase("com.saltreign.gems.small");
    Frame(1000);
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_TRUE(store->VerifyReceipt(delivered[0]));
}

}  // namespace
}  // namespace purchasing_test

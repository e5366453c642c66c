// The store: the catalogue and its lookups, owned state, display texts, what each product kind
// grants, and the store manager over the local purchasing service (receipts checked, grants
// saved before confirmation, nothing granted twice).
#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BuildCheats.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/economy/EconomyRulesProvider.h"
#include "game/economy/api/IEconomyRules.h"
#include "game/economy/api/ITreasures.h"
#include "game/economy/core/PaymentInfo.h"
#include "game/foundation/core/Providers.h"
#include "game/foundation/events/HubEvents.h"
#include "game/hub/api/IHub.h"
#include "game/liveops/api/IShop.h"
#include "game/liveops/store/GemMineProduct.h"
#include "game/liveops/store/HardCurrencyProduct.h"
#include "game/liveops/store/IAPCurrencyProduct.h"
#include "game/liveops/store/IAPInfo.h"
#include "game/liveops/store/IAPManager.h"
#include "game/liveops/store/IAPUtility.h"
#include "game/liveops/store/ShipProduct.h"
#include "game/liveops/store/StarterPackProduct.h"
#include "game/liveops/store/shop/ShopProviders.h"
#include "game/profile/account/Account.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/startup/GameStartup.h"
#include "platform/purchasing/LocalPurchasing.h"
#include "tests/game/liveops/LiveOpsFixture.h"

namespace liveops_test::store_test {
namespace {

using platform::purchasing::LocalPurchasing;
using platform::purchasing::Purchase;
using platform::purchasing::PurchaseListener;

// The shipyard and the gem mine as the store's grants reach them.
class GrantsHub : public IHub {
public:
    // Records the name and reports success whatever the flag says, so a grant here goes on as if
    // the ship was newly opened. The order of the calls is kept for the checks.
    bool UnlockShip(const std::string& shipName, bool) override {
        unlocked.push_back(shipName);
        return true;
    }
    void RefreshShipyard(const std::string& shipName) override { refreshed.push_back(shipName); }
    // Counts calls instead of holding a flag, so a second activation can be told from the first.
    void ActivateGemMine() override { ++gemMines; }

    std::vector<std::string> unlocked, refreshed;
    int gemMines = 0;
};

// The treasure room's gateway as the store's grants reach it.
class ChestRoom : public ITreasures {
public:
    // Answers in the same call: the chests are noted, onDone runs before the return, and an empty
    // onDone is skipped. A grant that waits for its chest therefore needs no frames stepped in
    // these tests.
    bool OpenTreasure(const std::vector<TreasureInfo>& requests,
                      std::function<void()> onDone) override {
        for (const auto& request : requests) chests.push_back(request.Name);
        if (onDone) onDone();
        return true;
    }

    std::vector<std::string> chests;
};

// Installs a fake provider and hands it back for the checks.
template <class I, class P>
P& InstallFake() {
    // The reference is taken before the pointer is moved away. Moving a unique_ptr leaves the
    // object where it is, so the reference stays good for as long as the installed provider lives;
    // a test must not use it after the provider is replaced.
    auto provider = std::make_unique<P>();
    P& fake = *provider;
    providers::Provider<I>::Install(std::move(provider));
    return fake;
}

// The local store, with the listener the manager gave it kept so that a test can deliver
// purchases of its own making.
class RecordingStore : public platform::purchasing::IPurchasing {
public:
    // The wrapped store is a real LocalPurchasing over the test's own service context, so its
    // delays and outcomes follow the settings and the script of the fixture.
    explicit RecordingStore(platform::ServiceContext context) : real(context) {}
    void Initialize(const std::vector<platform::purchasing::ProductDefinition>& products,
                    PurchaseListener l) override {
        // Counted before the call is passed on, so an attempt that the real store then fails is
        // counted too.
        ++initializeCalls;
        // A copy is kept here and the same listener goes to the real store. Deliveries made by a
        // test and those made by the store thus reach the manager by the same path.
        listener = l;
        real.Initialize(products, l);
    }
    bool IsInitialized() const override { return real.IsInitialized(); }
    std::optional<platform::purchasing::StoreProduct> GetProduct(
        const std::string& id) const override {
        return real.GetProduct(id);
    }
    void InitiatePurchase(const std::string& id) override { real.InitiatePurchase(id); }
    // Passed on unchanged: receipts are judged by the real check, which is what the tests with
    // forged receipts depend on.
    bool VerifyReceipt(const Purchase& p) const override { return real.VerifyReceipt(p); }
    void ConfirmPendingPurchase(const std::string& id) override {
        // Noted before the real store acts, and repeats are kept. A transaction confirmed twice
        // appears twice, which the replay test counts.
        confirmed.push_back(id);
        real.ConfirmPendingPurchase(id);
    }
    // Clears the real store's listener; the copy held in this class stays as it was.
    void ClearListener() override { real.ClearListener(); }

    // Open to the tests so that they can sign receipts with the store's own key or start a
    // purchase without going through the manager.
    LocalPurchasing real;
    PurchaseListener listener;
    std::vector<std::string> confirmed;
    int initializeCalls = 0;
};

// Fixture for the store tests: empty preferences, both balances at zero, short store delays and a
// list of the failure messages raised. The store itself is not started here, since several tests
// look at products before it is ready or change settings first; those that need it call
// StartStore.
class StoreTest : public LiveOpsTest {
protected:
    void SetUp() override {
        LiveOpsTest::SetUp();
        // Owned products are remembered in the preferences under keys such as IAPProduct_Hulls, so
        // what one test buys would count as owned in the next without this.
        engine::PlayerPrefs::DeleteAll();
        // StartStore and the purchase tests step three frames and expect the answer by then. A
        // longer delay here needs more frames there.
        Set("platform.purchasing.init_delay_ms", 100);
        Set("platform.purchasing.purchase_delay_ms", 100);
        account = Account::Instance();
        account->SetIAPCurrency(0);
        account->SetHardCurrency(0);
        // Messages are gathered in the order they are raised, so a test can compare the whole list
        // or look at the last one.
        IAPManager::OnFail.Add(
            this, [this](const std::string& message, IAPProduct*) { failures.push_back(message); });
    }
    void TearDown() override { LiveOpsTest::TearDown(); }

    // The manager of the assembled game over the recording store, initialised.
    IAPManager* StartStore() {
        // The service is set before the manager is asked for, so that the manager initialises over
        // the recording store. The three frames let the delayed initialisation answer; it may have
        // failed by then, so a test that depends on success checks IsInitialized itself.
        store = std::make_shared<RecordingStore>(context_);
        IAPManager::SetService(store);
        IAPManager* manager = IAPManager::Instance();
        Frames(3);
        return manager;
    }

    // The untyped lookup, null for an unknown id. The product belongs to the catalogue, so a test
    // that changes one has to put it back.
    IAPProduct* Product(const char* id) { return IAPManager::GetProduct(id); }

    Account* account = nullptr;
    std::shared_ptr<RecordingStore> store;
    std::vector<std::string> failures;
};

// Two rules side by side: GetProduct finds gemssmall, while GetProducts and BuyProduct with the
// same spelling find nothing. The typed lookup also gives null when the id exists but the product
// is of another class, as with GemsSmall asked for as a ShipProduct.
TEST_F(StoreTest, LookupsIgnoreLetterCaseButBuyingAndListsCompareExactly) {
    IAPManager* manager = StartStore();
    ASSERT_NE(Product("GemsSmall"), nullptr);
    EXPECT_EQ(Product("gemssmall"), Product("GemsSmall"));
    EXPECT_EQ(Product("NoSuchProduct"), nullptr);
    EXPECT_TRUE(IAPManager::GetProducts({"gemssmall"}).empty());
    EXPECT_EQ(IAPManager::GetProducts({"GemMine", "GemsSmall"}).size(), 2u);
    EXPECT_NE(IAPManager::GetProduct<ShipProduct>("shiprisingsun"), nullptr);
    EXPECT_EQ(IAPManager::GetProduct<ShipProduct>("GemsSmall"), nullptr);
    EXPECT_EQ(IAPManager::GetIAPProducts<IAPCurrencyProduct>().size(), 2u);
    // Ship products derive from DefaultProduct too. Matching by base class would bring them into
    // this list, and the count would be more than three.
    EXPECT_EQ(IAPManager::GetIAPProducts<DefaultProduct>().size(), 3u)
        << "exact class only: the three spin packs";

    // The size of the catalogue is the first index past its end. Together with -1 it tests both
    // borders of the valid range, 0 to count - 1.
    const int count = static_cast<int>(IAPManager::GetAllProducts().size());
    manager->BuyProduct("gemssmall");
    manager->BuyProduct(count);
    manager->BuyProduct(-1);
    // The cast names the overload that takes a product, so the null reaches that check and not one
    // of the lookups by name or index.
    manager->BuyProduct(static_cast<IAPProduct*>(nullptr));
    // No frame is stepped between the calls and this check: a product that cannot be resolved is
    // reported within BuyProduct itself, without a round trip to the store.
    EXPECT_EQ(failures,
              (std::vector<std::string>{
                  "ProcessPurchase: FAIL. Unrecognized product name: gemssmall",
                  "ProcessPurchase: FAIL. Unrecognized product index: " + std::to_string(count),
                  "ProcessPurchase: FAIL. Unrecognized product index: -1",
                  "ProcessPurchase: FAIL. Unrecognized product"}));
    EXPECT_EQ(account->IAPCurrency(), 0);
}

TEST_F(StoreTest, OwnedStateFollowsTheGroupAndConsumablesAreNeverOwned) {
    // Builds products that are not in the catalogue, so ownership can be tested with chosen groups
    // and kinds and nothing has to be restored afterwards.
    auto make = [](const char* id, const char* group, ProductType type) {
        auto p = std::make_shared<DefaultProduct>();
        p->ProductId = id;
        p->productGroup = group;
        p->productType = type;
        return p;
    };
    auto hullA = make("HullA", "Hulls", ProductType::NonConsumable);
    auto hullB = make("HullB", "Hulls", ProductType::NonConsumable);
    auto flag = make("Flag", "", ProductType::NonConsumable);
    auto flag2 = make("Flag2", "", ProductType::NonConsumable);
    auto gems = make("Gems", "", ProductType::Consumable);
    // Hull B and Flag2 are left unbought on purpose. Hull B must become owned through the group it
    // shares with Hull A; Flag2 must not, although its group is empty just like that of Flag.
    hullA->OnProductPurchase();
    flag->OnProductPurchase();
    gems->OnProductPurchase();
    EXPECT_TRUE(hullA->IsPurchased());
    EXPECT_TRUE(hullB->IsPurchased()) << "one product of a group owns the group";
    EXPECT_TRUE(flag->IsPurchased());
    EXPECT_FALSE(flag2->IsPurchased()) << "without a group only the product's own id";
    EXPECT_FALSE(gems->IsPurchased()) << "a consumable is never owned";
    // The purchase of a consumable is still written down, as 1 under its id. IsPurchased must
    // therefore look at the product type and not just at the stored number.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("IAPProduct_Gems", 0), 1);
    // The key ends in the group name where there is one, which is how buying Hull A makes Hull B
    // owned.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("IAPProduct_Hulls", 0), 1);
}

// The store is started halfway through on purpose. Both callers first get the placeholder, then
// one of them is destroyed, and the store's own texts arrive during StartStore.
TEST_F(StoreTest, TextsComeAtOnceAndAgainFromTheStoreButNeverToADestroyedCaller) {
    auto* ship = static_cast<DefaultProduct*>(Product("ShipRisingSun"));
    ASSERT_NE(ship, nullptr);
    engine::GameObject* card = engine::GameObject::Create("Card");
    engine::GameObject* gone = engine::GameObject::Create("Gone");
    std::vector<std::string> seen;
    std::vector<std::string> goneSeen;
    ship->GetProductMetadata(card, [&](const ProductMetadata& m) {
        seen.push_back(m.localizedTitle + " | " + m.localizedPriceString);
    });
    ship->GetProductMetadata(
        gone, [&](const ProductMetadata& m) { goneSeen.push_back(m.localizedPriceString); });
    EXPECT_EQ(seen, std::vector<std::string>{"Rising Sun | 4.99"}) << "the placeholder at once";
    // Destroyed at once rather than at the end of a frame, so that the caller is already gone when
    // the store's answer comes in.
    engine::Object::DestroyImmediate(gone);
    StartStore();
    // Exactly two entries: the early text and the one from the store. A third would mean that the
    // callback was run more than once when the store became ready.
    EXPECT_EQ(seen, (std::vector<std::string>{"Rising Sun | 4.99", "Frigate | 4.99 EUR"}));
    EXPECT_EQ(goneSeen.size(), 1u) << "a destroyed caller is not called";

    // Bound, with the store's price switched off: the fixed price with the euro sign.
    ship->localisationSettings.UseLocalizedPrice = false;
    // With both switches off, title and price come from the product's own data again, even though
    // the store has supplied Frigate and 4.99 EUR.
    ship->localisationSettings.UseLocalizedTitel = false;
    std::string text;
    ship->GetProductMetadata(card, [&](const ProductMetadata& m) {
        text = m.localizedTitle + " | " + m.localizedPriceString;
    });
    EXPECT_EQ(text, "Rising Sun | \xE2\x82\xAC 4.99");
    // The product is shared through the catalogue, so the default settings are put back for
    // whoever reads its texts next.
    ship->localisationSettings = {};
    // The callbacks registered for the card hold references to locals of this test. Removing them
    // keeps a later store update from calling into variables that no longer exist.
    ship->RemoveProductMetadata(card);
}

// The amounts are checked twice: through the bare formula with chosen inputs, then through a real
// pack that takes its level from the account. The economy rules are installed first because the
// formula reads its rates from them.
TEST_F(StoreTest, GoldPacksFollowTheLevel) {
    providers::Provider<IEconomyRules>::Install(std::make_unique<EconomyRulesProvider>());
    struct Case {
        int level;
        int gemPrice;
        float multiplier;
        int gold;
    };
    // Divided by the gem price, the rows show the rate: 15000 / 50 is 300 gold a gem at level 10,
    // and 2500 / 50 is 50 at level 0. The multiplier scales the result, 15000 x 1.5 = 22500. The
    // last row, with a multiplier of 0.5, checks that a whole amount comes out of a fractional
    // product.
    const Case cases[] = {{10, 50, 1.0f, 15000},
                          {10, 50, 1.5f, 22500},
                          {0, 50, 1.0f, 2500},
                          {0, 1, 1.0f, 50},
                          {3, 7, 0.5f, 438}};
    for (const Case& c : cases) {
        EXPECT_EQ(HardCurrencyProduct::AmountAt(c.level, c.gemPrice, c.multiplier), c.gold)
            << "level " << c.level << ", " << c.gemPrice << " gems, x" << c.multiplier;
    }
    // Level 10 makes the pack comparable with the first row of the table. Its 15000 is also stored
    // as the last gold pack bought.
    account->SetLevel(10);
    auto* pack = IAPManager::GetProduct<HardCurrencyProduct>("GoldPack");
    ASSERT_NE(pack, nullptr);
    pack->OnProductPurchase();
    EXPECT_EQ(account->HardCurrency(), 15000);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("LastBoughtGoldPack", 0), 15000);
}

// Uses a product built on the stack, so prices and tiers can be set freely without touching the
// catalogue.
TEST_F(StoreTest, OldPricesSortOrderAndDiscounts) {
    ShipProduct ship;
    ship.Price = 4.99f;
    ship.OldPriceModifier = 2.0f;
    ship.TierRequirement = 2;
    ship.CurrencyType = CurrencyType::IAPCurrency;
    ship.CurrencyAmount = 500;
    ship.DiscountAmount = 25;
    EXPECT_EQ(ship.GetOldPrice(), "9.98");
    // The currency amount of 500 stands in the last digits, below the 22 million above it. An
    // amount of this size therefore orders ships without outweighing the larger part of the
    // number.
    EXPECT_EQ(ship.CustomSortOrder(), 22000500);
    // 0.125 x 100 = 12.5 hundredths: the even neighbour.
    ship.Price = 0.125f;
    ship.OldPriceModifier = 1.0f;
    EXPECT_EQ(ship.GetOldPrice(), "0.12");
    std::string discount;
    EXPECT_TRUE(IAPUtility::GetSpecialOfferDiscount(&ship, discount));
    EXPECT_EQ(discount, "-25%");
    // The text still holds -25% from the call before. A product without an offer must give false
    // and also clear it, so that a caller reusing the string shows no stale discount.
    EXPECT_FALSE(IAPUtility::GetSpecialOfferDiscount(Product("GemsSmall"), discount));
    EXPECT_EQ(discount, "");
    // 4.99 is Low and 5.0 already Mid, so the lower border belongs to the higher class.
    EXPECT_EQ(IAPUtility::GetSpenderTypePrice(4.99f), SpenderType::Low);
    EXPECT_EQ(IAPUtility::GetSpenderTypePrice(5.0f), SpenderType::Mid);
    EXPECT_EQ(IAPUtility::GetSpenderTypePrice(30.0f), SpenderType::High);
    EXPECT_EQ(IAPUtility::GetSpenderTypePercentage(0.3f), SpenderType::Mid);
    EXPECT_EQ(IAPUtility::GetSpenderTypePercentage(0.6f), SpenderType::High);
}

// Two purchases of the same 120 gems, the second with StartMenu as the active scene. The balance
// grows both times, 120 and then 240, while the tally of bought gems stays at 120.
TEST_F(StoreTest, GemPacksCountTowardTheTallyExceptOnTheTitleScreen) {
    auto* gems = Product("GemsSmall");
    ASSERT_NE(gems, nullptr);
    gems->OnProductPurchase();
    EXPECT_EQ(account->IAPCurrency(), 120);
    EXPECT_EQ(SecurePlayerPrefs::GetInt("PurchasedIAPCurrency", 0), 120);
    engine::Scene title = engine::SceneManager::CreateScene("StartMenu");
    engine::SceneManager::SetActiveScene(title);
    gems->OnProductPurchase();
    EXPECT_EQ(account->IAPCurrency(), 240);
    EXPECT_EQ(SecurePlayerPrefs::GetInt("PurchasedIAPCurrency", 0), 120);
    // Holds the size of the last pack, not a sum: 120 after two purchases that brought 240.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("LastBoughtGemPack", 0), 120);
}

// Starting 60 below INT_MAX, the smallest gem grant in the table is 100, so a plain addition would
// overflow in each row. The balance must stop at INT_MAX instead.
TEST_F(StoreTest, AProductsCurrencyStopsAtTheLargestBalance) {
    InstallFake<IHub, GrantsHub>();
    InstallFake<ITreasures, ChestRoom>();
    struct Case {
        const char* id;
        int gold;  // after the purchase, from INT_MAX - 60 each
        int gems;
        int tally;  // of gems bought
    };
    // GemsSmall has no gold, so that balance stays at INT_MAX - 60, and its gems fill the tally as
    // well. The other two grant gold and gems but leave the tally alone: gems that come with a
    // package are not counted as bought gems.
    const Case cases[] = {{"GemsSmall", INT_MAX - 60, INT_MAX, INT_MAX},
                          {"AdmiralsPackage", INT_MAX, INT_MAX, INT_MAX - 60},
                          {"StarterPack", INT_MAX, INT_MAX, INT_MAX - 60}};
    for (const Case& c : cases) {
        // Set again for each row, since the row before has left balances at their limit.
        account->SetHardCurrency(INT_MAX - 60);
        account->SetIAPCurrency(INT_MAX - 60);
        SecurePlayerPrefs::SetInt("PurchasedIAPCurrency", INT_MAX - 60);
        auto* product = Product(c.id);
        ASSERT_NE(product, nullptr) << c.id;
        product->OnProductPurchase();
        EXPECT_EQ(account->HardCurrency(), c.gold) << c.id;
        EXPECT_EQ(account->IAPCurrency(), c.gems) << c.id;
        EXPECT_EQ(SecurePlayerPrefs::GetInt("PurchasedIAPCurrency", 0), c.tally) << c.id;
    }
}

TEST_F(StoreTest, AStarterPackCompletesItsShipsAndGrantsItsCurrencyOnce) {
    GrantsHub& hub = InstallFake<IHub, GrantsHub>();
    ChestRoom& room = InstallFake<ITreasures, ChestRoom>();
    auto* pack = IAPManager::GetProduct<StarterPackProduct>("StarterPack");
    ASSERT_NE(pack, nullptr);
    // A plain ship, an id that is not in the catalogue and a package that brings a ship of its
    // own. The unknown id must be passed over without stopping the one after it.
    pack->Ships = {"ShipRisingSun", "NoSuchShipProduct", "AdmiralsPackage"};
    int purchases = 0;
    IAPManager::OnPurchase.Add(this, [&](IAPProduct*) { ++purchases; });
    pack->OnProductPurchase();
    // The pack is the catalogue's own object, so its list of ships is put back as soon as the
    // purchase has run, before any check can fail.
    pack->Ships = {"ShipRisingSun"};
    EXPECT_EQ(hub.unlocked, (std::vector<std::string>{"RisingSun", "Grimjaw"}));
    EXPECT_EQ(hub.refreshed, hub.unlocked) << "an open shipyard shows each granted ship";
    EXPECT_TRUE(Product("ShipRisingSun")->IsPurchased());
    EXPECT_TRUE(Product("AdmiralsPackage")->IsPurchased());
    EXPECT_TRUE(pack->IsPurchased());
    // The pack's 5,000 gold and 100 gems, the ship's 2,000 gold, the package's 20,000 gold and
    // 500 gems.
    EXPECT_EQ(account->HardCurrency(), 5000 + 2000 + 20000);
    EXPECT_EQ(account->IAPCurrency(), 100 + 500);
    // The account holds 27,000 gold, but this record takes in the pack's own 5,000 and leaves out
    // the gold of the ships it completes.
    EXPECT_EQ(SecurePlayerPrefs::GetInt("PurchasedCurrency", 0), 5000);
    EXPECT_EQ(SecurePlayerPrefs::GetInt("PurchedIAPAmmoFireball", 0), 20);
    EXPECT_EQ(room.chests, std::vector<std::string>{"GoldenChest"});
    EXPECT_EQ(purchases, 0) << "the manager's notice is not raised for the pack's ships";
}

#if SALTREIGN_CHEATS()
// The cheat that unlocks every ship: each ship product of the catalogue is granted as after its
// purchase, with its extra gold and gems; no other product is.
TEST_F(StoreTest, GrantingAllShipProductsGrantsEachShipAndNoOtherProduct) {
    const std::vector<ShipProduct*> ships = IAPManager::GetIAPProducts<ShipProduct>();
    // Without at least two ships the loops below could pass with little or nothing checked.
    ASSERT_GE(ships.size(), 2u);
    // The expected sums are taken from the catalogue before the grant, so the test stays right
    // when ships or their extras change.
    int gold = 0, gems = 0;
    for (const ShipProduct* ship : ships) {
        gold += ship->AdditionalGold;
        gems += ship->AdditionalGems;
    }
    ShopProvider().GrantAllShipProducts();
    for (ShipProduct* ship : ships) EXPECT_TRUE(ship->IsPurchased()) << ship->ProductId;
    EXPECT_FALSE(Product("StarterPack")->IsPurchased());
    EXPECT_EQ(account->HardCurrency(), gold);
    EXPECT_EQ(account->IAPCurrency(), gems);
}
#endif

// A second purchase must activate the mine again and raise the event again. The product may not
// skip its grant because it was bought before.
TEST_F(StoreTest, TheGemMineIsActivatedAfresh) {
    GrantsHub& hub = InstallFake<IHub, GrantsHub>();
    int raised = 0;
    HubEvents::OnGemMineActivated.Add(this, [&] { ++raised; });
    Product("GemMine")->OnProductPurchase();
    Product("GemMine")->OnProductPurchase();
    EXPECT_EQ(hub.gemMines, 2);
    EXPECT_EQ(raised, 2);
}

TEST_F(StoreTest, AStorePurchaseIsGrantedSavedThenConfirmed) {
    IAPManager* manager = StartStore();
    ASSERT_TRUE(IAPManager::IsInitialized());
    std::vector<std::string> steps;
    // The observer shows the order inside the manager. Written before confirmed is the rule that
    // matters: were it the other way round, a stop between the two would leave a purchase the
    // store regards as settled and the save file does not contain.
    IAPManager::SetStepObserver([&](const std::string& step) { steps.push_back(step); });
    IAPProduct* bought = nullptr;
    IAPManager::OnPurchase.Add(this, [&](IAPProduct* p) { bought = p; });
    manager->BuyProduct("GemsSmall");
    Frames(3);
    EXPECT_EQ(bought, Product("GemsSmall"));
    EXPECT_EQ(steps, (std::vector<std::string>{"verified", "written", "confirmed"}));
    ASSERT_EQ(store->confirmed.size(), 1u);
    // A fresh read of the save file.
    NewRun();
    // After the new run these values come from the file: the 120 gems and the transaction id were
    // saved together with the grant, not just held in memory.
    EXPECT_EQ(SecurePlayerPrefs::GetInt("IAPCurrency", 0), 120);
    EXPECT_TRUE(IAPManager::Granted(store->confirmed[0]));
    // The message is evaluated when the expectation fails, that is when the list has an entry, so
    // front() is not called on an empty list.
    EXPECT_TRUE(failures.empty()) << failures.front();
}

// One honest purchase sets the starting point of 700 gems and one confirmation. Five deliveries
// then go straight to the listener, and neither the balance nor the record of grants may let any
// of them pay again.
TEST_F(StoreTest, ForgedForeignAndReplayedReceiptsGrantNothing) {
    IAPManager* manager = StartStore();
    manager->BuyProduct("GemsLarge");
    Frames(3);
    ASSERT_EQ(account->IAPCurrency(), 700);
    ASSERT_EQ(store->confirmed.size(), 1u);
    const std::string confirmedId = store->confirmed[0];
    const std::string receipt = store->real.SignedReceipt("com.saltreign.gems.large", confirmedId);

    // A second store is made and signs its receipt while the data folder points elsewhere, so its
    // signature is not one the first store accepts. The folder is switched back before the
    // deliveries, because the manager's checks and saves belong to the test's own folder.
    engine::TempFolder other{"store_other"};
    engine::Paths::SetDataDir(other.path());
    LocalPurchasing foreign(context_);
    const std::string foreignReceipt =
        foreign.SignedReceipt("com.saltreign.gems.large", "local-abc");
    engine::Paths::SetDataDir(dataDir_);

    std::string forged = store->real.SignedReceipt("com.saltreign.gems.large", "local-abc");
    // The searched text, from the quote before Signature to the quote that opens its value, is 13
    // characters long, so the replacement starts at the first character of the signature. Six
    // characters replace six, and the receipt keeps its shape.
    forged.replace(forged.find("\"Signature\":\"") + 13, 6, "ffffff");
    // Expected outcome: the first three and the last are refused, which gives the four failures.
    // The fourth carries the transaction already granted with its genuine receipt; it adds no gems
    // and raises no failure, but it is confirmed again, which makes two confirmations. The last
    // one has a line break inside its transaction id.
    const Purchase deliveries[] = {
        {"com.saltreign.gems.large", "local-abc", forged},
        {"com.saltreign.gems.large", "local-abc", foreignReceipt},
        {"com.saltreign.gems.large", "local-abc", receipt},  // another transaction's receipt
        {"com.saltreign.gems.large", confirmedId, receipt},  // the granted one again
        {"com.saltreign.gems.large", "local-x\nlocal-y", receipt},
    };
    engine::LogCapture log;
    // The listener is called directly, so each delivery is handled before the next and no frames
    // are needed.
    for (const Purchase& p : deliveries) store->listener.ProcessPurchase(p);
    EXPECT_EQ(account->IAPCurrency(), 700);
    EXPECT_EQ(store->confirmed.size(), 2u) << "the granted one is only confirmed again";
    EXPECT_EQ(failures.size(), 4u);
    EXPECT_TRUE(log.Contains("was not accepted"));
}

TEST_F(StoreTest, APurchaseOfAnUnknownProductStaysPending) {
    StartStore();
    // A purchase that a later catalogue knows: the store holds it until it is confirmed.
    auto& products = IAPManager::GetAllProducts();
    // The mine's platform id is changed for a while, so that the id the store delivers has no
    // match in the catalogue.
    auto mine = std::find_if(products.begin(), products.end(),
                             [](const auto& p) { return p->ProductId == "GemMine"; });
    ASSERT_NE(mine, products.end());
    (*mine)->GlobalPlatformId = "com.saltreign.renamed";
    // Started at the real store and not through the manager, whose BuyProduct works from the
    // catalogue's products.
    store->real.InitiatePurchase("com.saltreign.gemmine");
    engine::LogCapture log;
    // The delivery has to arrive while the id is still changed; the line after this block restores
    // it for later users of the catalogue.
    Frames(3);
    (*mine)->GlobalPlatformId = "com.saltreign.gemmine";
    // No confirmation is the point of the test: confirming would tell the store that the purchase
    // is settled although nothing was granted.
    EXPECT_TRUE(store->confirmed.empty());
    EXPECT_TRUE(log.Contains("matches no product; it stays pending"));
    EXPECT_EQ(failures.back(),
              "ProcessPurchase: FAIL. Unrecognized product: com.saltreign.gemmine");
}

TEST_F(StoreTest, AFailedInitialisationIsTriedAgainLater) {
    // Two failures are queued, so the third attempt gets the normal answer. That gives the two
    // messages and the three Initialize calls counted at the end.
    script_->Push("purchasing.Initialize", {.fail = true});
    script_->Push("purchasing.Initialize", {.fail = true});
    std::vector<std::string> initFailures;
    IAPManager::OnInitializeFail.Add(this,
                                     [&](const std::string& r) { initFailures.push_back(r); });
    IAPManager* manager = StartStore();
    EXPECT_FALSE(IAPManager::IsInitialized());
    // Buying before the store is ready fails at once with its own message and does not wait for
    // the next attempt.
    manager->BuyProduct("GemsSmall");
    EXPECT_EQ(failures.back(), "In App Purchase initialize failed");
    ASSERT_TRUE(FramesUntil([] { return IAPManager::IsInitialized(); }, 100));
    EXPECT_EQ(initFailures,
              (std::vector<std::string>{"PurchasingUnavailable", "PurchasingUnavailable"}));
    EXPECT_EQ(store->initializeCalls, 3);
}

TEST_F(StoreTest, AFailedStorePurchaseRunsTheProductsOwnCallbacksFirst) {
    Set("platform.purchasing.purchase_succeeds", false);
    IAPManager* manager = StartStore();
    std::vector<std::string> order;
    // The product's callback and the manager's notice write into the same list, so the comparison
    // below checks their order as well as that both ran.
    Product("GemsSmall")
        ->OnPurchaseFailed.Add(
            this, [&](platform::purchasing::PurchaseFailureReason) { order.push_back("product"); });
    IAPManager::OnFail.Add(this, [&](const std::string& m, IAPProduct*) { order.push_back(m); });
    manager->BuyProduct("GemsSmall");
    Frames(3);
    // The product outlives the test in the catalogue, while the callback refers to a local list,
    // so it is removed before the list goes away.
    Product("GemsSmall")->OnPurchaseFailed.RemoveAll(this);
    EXPECT_EQ(order,
              (std::vector<std::string>{
                  "product", "Fail to purchase product. PurchaseFailureReason: UserCancelled"}));
    EXPECT_EQ(account->IAPCurrency(), 0);
}

// A price tag of the content in store money buys through the store manager the start-up
// installs: the tag completes when its product is bought and fails when the store says no;
// a product the store does not hold fails at once. Its price text is the store's.
TEST_F(StoreTest, AStorePriceTagPaysThroughTheStoreManager) {
    for (const bool succeeds : {true, false}) {
        SCOPED_TRACE(succeeds ? "bought" : "refused");
        Set("platform.purchasing.purchase_succeeds", succeeds);
        // The start-up installs the providers the price tag works through. StartStore comes after
        // it, so the recording store is the service in use for the purchase.
        GameStartup::SetUp();
        StartStore();
        PaymentInfo tag;
        tag.Currency = ::Currency::IAP;
        tag.Id = "GemsSmall";
        std::string price;
        tag.GetPriceString([&](const std::string& text) { price = text; });
        EXPECT_FALSE(price.empty()) << "the store's localised price";
        int done = 0, failed = 0;
        tag.Buy(
            {}, [&] { ++done; }, [&] { ++failed; });
        Frames(3);
        // Both counters are checked in both passes: a purchase must end in exactly one of the two
        // callbacks.
        EXPECT_EQ(done, succeeds ? 1 : 0);
        EXPECT_EQ(failed, succeeds ? 0 : 1);
        EXPECT_EQ(account->IAPCurrency(), succeeds ? 120 : 0);

        PaymentInfo unknown;
        unknown.Currency = ::Currency::IAP;
        unknown.Id = "NoSuchPack";
        int unknownFailed = 0;
        // No success callback is given and no frame is stepped before the check: the failure of an
        // unknown product arrives inside Buy.
        unknown.Buy({}, nullptr, [&] { ++unknownFailed; });
        EXPECT_EQ(unknownFailed, 1);

        // A push gift of a product the store holds is granted as a purchase is.
        IShop& shop = providers::Provider<IShop>::Get();
        EXPECT_TRUE(shop.HasProduct("GemsSmall"));
        EXPECT_FALSE(shop.HasProduct("NoSuchPack"));
        // Read afresh because the passes differ: 120 gems become 240 after the bought pack, and 0
        // become 120 after the refused one.
        const int gems = account->IAPCurrency();
        EXPECT_TRUE(shop.GrantProduct("GemsSmall"));
        EXPECT_EQ(account->IAPCurrency(), gems + 120);
        EXPECT_FALSE(shop.GrantProduct("NoSuchPack"));
        // Each pass ends by taking the fixture down and setting it up again. The second pass thus
        // starts from zero balances, and after the last one the framework's own TearDown finds a
        // fixture that is set up.
        TearDown();
        SetUp();
    }
}

}  // namespace
}  // namespace liveops_test::store_test

// The gold and gem counters and the price tags: payments that never go below 0, the shop asked
// for when a price cannot be paid, analytics, and the currency and store payments.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/economy/api/CurrencyProperty.h"
#include "game/economy/core/PaymentInfo.h"
#include "game/liveops/api/ILiveOps.h"
#include "game/liveops/api/IShop.h"
#include "tests/game/economy/EconomyFixture.h"

namespace currency_counter_test {
namespace {

// A shop whose gem packs the test answers for: it notes each shortage asked about.
class PackShop : public IShop {
public:
    // Keeps references, because the provider takes ownership of the shop while the test still
    // reads `asked` and changes `started`. Both must outlive the shop's use.
    PackShop(std::vector<int>& asked, const bool& started) : asked_(asked), started_(started) {}
    // The answer is read at the time of the call, so a test can switch from a started purchase to
    // a declined one without installing another shop.
    bool BuyGemsShortage(int missing) override {
        asked_.push_back(missing);
        return started_;
    }

private:
    std::vector<int>& asked_;
    const bool& started_;
};

// Live operations that write the counters' analytics into the test's journal.
class JournalLiveOps : public ILiveOps {
public:
    // Writes into the fixture's journal by reference, so analytics line up in order with the
    // counter's own events.
    explicit JournalLiveOps(std::vector<std::string>& journal) : journal_(journal) {}
    void ReportCurrencyEarned(const std::string& id, int value) override {
        journal_.push_back("earn " + id + " " + std::to_string(value));
    }
    // Gives lines such as "spend Crew Gold 100": the item, the currency, then the amount.
    void ReportCurrencySpent(const std::string& item, const std::string& id, int value) override {
        journal_.push_back("spend " + item + " " + id + " " + std::to_string(value));
    }
    void ReportCategory(const std::string& category, const std::string& text) override {
        journal_.push_back(category + ": " + text);
    }

private:
    std::vector<std::string>& journal_;
};

// A store that knows one product and keeps the callbacks of each purchase for the test.
class HeldStore : public IShop {
public:
    bool HasProduct(const std::string& id) override { return id == "GemPack1"; }
    // Runs neither callback, which leaves the purchase open until the test calls one. A second
    // purchase replaces the pair kept from the first.
    void BuyProduct(const std::string&, std::function<void()> onPurchase,
                    std::function<void(const std::string&)> onFail) override {
        purchase = std::move(onPurchase);
        failure = std::move(onFail);
    }
    std::function<void()> purchase;
    std::function<void(const std::string&)> failure;
};

// Puts analytics, shop requests and counter events into one journal, so a test can compare their
// order as well as their content.
class CurrencyCounterTest : public economy_test::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        providers::Provider<ILiveOps>::Install(std::make_unique<JournalLiveOps>(journal));
        gold = &account->HardCurrencyProperty;
        gems = &account->IapCurrencyProperty;
        gold->OutOfCurrency = [this] { journal.push_back("shop gold"); };
        gems->OutOfCurrency = [this] { journal.push_back("shop gems"); };
        // Only the gold counter notes flights and changes. The gem counter journals its shop
        // request and analytics, which is why the gem tests expect shorter lists.
        gold->OnRemoveCurrencyFx.Add(this, [this](int value, bool positioned, engine::Vector3) {
            journal.push_back("fly off " + std::to_string(value) + (positioned ? " from" : ""));
        });
        gold->OnChanged.Add(this, [this] { journal.push_back("changed"); });
    }
    // Clears the journal after setting the balance, so that entries caused by the setting do not
    // mix with those of the step under test.
    void Set(CurrencyProperty* counter, int value) {
        counter->SetHardSetProperty(value);
        journal.clear();
    }

    CurrencyProperty* gold = nullptr;
    CurrencyProperty* gems = nullptr;
    std::vector<std::string> journal;
};

using Journal = std::vector<std::string>;

TEST_F(CurrencyCounterTest, PaymentsAndAddsNeverLeaveTheCounterBelowZero) {
    Set(gold, 100);
    // One more than the balance: the payment is refused, the gold stays and the shop is asked for.
    EXPECT_FALSE(gold->PurchaseItem(101, "Crew"));
    EXPECT_EQ(gold->HardSetProperty(), 100);
    EXPECT_EQ(journal, (Journal{"shop gold"})) << "no analytics for a refused price";

    Set(gold, 100);
    // A price equal to the balance can be paid and leaves exactly 0.
    EXPECT_TRUE(gold->PurchaseItem(100, "Crew"));
    EXPECT_EQ(gold->HardSetProperty(), 0);
    // The order matters: the balance changes, the coins fly, then the spending and the pack event
    // are reported. The 0 stands for no gold pack bought so far.
    EXPECT_EQ(journal, (Journal{"changed", "fly off 100", "spend Crew Gold 100",
                                "GoldPacks: Purchased Crew with 0 Gold purchase"}));

    Set(gold, 30);
    // 30 - 50 would be -20, which is held at 0.
    gold->AddCurrency(-50);
    EXPECT_EQ(gold->HardSetProperty(), 0);

    Set(gold, 30);
    gold->SubtractCurrency(0);
    EXPECT_EQ(journal, (Journal{"changed"})) << "a change, but nothing flies";
    // Only 30 is there, yet the flight shows the 50 asked for; the position adds " from" to the
    // entry.
    gold->SubtractCurrency(50, engine::Vector3{1, 2, 3});
    EXPECT_EQ(gold->HardSetProperty(), 0);
    EXPECT_EQ(journal.back(), "fly off 50 from");
}

TEST_F(CurrencyCounterTest, SumsAndDifferencesStopAtTheLargestBalance) {
    struct Case {
        const char* name;
        int balance;
        // A plain function pointer is enough, since the lambdas in the table capture nothing.
        void (*change)(CurrencyProperty&);
        int expected;
    };
    // The sums leave the range of int on purpose: 2,500,000,000 exceeds INT_MAX (2,147,483,647),
    // and the smallest int has no positive counterpart to add when it is subtracted. Wrapping
    // round would turn a full purse into a debt, so the results stop at INT_MAX or 0.
    const Case cases[] = {
        {"2,000,000,000 + 500,000,000", 2'000'000'000,
         [](CurrencyProperty& c) { c.AddCurrency(500'000'000); }, INT_MAX},
        {"the largest + 1, positioned", INT_MAX,
         [](CurrencyProperty& c) { c.AddCurrency(1, engine::Vector3{}); }, INT_MAX},
        {"0 + the smallest", 0, [](CurrencyProperty& c) { c.AddCurrency(INT_MIN); }, 0},
        {"30 + -50", 30, [](CurrencyProperty& c) { c.AddCurrency(-50); }, 0},
        {"5 - the smallest", 5, [](CurrencyProperty& c) { c.SubtractCurrency(INT_MIN); }, INT_MAX},
        {"5 - the largest", 5, [](CurrencyProperty& c) { c.SubtractCurrency(INT_MAX); }, 0},
        {"the largest, paying 1", INT_MAX,
         [](CurrencyProperty& c) { EXPECT_TRUE(c.PurchaseItem(1, "Crew")); }, INT_MAX - 1},
    };
    // Each case starts from its own balance, so their order does not matter.
    for (const Case& c : cases) {
        Set(gold, c.balance);
        c.change(*gold);
        EXPECT_EQ(gold->HardSetProperty(), c.expected) << c.name;
    }
    // 20 over the largest value, so it stops there; the next line goes below 0, and the last stays
    // in range and is a plain 100 + 20.
    EXPECT_EQ(CurrencyProperty::Sum(INT_MAX - 100, 120), INT_MAX);
    EXPECT_EQ(CurrencyProperty::Sum(100, INT_MIN), 0);
    EXPECT_EQ(CurrencyProperty::Sum(100, 20), 120);
}

// Subtracting a price of -20 would raise the balance from 30 to 50. Both forms refuse it before
// anything is journalled, even the request for the shop, and log one error each.
TEST_F(CurrencyCounterTest, APriceBelowZeroIsRefused) {
    Set(gold, 30);
    engine::LogCapture log;
    EXPECT_FALSE(gold->PurchaseItem(-20, "Refund"));
    EXPECT_FALSE(gold->PurchaseItem(-20, engine::Vector3{}, "Refund"));
    EXPECT_EQ(gold->HardSetProperty(), 30);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
}

TEST_F(CurrencyCounterTest, ThePlainPurchaseReportsTheLastPackBought) {
    // Two different values, so a counter that read the other currency's key would be noticed.
    engine::PlayerPrefs::SetInt("LastBoughtGoldPack", 5000);
    engine::PlayerPrefs::SetInt("LastBoughtGemPack", 80);
    Set(gold, 600);
    EXPECT_TRUE(gold->PurchaseItem(250, "Crew"));
    EXPECT_EQ(journal.back(), "GoldPacks: Purchased Crew with 5000 Gold purchase");
    Set(gems, 20);
    // Gems use their own category and wording, "GemsPacks" and "Gem", with the 80 stored for the
    // gem pack.
    EXPECT_TRUE(gems->PurchaseItem(10, "Skip"));
    EXPECT_EQ(journal.back(), "GemsPacks: Purchased Skip with 80 Gem purchase");
    Set(gold, 600);
    EXPECT_TRUE(gold->PurchaseItem(250, engine::Vector3{}, "Crew"));
    EXPECT_EQ(journal.back(), "spend Crew Gold 250") << "the positioned form sends no pack event";
    // Removes the stored packs, since another test expects a pack of 0 in its analytics.
    engine::PlayerPrefs::DeleteAll();
}

TEST_F(CurrencyCounterTest, AShortPurseOfGemsOffersAPackFirst) {
    std::vector<int> asked;
    bool started = true;
    providers::Provider<IShop>::Install(std::make_unique<PackShop>(asked, started));
    Set(gems, 3);
    EXPECT_FALSE(gems->PurchaseItem(10, "Skip", true));
    // The shop receives balance minus price, 3 - 10 = -7, so a shortage arrives as a negative
    // number.
    EXPECT_EQ(asked, (std::vector<int>{-7}));
    EXPECT_TRUE(journal.empty()) << "the pack purchase replaces the shop";
    // The installed shop holds a reference to this flag, so the next purchase is declined and the
    // counter falls back to its own shop request.
    started = false;
    EXPECT_FALSE(gems->PurchaseItem(10, "Skip", true));
    EXPECT_EQ(journal, (Journal{"shop gems"}));
    EXPECT_FALSE(gems->PurchaseItem(10, "Skip", false));
    // The count is still the two from the calls above, so this third refusal did not ask about a
    // pack.
    EXPECT_EQ(asked.size(), 2u) << "without SkipShopPage no pack is offered";
}

TEST_F(CurrencyCounterTest, ACurrencyPriceCompletesLaterOnRealTime) {
    PaymentInfo price;
    price.Currency = Currency::Gold;
    price.Price = 500;
    std::string text;
    // The text is handed over during the call, so it can be compared on the next line.
    price.GetPriceString([&](const std::string& t) { text = t; });
    EXPECT_EQ(text, "500");

    Set(gold, 600);
    // With scaled time stopped, the purchase can complete only if its delay runs on real time.
    engine::Time::SetTimeScale(0.0f);
    int completed = 0, failed = 0;
    price.Buy(
        {}, [&] { ++completed; }, [&] { ++failed; });
    // The gold leaves at once, 600 - 500, while the completion is still to come.
    EXPECT_EQ(gold->HardSetProperty(), 100);
    // 13 frames of 0.1 s make 1.3 s, just short of the delay; the three after them reach 1.6 s.
    for (int i = 0; i < 13; ++i) engine::Engine::Frame(0.1f);
    EXPECT_EQ(completed, 0) << "not before 1.4 s";
    for (int i = 0; i < 3; ++i) engine::Engine::Frame(0.1f);
    EXPECT_EQ(completed, 1) << "1.4 s later, with the game paused";
    EXPECT_EQ(failed, 0);

    Set(gold, 400);
    // 400 cannot pay 500: the failure comes within the call, the balance stays and the shop is
    // asked for.
    price.Buy(
        {}, [&] { ++completed; }, [&] { ++failed; });
    EXPECT_EQ(failed, 1) << "at once";
    EXPECT_EQ(gold->HardSetProperty(), 400);
    EXPECT_EQ(journal, (Journal{"shop gold"}));
    // The time scale is global and would stay at 0 for the tests that follow.
    engine::Time::SetTimeScale(1.0f);
}

// A double click on a gem price: the second press, 0.2 s later while the first payment still
// completes, fails without paying; once the first has completed the price sells again.
TEST_F(CurrencyCounterTest, ASecondPressWhileAPaymentCompletesPaysNothing) {
    PaymentInfo price;
    price.Currency = Currency::Gem;
    price.Price = 30;
    Set(gems, 100);
    int completed = 0, failed = 0;
    const auto buy = [&] {
        price.Buy(
            {}, [&] { ++completed; }, [&] { ++failed; });
    };
    buy();
    for (int i = 0; i < 2; ++i) engine::Engine::Frame(0.1f);
    buy();
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(gems->HardSetProperty(), 70) << "paid once";
    // With the two frames before, 1.6 s have passed since the first press, so that payment is
    // complete and the price is free again.
    for (int i = 0; i < 14; ++i) engine::Engine::Frame(0.1f);
    EXPECT_EQ(completed, 1);
    buy();
    // 70 - 30 = 40, the second and last payment of the three presses.
    EXPECT_EQ(gems->HardSetProperty(), 40) << "a later purchase pays again";
    for (int i = 0; i < 16; ++i) engine::Engine::Frame(0.1f);
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(failed, 1);
}

TEST_F(CurrencyCounterTest, StorePricesAnswerThroughTheStore) {
    PaymentInfo none;
    // Success, failure and price share one counter, so a call of any of them would show.
    int calls = 0;
    none.Buy(
        {}, [&] { ++calls; }, [&] { ++calls; });
    none.GetPrice([&](float) { ++calls; });
    EXPECT_EQ(calls, 0) << "a tag without currency calls neither";

    PaymentInfo product;
    product.Currency = Currency::IAP;
    product.Id = "GemPack1";
    int completed = 0, failed = 0;
    {
        // The capture lives just for this block, which buys before the test installs its store.
        engine::LogCapture log;
        product.Buy(
            {}, [&] { ++completed; }, [&] { ++failed; });
        EXPECT_EQ(failed, 1) << "an unknown product fails at once";
        EXPECT_TRUE(log.Contains("GemPack1"));
    }

    auto held = std::make_unique<HeldStore>();
    // The reference is taken before ownership moves to the provider; the object stays at the same
    // address, so it remains valid while the store is installed.
    HeldStore& store = *held;
    providers::Provider<IShop>::Install(std::move(held));
    // Refers to the store's field and not to a copy, so after the next purchase the same name
    // calls the new callback.
    auto& purchase = store.purchase;
    auto& failure = store.failure;
    product.Buy(
        {}, [&] { ++completed; }, [&] { ++failed; });
    EXPECT_EQ(completed, 0);
    purchase();
    EXPECT_EQ(completed, 1);
    // Calling the kept callback again has no effect, so a store that reports a purchase twice
    // completes it once.
    purchase();
    EXPECT_EQ(completed, 1) << "the callbacks ran once and were emptied";
    product.Buy(
        {}, [&] { ++completed; }, [&] { ++failed; });
    failure("cancelled");
    // One failure from the unknown product and one from the cancelled purchase.
    EXPECT_EQ(failed, 2);
    EXPECT_EQ(completed, 1);
}

}  // namespace
}  // namespace currency_counter_test

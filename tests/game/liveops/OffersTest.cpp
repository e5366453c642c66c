// Special offers on a set UTC clock: the offer base (windows, blockers, owned lists, the change
// event), the daily schedule and its tiered variant, the global registry, the remote-configured
// offer and the spender tiers.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/liveops/config/RemoteConfig.h"
#include "game/liveops/offers/DailyOffer.h"
#include "game/liveops/offers/GlobalSpecialOffers.h"
#include "game/liveops/offers/OfferClock.h"
#include "game/liveops/offers/RemoteConfigOffer.h"
#include "game/liveops/offers/SaltreignDailyOffer.h"
#include "game/liveops/offers/SpecialOfferPlayerStats.h"
#include "game/liveops/store/DefaultProduct.h"
#include "game/liveops/store/IAPInfo.h"
#include "game/liveops/store/IAPManager.h"
#include "game/profile/account/Account.h"
#include "platform/firebase/IRemoteConfig.h"
#include "tests/game/liveops/LiveOpsFixture.h"

namespace liveops_test::offers_test {
namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::DayOfWeek;
using State = DailyOffer::State;
using Quorvale::TimeHelper::TimeInfo;

// One hour in ticks of 100 ns: 3,600 seconds times 10,000,000.
constexpr std::int64_t kHour = 36'000'000'000;

// 2024-03-04 is a Monday.
DateTime Monday(int hour, int minute = 0, int second = 0) {
    return DateTime(2024, 3, 4, hour, minute, second, DateTimeKind::Utc);
}

// The offers read the time from the clock member and move on only in Initialize() and Update(), so
// a test sets the clock first and then calls one of them. Products come from one shared catalogue,
// and progress is kept in the preference stores under each offer's id.
class OffersTest : public LiveOpsTest {
protected:
    void SetUp() override {
        LiveOpsTest::SetUp();
        // Offers store their schedules in the preferences, so records of an earlier test would
        // otherwise be resumed.
        engine::PlayerPrefs::DeleteAll();
        clock = Monday(10);
        // The lambda reads the member at each call, so a plain assignment to clock in a test takes
        // effect at once.
        OfferClock::Set([this] { return clock; });
        catalogue = std::make_shared<IAPInfo>();
        for (const char* id : {"A", "B", "C", "X", "Y", "Z", "Default"}) {
            auto p = std::make_shared<DefaultProduct>();
            p->ProductId = id;
            // Non-consumable products stay owned once bought, which is what removes them from an
            // offer's choice.
            p->productType = ProductType::NonConsumable;
            catalogue->IAPProducts.push_back(p);
        }
        IAPManager::SetIAPProductsData(catalogue);
    }
    void TearDown() override {
        // Clears the purchases made with Buy() before the base class takes the rest down.
        for (auto& p : catalogue->IAPProducts) p->ResetRunTimeState();
        LiveOpsTest::TearDown();
    }

    // Marks the product as owned directly, without going through the store. The id must be in the
    // catalogue, since the result of the lookup is not checked.
    void Buy(const char* id) { catalogue->GetIAPProduct(id)->SetIsPurchased(true); }
    // Returns "-" when nothing is presented, so comparisons and failure messages need no null
    // check.
    std::string Shown(SpecialOfferBase& offer) {
        IAPProduct* p = offer.GetProduct();
        return p ? p->ProductId : "-";
    }
    template <class T>
    std::shared_ptr<T> Make(const char* id) {
        auto offer = std::make_shared<T>();
        offer->id = id;
        // A plain pointer: the fixture's catalogue has to outlive the offer.
        offer->iapInfo = catalogue.get();
        return offer;
    }
    // A daily offer of one entry on `week`, shown with the products of `ids`.
    std::shared_ptr<DailyOffer> Daily(DayOfWeek week, std::vector<std::string> ids,
                                      bool custom = false, TimeInfo run = {}, TimeInfo delay = {}) {
        // The id is the same for each offer made here, so they share their saved records. A test
        // that wants a fresh one deletes the save data or assigns another id.
        auto offer = Make<DailyOffer>("Deals");
        offer->DefaultProduct = "Default";
        DailyOfferInfo entry;
        entry.Week = week;
        entry.ProductIds = std::move(ids);
        // Without custom time a run lasts to the end of the day and the two times are ignored.
        // With it, run is the length and delay the pause before the next run, both written as
        // days, hours, minutes, seconds.
        entry.CustomTime = custom;
        entry.CountDownTime = run;
        entry.NextOfferDelay = delay;
        offer->Offers.push_back(entry);
        return offer;
    }

    DateTime clock;
    std::shared_ptr<IAPInfo> catalogue;
};

TEST_F(OffersTest, WindowsBlockersOwnedListsAndTheChangeEvent) {
    const std::int64_t now = clock.Ticks();
    struct Case {
        std::int64_t start;
        ValidType valid;
    };
    // A window includes its start and excludes its end. One tick before the start is NotReady and
    // the start itself Ready; with one tick left it is still Ready, and exactly two hours after
    // the start it is Expired.
    for (const Case& c :
         {Case{now + 1, ValidType::NotReady}, Case{now, ValidType::Ready},
          Case{now - 2 * kHour + 1, ValidType::Ready}, Case{now - 2 * kHour, ValidType::Expired}}) {
        SpecialOfferData window{"A", 2 * kHour, c.start, -1};
        EXPECT_EQ(window.IsValid(), c.valid) << c.start - now;
    }
    std::vector<SpecialOfferData> list{{"A", kHour, now + kHour, -1}, {"B", kHour, now, -1}};
    ASSERT_NE(SpecialOfferDataHelper::GetValidOfferData(list), nullptr);
    // A starts in an hour, so the search has to pass over it although it comes first.
    EXPECT_EQ(SpecialOfferDataHelper::GetValidOfferData(list)->Id, "B");

    // More removals than blockers: the count stays at 0, so the next blocker blocks.
    SpecialOfferBase::RemoveOfferBlocker();
    SpecialOfferBase::RemoveOfferBlocker();
    EXPECT_FALSE(SpecialOfferBase::SpecialOffersBlocked());
    SpecialOfferBase::AddOfferBlocker();
    EXPECT_TRUE(SpecialOfferBase::SpecialOffersBlocked());
    SpecialOfferBase::ClearOfferBlockers();
    EXPECT_EQ(SpecialOfferBase::OfferBlockerCount(), 0);

    auto offer = Daily(DayOfWeek::Monday, {"A"});
    // The question is whether nothing is left to sell. An empty list and one of unknown ids both
    // count as purchased; a known product not yet owned makes the answer false, whatever stands
    // beside it.
    EXPECT_TRUE(offer->IsProductPurchased(std::vector<std::string>{}));
    EXPECT_TRUE(offer->IsProductPurchased(std::vector<std::string>{"NotInTheCatalogue"}));
    EXPECT_FALSE(offer->IsProductPurchased(std::vector<std::string>{"A", "NotInTheCatalogue"}));

    engine::GameObject* button = engine::GameObject::Create("Button");
    engine::GameObject* gone = engine::GameObject::Create("Gone");
    int calls = 0;
    int goneCalls = 0;
    // Listeners are kept by their owner object, so adding the same button twice still gives one
    // call.
    offer->AddOnNewOffer(button, [&](SpecialOfferBase*, bool) { ++calls; });
    offer->AddOnNewOffer(button, [&](SpecialOfferBase*, bool) { ++calls; });
    offer->AddOnNewOffer(gone, [&](SpecialOfferBase*, bool) { ++goneCalls; });
    // The owner dies without unsubscribing; the event has to skip its listener and not call into
    // it.
    engine::Object::DestroyImmediate(gone);
    offer->CallNewOfferEvent(offer.get(), true);
    EXPECT_EQ(calls, 1) << "subscribed once";
    EXPECT_EQ(goneCalls, 0);
    offer->RemoveOnNewOffer(button);
    offer->CallNewOfferEvent(offer.get(), true);
    EXPECT_EQ(calls, 1);
}

TEST_F(OffersTest, AMondayEntryRunsOnlyOnMondaysToTheEndOfTheDay) {
    for (int day = 0; day < 7; ++day) {
        clock = Monday(10).AddDays(day);
        auto offer = Daily(DayOfWeek::Monday, {"A", "B"});
        offer->Initialize();
        EXPECT_EQ(offer->CurrentState(), day == 0 ? State::CountDown : State::WaitADay) << day;
        EXPECT_EQ(offer->IsSpecialOffer(), day == 0);
        // The offer for the next day has the same id and would otherwise resume this one's record.
        offer->DeleteSaveData();
    }
    clock = Monday(10);
    auto offer = Daily(DayOfWeek::Monday, {"A", "B"});
    std::vector<bool> events;
    // A listener may also have no owner object, as here.
    offer->AddOnNewOffer(nullptr, [&](SpecialOfferBase*, bool on) { events.push_back(on); });
    offer->Initialize();
    EXPECT_EQ(offer->GetEndTime(), Monday(23, 59, 59));
    EXPECT_EQ(Shown(*offer), "B") << "a fresh cursor moves on to the second product";
    clock = Monday(23, 59, 58);
    offer->Update();
    EXPECT_EQ(offer->CurrentState(), State::CountDown);
    clock = Monday(23, 59, 59);
    // The end time is already outside the run: at 23:59:58 it still counts down, one second later
    // it is over.
    offer->Update();
    EXPECT_EQ(offer->CurrentState(), State::WaitADay) << "nothing starts in the minute 23:59";
    clock = Monday(0).AddDays(1);
    offer->Update();
    EXPECT_EQ(offer->CurrentState(), State::WaitADay) << "Tuesday has no entry";
    // The event is not limited to changes: two false values in a row are reported.
    EXPECT_EQ(events, (std::vector<bool>{true, false, false}));
}

// A store that starts again (a second initialisation of the same offer) finds the running
// offer again instead of leaving it with no state.
TEST_F(OffersTest, AnOfferInitialisedAgainResumesItsCountdown) {
    clock = Monday(10);
    auto offer = Daily(DayOfWeek::Monday, {"A", "B"});
    offer->Initialize();
    ASSERT_EQ(offer->CurrentState(), State::CountDown);
    // Called on the same object without resetting its run-time state, unlike a restart of the
    // game.
    offer->Initialize();
    EXPECT_EQ(offer->CurrentState(), State::CountDown);
    EXPECT_TRUE(offer->IsSpecialOffer());
}

TEST_F(OffersTest, AScanInTheMinute2359WaitsForTheNextDay) {
    clock = Monday(23, 59, 0);
    auto offer = Daily(DayOfWeek::Tuesday, {"A"});
    offer->Initialize();
    EXPECT_EQ(offer->CurrentState(), State::WaitADay);
    // The wait is until the date changes, not for 24 hours: one minute after the scan, at
    // midnight, Tuesday's entry has to start.
    clock = Monday(0).AddDays(1);
    offer->Update();
    EXPECT_EQ(offer->CurrentState(), State::CountDown);
}

TEST_F(OffersTest, ACustomRunWaitsItsDelayAcrossMidnight) {
    // A run of two hours, then a delay of one day: it goes from 10:00 to 12:00, and the next one
    // starts on Tuesday at 12:00 and ends at 14:00.
    auto offer = Daily(DayOfWeek::Monday, {"A", "B"}, true, {0, 2, 0, 0}, {1, 0, 0, 0});
    offer->Initialize();
    EXPECT_EQ(offer->GetEndTime(), Monday(12));
    clock = Monday(12);
    offer->Update();
    EXPECT_EQ(offer->CurrentState(), State::WaitForDelay);
    // 23 of the 24 hours have passed, and midnight too; the delay counts elapsed time and does not
    // end with the date.
    clock = Monday(11).AddDays(1);
    offer->Update();
    EXPECT_EQ(offer->CurrentState(), State::WaitForDelay);
    clock = Monday(12).AddDays(1);
    offer->Update();
    EXPECT_EQ(offer->CurrentState(), State::CountDown) << "waiting does not look at the weekday";
    EXPECT_EQ(offer->GetEndTime(), Monday(14).AddDays(1));
}

TEST_F(OffersTest, BuyingThePresentedProductStartsTheNextRunAtOnce) {
    auto offer = Daily(DayOfWeek::Monday, {"A", "B", "C"});
    offer->Initialize();
    ASSERT_EQ(Shown(*offer), "B");
    Buy("B");
    clock = Monday(11);
    // Well before the end of the run, so the purchase alone ends it. The cursor stood at 1 for B;
    // two products are left, and (1 + 1) modulo 2 is 0, which is A.
    offer->Update();
    EXPECT_EQ(offer->CurrentState(), State::CountDown);
    EXPECT_EQ(Shown(*offer), "A") << "the cursor counts over A and C";
}

TEST_F(OffersTest, InOrderRotationAndALoneProduct) {
    // Runs of one hour, one after the other.
    auto offer = Daily(DayOfWeek::Monday, {"A", "B", "C"}, true, {0, 1, 0, 0}, {});
    offer->Initialize();
    std::vector<std::string> shown{Shown(*offer)};
    // Each step falls exactly on the end of a run. With no delay, the same Update() ends it and
    // starts the next.
    for (int hour = 11; hour < 14; ++hour) {
        clock = Monday(hour);
        offer->Update();
        shown.push_back(Shown(*offer));
    }
    // The cursor goes 1, 2, 0, 1 over three products; it moves before the first run, so A is not
    // shown first.
    EXPECT_EQ(shown, (std::vector<std::string>{"B", "C", "A", "B"}));

    offer->DeleteSaveData();
    clock = Monday(10);
    auto alone = Daily(DayOfWeek::Monday, {"A", "B"}, true, {0, 1, 0, 0}, {});
    // An id of its own keeps this offer apart from the records stored under the shared one.
    alone->id = "Alone";
    Buy("B");
    alone->Initialize();
    EXPECT_EQ(Shown(*alone), "A");
    clock = Monday(11);
    alone->Update();
    EXPECT_EQ(Shown(*alone), "A") << "A alone is presented again";
}

TEST_F(OffersTest, AnEndDayCountedFromTheFirstRun) {
    auto offer = Daily(DayOfWeek::Monday, {"A"}, true, {0, 1, 0, 0}, {});
    // EndDay is then a number of days counted from the first run, not a fixed date.
    offer->Offers[0].CountDaysAfterActivate = true;
    offer->Offers[0].EndDay = 3;
    offer->Initialize();
    ASSERT_EQ(offer->CurrentState(), State::CountDown) << "not set before the first run";
    // The first run fixes the end day as a moment in ticks: three days after Monday 10:00 is
    // Thursday 10:00.
    EXPECT_EQ(offer->offersData[0].EndDay, Monday(10).AddDays(3).Ticks());
    clock = Monday(11);
    offer->Update();
    EXPECT_EQ(offer->CurrentState(), State::WaitADay) << "not a candidate before the end day";
    // Steps through the days one Update() at a time, as the running game would. Day 7 is the next
    // Monday, and by then Thursday has passed.
    for (int day = 1; day <= 7; ++day) {  // the days go by
        clock = Monday(10).AddDays(day);
        offer->Update();
    }
    EXPECT_EQ(offer->CurrentState(), State::CountDown) << "the next Monday, past the end day";
}

TEST_F(OffersTest, ARestartResumesTheCountdownAndDamagedRecordsAreRebuilt) {
    auto offer = Daily(DayOfWeek::Monday, {"A", "B"});
    offer->Initialize();
    // Remembered to show that the run resumed at 15:00 keeps the end it had at 10:00.
    const DateTime end = offer->GetEndTime();
    // The next run of the game: the same asset, loaded afresh.
    offer->ResetRunTimeState();
    clock = Monday(15);
    bool announced = false;
    offer->AddOnNewOffer(nullptr, [&](SpecialOfferBase*, bool on) { announced = on; });
    offer->Initialize();
    EXPECT_EQ(offer->CurrentState(), State::CountDown);
    EXPECT_TRUE(announced);
    EXPECT_EQ(offer->GetEndTime(), end);
    // The product tells a resumed run from a new one: starting anew would have moved the cursor
    // from B on to A.
    EXPECT_EQ(Shown(*offer), "B");

    for (const char* damaged : {"<ArrayOfDailyOfferData><Dai", "not xml at all", ""}) {
        // The run-time state is dropped first so that Initialize() has to go back to the stored
        // text.
        offer->ResetRunTimeState();
        SecurePlayerPrefs::SetString("DailyOffer_OffersDataList_Deals", damaged);
        offer->Initialize();
        // One record for the one entry in Offers, built again from the asset because the stored
        // list cannot be read.
        EXPECT_EQ(offer->offersData.size(), 1u) << damaged;
        EXPECT_EQ(offer->CurrentState(), State::CountDown) << "the saved entry starts again";
        // The rebuilt list has to be written back, or the next start would meet the damaged text
        // again.
        EXPECT_FALSE(SecurePlayerPrefs::GetString("DailyOffer_OffersDataList_Deals", "").empty());
    }
}

TEST_F(OffersTest, TheTieredOfferDrawsByTierAndSkipsTheFirstSlotFirst) {
    auto offer = std::make_shared<SaltreignDailyOffer>();
    offer->id = "TieredDailyOffers";
    offer->iapInfo = catalogue.get();
    offer->DefaultProduct = "Default";
    DailyOfferInfo entry;
    entry.Week = DayOfWeek::Monday;
    offer->Offers.push_back(entry);
    // Each product is paired with the tier from which it may be drawn. With the highest tier at 1
    // below, A, B and C qualify and X, at 5, does not.
    offer->TierOffers = {{"A", 0}, {"B", 0}, {"C", 1}, {"X", 5}};
    Account* account = Account::Instance();
    account->SetLevel(0);
    offer->Initialize();
    // On the first level there is no product at all, not even the default one.
    EXPECT_EQ(offer->GetProduct(), nullptr) << "nothing on the first level";

    account->SetLevel(3);
    engine::PlayerPrefs::SetInt("HighestShipyardTier", 1);
    // The draw is random, so a dozen seeds are tried. Saved data and run-time state are both
    // removed each time, making each a first draw, and a first draw must not give A, the product
    // in the first slot.
    for (unsigned seed = 1; seed <= 12; ++seed) {
        engine::Random::InitState(seed);
        offer->DeleteSaveData();
        offer->ResetRunTimeState();
        offer->Initialize();
        const std::string shown = Shown(*offer);
        EXPECT_TRUE(shown == "B" || shown == "C") << "seed " << seed << ": " << shown;
    }
    // One candidate, the one of the run before: it stays; none at all: the default product.
    Buy("B");
    Buy("C");
    offer->DeleteSaveData();
    offer->ResetRunTimeState();
    offer->Initialize();
    // A is taken although it has the first slot: the skip applies only while there is another
    // candidate.
    EXPECT_EQ(Shown(*offer), "A") << "the one candidate is drawn";
    Buy("A");
    clock = Monday(0).AddDays(7).AddHours(10);
    offer->Update();
    offer->Update();
    // A week later all qualifying products are owned, and now the default product does appear, in
    // contrast to the first level.
    EXPECT_EQ(Shown(*offer), "Default");
}

TEST_F(OffersTest, GlobalGroupsExpireAndUnsubscribeTakesTheFirst) {
    GlobalSpecialOffers::Subscribe("Old", clock.AddHours(-1));
    GlobalSpecialOffers::Subscribe("Twice", clock.AddHours(1));
    GlobalSpecialOffers::Subscribe("Twice", clock.AddHours(2));
    EXPECT_FALSE(GlobalSpecialOffers::IsActive("Old"));
    EXPECT_TRUE(GlobalSpecialOffers::IsActive("Twice"));
    // Of two groups with the same name the one subscribed first goes, so the group that remains
    // ends in two hours, not one.
    GlobalSpecialOffers::Unsubscribe("Twice");
    ASSERT_TRUE(GlobalSpecialOffers::GetGroup("Twice"));
    EXPECT_EQ(GlobalSpecialOffers::GetGroup("Twice")->Time, clock.AddHours(2).Ticks());
    // The next run: expired groups are dropped at the load.
    NewRun();
    // The remaining group ended at two hours, so three hours on it is inactive as well.
    clock = clock.AddHours(3);
    EXPECT_FALSE(GlobalSpecialOffers::IsActive("Twice"));
    EXPECT_EQ(engine::PlayerPrefs::GetString("GlobalSpecialOffers", "").find("Old"),
              std::string::npos)
        << engine::PlayerPrefs::GetString("GlobalSpecialOffers", "");
}

// A remote service whose named keys are on.
class SwitchedOn : public platform::firebase::IRemoteConfig {
public:
    explicit SwitchedOn(std::vector<std::string> on) : on_(std::move(on)) {}
    void SetDefaults(const std::map<std::string, platform::firebase::DefaultValue>&) override {}
    // Does not call back, so the values below have to be available without a finished fetch.
    void FetchAsync(std::chrono::seconds,
                    std::function<void(const platform::firebase::FetchResult&)>) override {}
    bool ActivateFetched() override { return true; }
    // Answers for unknown keys too, with "0" marked as a remote value, so a key that is off is not
    // mistaken for one without an answer.
    platform::firebase::ConfigValue GetValue(const std::string& key) const override {
        const bool on = std::find(on_.begin(), on_.end(), key) != on_.end();
        return {on ? "1" : "0", platform::firebase::ValueSource::RemoteValue};
    }
    std::vector<std::string> Keys() const override { return {}; }
    platform::firebase::ConfigInfo Info() const override { return {}; }

private:
    std::vector<std::string> on_;
};

TEST_F(OffersTest, TheFirstRemoteKeyFoundOnWinsAndAKeyAt235959EndsAtOnce) {
    using Quorvale::RemoteConfig::RemoteConfig;
    // The service has to be in place before the first use of Instance().
    RemoteConfig::SetService(std::make_shared<SwitchedOn>(
        std::vector<std::string>{"christmas", "blackfriday", "halloween_enabled"}));
    RemoteConfig::Instance();
    Frame();
    auto offer = Make<RemoteConfigOffer>("Holiday");
    offer->RemoteConfigOffers = {{"christmas", "X"}, {"blackfriday", "Y"}};
    offer->Initialize();
    // The offer does not settle within Initialize(); it needs frames to read the remote values.
    Frames(2);
    ASSERT_TRUE(offer->IsSpecialOffer());
    // Both keys are on, so the order of RemoteConfigOffers decides.
    EXPECT_EQ(Shown(*offer), "X");
    EXPECT_EQ(offer->GetEndTime(), Monday(23, 59, 59));

    clock = Monday(23, 59, 58);
    offer->Update();
    EXPECT_TRUE(offer->IsSpecialOffer());
    clock = Monday(23, 59, 59);
    offer->Update();
    EXPECT_FALSE(offer->IsSpecialOffer()) << "the run ends at 23:59:59";

    // Found on at 23:59:59: the run ends at once.
    auto late = Make<RemoteConfigOffer>("Late");
    // The clock still stands at 23:59:59, the moment at which a run found now would already end.
    late->RemoteConfigOffers = {{"halloween_enabled", "Z"}};
    late->Initialize();
    Frames(2);
    EXPECT_FALSE(late->IsSpecialOffer());
}

class SpenderTiersTest : public OffersTest {
protected:
    std::shared_ptr<SpecialOfferPlayerStats> Offer() {
        auto offer = Make<SpecialOfferPlayerStats>("Spenders");
        // Each product comes with the length of its window in hours: the 2 of the Mid list becomes
        // 2 * kHour in the schedule. The lists share no product, so an id also tells which tier it
        // came from.
        offer->IAPOffersLow = {{"A", 5}, {"B", 5}};
        offer->IAPOffersMid = {{"X", 2}, {"Y", 2}, {"Z", 2}};
        offer->IAPOffersHigh = {{"C", 8}};
        return offer;
    }
    static platform::playgames::PlayerStats Percentile(float p) {
        platform::playgames::PlayerStats stats;
        stats.spendPercentile = p;
        return stats;
    }
};

TEST_F(SpenderTiersTest, PercentilesPickTiersAndOddValuesGiveLow) {
    struct Case {
        float percentile;
        SpenderType tier;
    };
    // Lower limits belong to the higher tier: 0.3 is Mid and 0.6 is High. Values outside 0 to 1
    // give Low. NaN compares false with everything, so the order of the range checks matters if it
    // is to end in Low as well.
    const Case cases[] = {{0.29f, SpenderType::Low},
                          {0.3f, SpenderType::Mid},
                          {0.6f, SpenderType::High},
                          {1.0f, SpenderType::High},
                          {-1.0f, SpenderType::Low},
                          {1.5f, SpenderType::Low},
                          {std::numeric_limits<float>::quiet_NaN(), SpenderType::Low},
                          {std::numeric_limits<float>::infinity(), SpenderType::Low}};
    for (const Case& c : cases)
        EXPECT_EQ(SpecialOfferPlayerStats::TierOf(c.percentile), c.tier) << c.percentile;
}

TEST_F(SpenderTiersTest, AMidPlayerWalksDownThenUpTheLists) {
    auto offer = Offer();
    // The only Mid product is owned, so a Mid player has nothing left in the matching list.
    offer->IAPOffersMid = {{"X", 2}};
    Buy("X");
    offer->Initialize();
    offer->OnPlayerStats(platform::playgames::ResponseStatus::Success, Percentile(0.4f));
    EXPECT_EQ(offer->Schedule().PendingOfferData.front().Id, "A") << "Mid has none: Low";
    EXPECT_TRUE(Shown(*offer) == "A" || Shown(*offer) == "B") << Shown(*offer);
    offer->IAPOffersLow = {};
    offer->ResetRunTimeState();
    // Resetting the object alone would let the stored schedule of Low windows continue, so the
    // saved record is deleted too.
    engine::PlayerPrefs::DeleteKey(offer->SaveKey());
    offer->Initialize();
    offer->OnPlayerStats(platform::playgames::ResponseStatus::Success, Percentile(0.4f));
    EXPECT_EQ(Shown(*offer), "C") << "Low has none too: High";
}

TEST_F(SpenderTiersTest, StatisticsFillElevenWindowsThatARestartContinues) {
    auto offer = Offer();
    offer->Initialize();
    // No statistics have arrived yet; the offer falls back to Low for the moment and plans no
    // windows ahead.
    offer->Update();
    EXPECT_EQ(Shown(*offer), "A") << "without statistics: Low";
    EXPECT_TRUE(offer->Schedule().PendingOfferData.empty());
    // The percentile would mean High, so a change here would show that the status had been
    // ignored.
    offer->OnPlayerStats(platform::playgames::ResponseStatus::Timeout, Percentile(0.7f));
    EXPECT_EQ(Shown(*offer), "A") << "a failed request changes nothing";
    offer->OnPlayerStats(platform::playgames::ResponseStatus::Success, Percentile(0.45f));
    // A copy, since it is compared with the schedule after the restart, when the offer's own list
    // has changed.
    const auto pending = offer->Schedule().PendingOfferData;
    ASSERT_EQ(pending.size(), 11u);
    for (std::size_t i = 1; i < pending.size(); ++i) {
        // Windows follow each other without a gap, so at each moment within the schedule exactly
        // one is Ready.
        EXPECT_EQ(pending[i].StartTime, pending[i - 1].StartTime + pending[i - 1].TimeLength);
        EXPECT_EQ(pending[i].TimeLength, 2 * kHour);
    }
    // The first window starts now and replaces the Low offer shown so far, without waiting for its
    // five hours to end.
    EXPECT_EQ(pending[0].StartTime, clock.Ticks());
    // The cursor is shared by the lists: after the Low choice (A), Mid goes on from Y.
    EXPECT_EQ(pending[0].Id, "Y");
    EXPECT_EQ(pending[1].Id, "Z");
    EXPECT_EQ(pending[2].Id, "X");

    // The next run, three hours on: the window that covers now, from the stored schedule.
    offer->ResetRunTimeState();
    clock = clock.AddHours(3);
    offer->Initialize();
    offer->OnPlayerStats(platform::playgames::ResponseStatus::Success, Percentile(0.45f));
    ASSERT_TRUE(offer->CurrentOfferData());
    // The stored windows run 10:00 to 12:00 for Y and 12:00 to 14:00 for Z. At 13:00 the second
    // one covers the clock, so its start stays 12:00 and is not moved to the restart.
    EXPECT_EQ(offer->CurrentOfferData()->StartTime, Monday(12).Ticks());
    EXPECT_EQ(Shown(*offer), pending[1].Id);
    // The window that ended at 12:00 is dropped, which leaves ten, and one is added at the end.
    EXPECT_EQ(offer->Schedule().PendingOfferData.size(), 11u) << "expired removed, refilled";
}

TEST_F(SpenderTiersTest, StoredWindowsExpiredReadyAndFuture) {
    auto offer = Offer();
    SpecialOfferPlayerStats::OfferSaveData stored;
    // Seen from 10:00: A ran from 8:00 to 9:00 and is over, B runs from 9:00 to 11:00, and Z
    // follows at 11:00.
    stored.PendingOfferData = {{"A", kHour, clock.Ticks() - 2 * kHour, -1},
                               {"B", 2 * kHour, clock.Ticks() - kHour, -1},
                               {"Z", kHour, clock.Ticks() + kHour, -1}};
    engine::PlayerPrefs::SetString(
        offer->SaveKey(), Quorvale::Serialize::SerializeToString::XmlSerializeToString(stored));
    // The limit lies below the two windows still valid. It only stops new ones from being added;
    // stored ones are not cut back to it, and Z stays although it is not in the Low list.
    offer->MaxCachedOffers = 1;
    offer->Initialize();
    offer->OnPlayerStats(platform::playgames::ResponseStatus::Success, Percentile(0.1f));
    EXPECT_EQ(Shown(*offer), "B");
    ASSERT_EQ(offer->Schedule().PendingOfferData.size(), 2u);
    EXPECT_EQ(offer->Schedule().PendingOfferData[0].Id, "B");
    EXPECT_EQ(offer->Schedule().PendingOfferData[1].Id, "Z");
}

TEST_F(SpenderTiersTest, TheCursorCountsOverTheOffersLeft) {
    auto offer = Offer();
    offer->IAPOffersLow = {{"X", 1}, {"Y", 1}, {"Z", 1}};
    offer->IAPOffersMid = {};
    offer->IAPOffersHigh = {};
    offer->Initialize();
    std::vector<std::string> shown;
    for (int step = 0; step < 4; ++step) {
        // The steps are at 10:00, 11:30, 13:00 and 14:30, so each one finds the previous one-hour
        // window ended and has to choose again.
        clock = Monday(10).AddMinutes(90.0 * step);  // past the end of each one-hour window
        offer->Update();
        shown.push_back(Shown(*offer));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"X", "Y", "Z", "X"}));
    // Y is not the product on show, so owning it only matters for the next choice.
    Buy("Y");
    offer->Update();
    EXPECT_EQ(Shown(*offer), "X") << "the current offer runs on";
    Buy("X");
    offer->Update();
    // X and Y are both owned by now, which leaves Z wherever the cursor stands.
    EXPECT_EQ(Shown(*offer), "Z") << "bought: the next frame chooses again among X, Z";
    Buy("Z");
    // Starts as true, so only an event that reports false can satisfy the check below.
    bool announced = true;
    offer->AddOnNewOffer(nullptr, [&](SpecialOfferBase*, bool on) { announced = on; });
    clock = clock.AddHours(1);
    offer->Update();
    EXPECT_FALSE(announced) << "every list exhausted";
    // With no list left the offer presents nothing; unlike the tiered daily offer it has no
    // default product here to fall back on.
    EXPECT_EQ(offer->GetProduct(), nullptr);
}

}  // namespace
}  // namespace liveops_test::offers_test

/*
 * Sends analytics events through a local service and checks the JSON lines they leave in
 * analytics.log. SetUp installs that service and a profile whose values the events read, and both
 * must be in place before an event is created. Events() reads the whole log again at each call, so
 * the tests compare counts before and after, or positions in the list. The first-purchase report
 * also depends on a stored preference, which the tests set and read back.
 */
#include "engine/core/GameObject.h"

#include <nlohmann/json.hpp>
#include "engine/ui/Button.h"
#include "platform/firebase/LocalAnalytics.h"
#include "tests/game/liveops/LiveOpsFixture.h"

namespace liveops_test::analytics_test {
namespace {

using Quorvale::Analytics::AnalyticsEventButton;
using Quorvale::Analytics::AnalyticsEventType;
using Quorvale::Analytics::AnalyticsFacilitator;
using Quorvale::Analytics::AnalyticsManager;
using Quorvale::Analytics::AnalyticsProfile;
using Quorvale::Analytics::AnalyticsValue;

// The profile the events read, as the test sets it.
class SummaryProfile : public IProfile {
public:
    explicit SummaryProfile(const std::optional<ProfileSummary>& summary) : summary_(summary) {}
    std::optional<ProfileSummary> Summary() override { return summary_; }

private:
    // A reference, so a change the test makes to its profile later is seen by the next Summary()
    // call. The referenced optional must outlive this object's use.
    const std::optional<ProfileSummary>& summary_;
};

class AnalyticsTest : public LiveOpsTest {
protected:
    void SetUp() override {
        LiveOpsTest::SetUp();
        auto service = std::make_shared<platform::firebase::LocalAnalytics>(context_);
        // Switched on before the manager gets the service, so collection is already on for the
        // first event.
        service->SetAnalyticsCollectionEnabled(true);
        AnalyticsManager::SetService(service);
        providers::Provider<IProfile>::Install(std::make_unique<SummaryProfile>(profile_));
    }
    // The events the stand-in recorded, as {name, parameters}.
    std::vector<nlohmann::json> Events() const {
        // Screen views share the log under another kind and are left out here. An entry is a
        // two-element array, name first and then the parameters, so e[0] is the name.
        std::vector<nlohmann::json> events;
        for (auto& e : ReadJsonLines(dataDir_ / "analytics.log"))
            if (e["kind"] == "event") events.push_back({e["name"], e["parameters"]});
        return events;
    }
    static nlohmann::json P(const std::string& name, nlohmann::json value) {
        // The inner pairs start with a string, so the JSON library builds an object, such as
        // {"name": "level", "value": 7}, and not an array of arrays.
        return {{"name", name}, {"value", value}};
    }
    // Level, character, soft and hard currency, as the LevelUp case shows. All four differ, so
    // swapped fields would be noticed.
    std::optional<AnalyticsProfile> profile_ = AnalyticsProfile{7, "Sloop", 1500, 42};
};

TEST_F(AnalyticsTest, CategoryEventsCarryOneNamedParameter) {
    AnalyticsManager::CreateEvent("Tavern", "Bought Crew");
    AnalyticsManager::CreateEvent("Endless_Repair_Gem", "");
    // Static state that LogPurchase joins to the product id, which gives "Bought gems_smallfrom:
    // Hub" with no space before "from".
    AnalyticsFacilitator::IAPLocation = "Hub";
    AnalyticsFacilitator::LogPurchase("gems_small");
    AnalyticsManager::CreateScreen("Harbour");
    const auto events = Events();
    // Four calls but three events: the screen view is logged under its own kind, checked at the
    // end.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0], (nlohmann::json{"Tavern", {P("Bought Crew", 1)}}));
    EXPECT_EQ(events[1], (nlohmann::json{"Endless_Repair_Gem", {P("", "")}}));
    EXPECT_EQ(events[2], (nlohmann::json{"Purchases", {P("Bought gems_smallfrom: Hub", 1)}}));
    auto lines = ReadJsonLines(dataDir_ / "analytics.log");
    EXPECT_EQ(lines.back()["kind"], "screen");
    EXPECT_EQ(lines.back()["class"], "Harbour");
}

// The table pairs a type and its data with the one event expected. Data is read by position, so
// order and kind matter.
TEST_F(AnalyticsTest, TypedEventsUseTheServiceNames) {
    using T = AnalyticsEventType;
    struct Case {
        T type;
        std::vector<AnalyticsValue> data;
        nlohmann::json expected;  // null: nothing sent
    };
    // Some events take their name from the data: RepairShip is sent as "Ship_Repair_Gold", and its
    // currency "Gold" is not passed as a separate value. The fixed names, such as "level_up", come
    // from the type.
    const std::vector<Case> cases = {
        {T::None, {}, nullptr},
        {T::LevelUp,
         {},
         {"level_up",
          {P("level", 7), P("character", "Sloop"), P("virtual_currency_name", 1500),
           P("hard_currency", 42)}}},
        {T::EarnCurrency,
         {std::string("Gold"), 25},
         {"earn_virtual_currency", {P("virtual_currency_name", "Gold"), P("value", 25)}}},
        {T::SpendCurrency,
         {std::string("Sails"), std::string("Gems"), 3},
         {"spend_virtual_currency",
          {P("item_name", "Sails"), P("virtual_currency_name", "Gems"), P("value", 3)}}},
        {T::RewardVideo, {}, nullptr},
        {T::TutorialBegin, {}, {"tutorial_begin", nlohmann::json::array()}},
        {T::TutorialComplete, {}, {"tutorial_complete", nlohmann::json::array()}},
        {T::DailySpin, {}, nullptr},
        {T::NewGame, {}, nullptr},
        {T::ContinueGame, {}, nullptr},
        {T::PresentOffer, {std::string("offer_1")}, {"present_offer", {P("item_name", "offer_1")}}},
        {T::TutorialSkip, {}, {"tutorial_skip", nlohmann::json::array()}},
        {T::RepairShip,
         {std::string("Ship_Repair_Gold"), 120},
         {"Ship_Repair_Gold", {P("virtual_currency_name", "Gold"), P("value", 120)}}},
        {T::TravellingMerchantPurchase,
         {std::string("Traveling_Merchant_Purchase"), std::string("Gold"), std::string("Rum")},
         {"Traveling_Merchant_Purchase", {P("virtual_currency_name", "Gold"), P("value", "Rum")}}},
        {T::Endless, {std::string("endless_failed"), 4}, {"endless_failed", {P("value", 4)}}},
        {static_cast<T>(17), {}, nullptr},
        // A data array of the wrong kind is logged and sends nothing.
        {T::EarnCurrency, {5, std::string("Gold")}, nullptr},
    };
    for (const Case& c : cases) {
        const auto before = Events().size();
        AnalyticsManager::CreateEvent(c.type, c.data);
        const auto events = Events();
        if (c.expected.is_null()) {
            EXPECT_EQ(events.size(), before) << static_cast<int>(c.type);
        } else {
            // Must stop the test on failure, since back() on an empty vector is undefined.
            ASSERT_EQ(events.size(), before + 1) << static_cast<int>(c.type);
            EXPECT_EQ(events.back(), c.expected);
        }
    }
}

// "FirstPurchase" works as a small state: 0 reports nothing extra, -1 means the report is due, and
// 1 means it was made. So pack_b gives two events and pack_c one, which with pack_a makes four.
TEST_F(AnalyticsTest, FirstPurchaseIsReportedOnceForPlayersWhoBeganHere) {
    AnalyticsManager::CreateEvent(AnalyticsEventType::Purchase, {std::string("pack_a")});
    ASSERT_EQ(Events().size(), 1u);  // "FirstPurchase" is 0: only the purchase

    engine::PlayerPrefs::SetInt("FirstPurchase", -1);
    AnalyticsManager::CreateEvent(AnalyticsEventType::Purchase, {std::string("pack_b")});
    AnalyticsManager::CreateEvent(AnalyticsEventType::Purchase, {std::string("pack_c")});
    const auto events = Events();
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[1], (nlohmann::json{"IAP", {P("transaction_id", "pack_b")}}));
    // The level in the text is the profile's, 7.
    EXPECT_EQ(events[2], (nlohmann::json{"FirstPurchase", {P("Bought: pack_b at level 7", 1)}}));
    EXPECT_EQ(events[3][0], "IAP");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("FirstPurchase", 0), 1);
}

// The event number is IntValue + 1, so 1 sends "tutorial_skip_2", and 5 sends nothing.
TEST_F(AnalyticsTest, SkipButtonsReportTheirTutorialStep) {
    auto* go = engine::GameObject::Create("skip");
    auto* button = go->AddComponent<engine::Button>();
    auto* report = go->AddComponent<AnalyticsEventButton>();
    report->Type = AnalyticsEventType::TutorialSkip;
    report->IntValue = 1;
    report->SetEnabled(false);
    // A second listener would make the first click report twice and break the count of one below.
    report->SetEnabled(true);  // enabling again does not attach a second time
    button->onClick.Invoke();
    // Changed after the listener was attached: the value is read at the click, so this one adds no
    // event.
    report->IntValue = 5;
    button->onClick.Invoke();
    const auto events = Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0][0], "tutorial_skip_2");
}

}  // namespace
}  // namespace liveops_test::analytics_test

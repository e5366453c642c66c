/*
 * Turns game events into calls on the analytics service. Callers hand over a screen name, a
 * category with a text, or an event type with a data array; the typed form checks its elements,
 * adds profile data where needed and logs under the service's event names. The service is fetched
 * from the platform at first use unless SetService supplied one before. Purchases also go through
 * here, with a one-time extra event steered by a stored preference, and a button component reports
 * tutorial skips through the same manager.
 */
#include "game/liveops/config/AnalyticsManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "game/profile/api/IProfile.h"
#include "platform/firebase/IAnalytics.h"
#include "platform/services/PlatformServices.h"

namespace Quorvale::Analytics {

using platform::firebase::Parameter;
namespace names = platform::firebase::names;

bool AnalyticsManager::IsTutorial = false;
std::optional<std::string> AnalyticsFacilitator::IAPLocation;
SALTREIGN_RESET_STATIC(AnalyticsManager::IsTutorial, AnalyticsManager::IsTutorial = false);
SALTREIGN_RESET_STATIC(AnalyticsFacilitator::IAPLocation,
                       AnalyticsFacilitator::IAPLocation.reset());

namespace {

// The one slot that SetService, Service and ResetForTests share. Being a function-local static, it
// is built at the first call, whatever the order in which other files' statics are set up.
std::shared_ptr<platform::firebase::IAnalytics>& ServiceSlot() {
    static std::shared_ptr<platform::firebase::IAnalytics> service;
    SALTREIGN_RESET_LOCAL_IN(Services, service, service.reset());
    return service;
}

// The element `i` of `data` as T; none (and a log line) when the caller passed another kind.
template <typename T>
const T* Element(const std::vector<AnalyticsValue>& data, std::size_t i, AnalyticsEventType type) {
    // The index is tested before the element is touched, and get_if yields null for the other
    // variant kind, so a short array and a wrong type end in the same warning.
    const T* value = i < data.size() ? std::get_if<T>(&data[i]) : nullptr;
    if (!value) {
        engine::Log::Warning("Analytics: event " + std::to_string(static_cast<int>(type)) +
                             " is missing data element " + std::to_string(i) + "; not sent");
    }
    return value;
}

}  // namespace

void AnalyticsManager::SetService(std::shared_ptr<platform::firebase::IAnalytics> service) {
    ServiceSlot() = std::move(service);
}

void AnalyticsManager::ResetForTests() {
    ServiceSlot().reset();
    IsTutorial = false;
    AnalyticsFacilitator::IAPLocation.reset();
}

platform::firebase::IAnalytics& AnalyticsManager::Service() {
    // An empty slot is filled from the platform's shared services, so after a reset the next event
    // picks the service up again.
    if (!ServiceSlot()) ServiceSlot() = platform::PlatformServices::Shared().analytics;
    return *ServiceSlot();
}

std::optional<AnalyticsProfile> AnalyticsManager::account() {
    return providers::Provider<IProfile>::Get().Summary();
}

void AnalyticsManager::CreateScreen(const std::string& Name) {
    Service().SetCurrentScreen("", Name);
}

void AnalyticsManager::CreateEvent(const std::string& Category, const std::string& Name) {
    if (Name.empty()) {
        Service().LogEvent(Category, {Parameter{"", std::string()}});
    } else {
        // The text becomes the parameter's name, not its value; the value is a constant 1.
        Service().LogEvent(Category, {Parameter{Name, std::int64_t{1}}});
    }
}

// Each case expects its elements in a fixed order, and a missing or wrongly typed one drops the
// whole event instead of sending part of it. For EarnCurrency, {"Gems", 50} sends the currency
// name "Gems" with the value 50, while {"Gems"} alone logs a warning for element 1 and sends
// nothing.
void AnalyticsManager::CreateEvent(AnalyticsEventType type,
                                   const std::vector<AnalyticsValue>& data) {
    using T = AnalyticsEventType;
    auto text = [&](std::size_t i) { return Element<std::string>(data, i, type); };
    auto whole = [&](std::size_t i) { return Element<int>(data, i, type); };
    switch (type) {
        case T::LevelUp: {
            // This case ignores the data array: level, ship and both balances come from the
            // profile as it stands now, so the caller must raise the level before reporting.
            auto profile = account();
            if (!profile) {
                engine::Log::Warning("Analytics: no profile for the level-up event; not sent");
                return;
            }
            Service().LogEvent(names::EventLevelUp,
                               {{names::ParameterLevel, std::int64_t{profile->level}},
                                {names::ParameterCharacter, profile->shipName},
                                {names::ParameterVirtualCurrencyName, profile->gold},
                                {ParameterHardCurrency, profile->gems}});
            return;
        }
        case T::EarnCurrency: {
            auto name = text(0);
            auto amount = whole(1);
            if (!name || !amount) return;
            Service().LogEvent(names::EventEarnVirtualCurrency,
                               {{names::ParameterVirtualCurrencyName, *name},
                                {names::ParameterValue, std::int64_t{*amount}}});
            return;
        }
        case T::SpendCurrency: {
            // All the elements are read before the test, so each bad one gets its own warning
            // line.
            auto item = text(0);
            auto currency = text(1);
            auto price = whole(2);
            if (!item || !currency || !price) return;
            Service().LogEvent(names::EventSpendVirtualCurrency,
                               {{names::ParameterItemName, *item},
                                {names::ParameterVirtualCurrencyName, *currency},
                                {names::ParameterValue, std::int64_t{*price}}});
            return;
        }
        case T::TutorialBegin:
            Service().LogEvent(names::EventTutorialBegin, {});
            return;
        case T::TutorialComplete:
            Service().LogEvent(names::EventTutorialComplete, {});
            return;
        case T::PresentOffer:
            if (auto item = text(0)) {
                Service().LogEvent(names::EventPresentOffer, {{names::ParameterItemName, *item}});
            }
            return;
        case T::TutorialSkip:
            Service().LogEvent("tutorial_skip", {});
            return;
        case T::RepairShip: {
            // Element 0 is the name of the event itself here, as it is for the daily login,
            // endless and merchant cases; the currency is fixed to gold.
            auto name = text(0);
            auto cost = whole(1);
            if (!name || !cost) return;
            Service().LogEvent(*name, {{names::ParameterVirtualCurrencyName, std::string("Gold")},
                                       {names::ParameterValue, std::int64_t{*cost}}});
            return;
        }
        case T::DailyLogin:
        case T::Endless: {
            auto name = text(0);
            auto value = whole(1);
            if (!name || !value) return;
            Service().LogEvent(*name, {{names::ParameterValue, std::int64_t{*value}}});
            return;
        }
        case T::TravellingMerchantPurchase: {
            auto name = text(0);
            auto currency = text(1);
            auto item = text(2);
            if (!name || !currency || !item) return;
            // The value parameter carries the item's text here, where the other currency events
            // put a number.
            Service().LogEvent(*name, {{names::ParameterVirtualCurrencyName, *currency},
                                       {names::ParameterValue, *item}});
            return;
        }
        case T::Purchase: {
            auto id = text(0);
            if (!id) return;
            Service().LogEvent("IAP", {{names::ParameterTransactionId, *id}});
            // The extra event is sent only while the preference holds exactly -1. An absent
            // preference reads as 0 and sends nothing, and writing 1 afterwards keeps later
            // purchases from sending it again.
            if (engine::PlayerPrefs::GetInt("FirstPurchase", 0) == -1) {
                auto profile = account();
                CreateEvent("FirstPurchase", "Bought: " + *id + " at level " +
                                                 std::to_string(profile ? profile->level : 0));
                engine::PlayerPrefs::SetInt("FirstPurchase", 1);
            }
            return;
        }
        // None, RewardVideo, DailySpin, NewGame and ContinueGame end here: they are accepted, but
        // nothing is sent and nothing is logged.
        default:
            return;
    }
}

// Sends a category event, separate from the typed Purchase event. The location is whatever
// IAPLocation holds at this moment, so it has to be set before the purchase is logged.
void AnalyticsFacilitator::LogPurchase(const std::string& ID) {
    AnalyticsManager::CreateEvent("Purchases",
                                  "Bought " + ID + "from: " + IAPLocation.value_or(""));
}

void AnalyticsEventButton::OnEnable() {
    // OnEnable can run many times, and without this flag each run would add another listener and
    // one click would send several events. When no button is found the flag stays false, so the
    // next enable tries again.
    if (attached_) return;
    if (auto* button = gameObject()->GetComponent<engine::Button>()) {
        button->onClick.AddListener(this, &AnalyticsEventButton::Clicked);
        attached_ = true;
    }
}

void AnalyticsEventButton::Clicked() {
    // Only the TutorialSkip type reacts. IntValue picks between the two numbered events, 0 for the
    // first and 1 for the second; other values send nothing.
    if (Type != AnalyticsEventType::TutorialSkip) return;
    if (IntValue == 0) AnalyticsManager::CreateEvent("tutorial_skip_1", "");
    if (IntValue == 1) AnalyticsManager::CreateEvent("tutorial_skip_2", "");
}

}  // namespace Quorvale::Analytics

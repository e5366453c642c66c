#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/liveops/config/AnalyticsEventType.h"
#include "game/profile/api/IProfile.h"

namespace platform::firebase {
class IAnalytics;
}

namespace Quorvale::Analytics {

// One element of a typed event's data array.
using AnalyticsValue = std::variant<int, std::string>;

// What the level-up event reads of the player's profile (the profile's summary).
using AnalyticsProfile = ProfileSummary;

// The game's one front to the analytics service: screens, typed events built from the profile
// and a small data array, and category events with one named parameter. Main loop only.
class AnalyticsManager {
public:
    static constexpr const char* ParameterHardCurrency = "hard_currency";

    static bool IsTutorial;

    static void CreateScreen(const std::string& Name);
    static void CreateEvent(const std::string& Category, const std::string& Name);
    static void CreateEvent(AnalyticsEventType type, const std::vector<AnalyticsValue>& data);

    static void SetService(std::shared_ptr<platform::firebase::IAnalytics> service);
    static void ResetForTests();

private:
    static platform::firebase::IAnalytics& Service();
    // The profile the events read, asked again at every event (IProfile::Summary). None: the
    // level-up event is not sent and the first-purchase line says level 0.
    static std::optional<AnalyticsProfile> account();
};

// The place from which the player is buying, and the purchase line every purchase sends.
class AnalyticsFacilitator {
public:
    static std::optional<std::string> IAPLocation;
    static void LogPurchase(const std::string& ID);
};

// Reports the tutorial-skip events from a button set up in the content data.
class AnalyticsEventButton : public engine::Behaviour {
public:
    AnalyticsEventType Type = AnalyticsEventType::None;
    std::int32_t IntValue = 0;

    void OnEnable() override;
    void Clicked();

private:
    bool attached_ = false;
};

}  // namespace Quorvale::Analytics

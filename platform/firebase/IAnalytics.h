/*
 * Describes analytics reporting as an abstract interface. A caller packs an event's details into
 * Parameter values and passes them to LogEvent under a name, either one of the constants here or
 * its own text. No call returns a result, so a caller cannot tell from it whether anything was
 * recorded.
 */
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace platform::firebase {

// One event parameter: a whole number, a real number or a text.
struct Parameter {
    std::string name;
    // The alternative held keeps the kind: 3 stored as std::int64_t stays distinct from 3.0 stored
    // as double.
    std::variant<std::int64_t, double, std::string> value;
};

// The service's predefined event and parameter names.
namespace names {
inline constexpr const char* EventLevelUp = "level_up";
inline constexpr const char* EventEarnVirtualCurrency = "earn_virtual_currency";
inline constexpr const char* EventSpendVirtualCurrency = "spend_virtual_currency";
inline constexpr const char* EventTutorialBegin = "tutorial_begin";
inline constexpr const char* EventTutorialComplete = "tutorial_complete";
inline constexpr const char* EventPresentOffer = "present_offer";
inline constexpr const char* ParameterLevel = "level";
inline constexpr const char* ParameterCharacter = "character";
inline constexpr const char* ParameterVirtualCurrencyName = "virtual_currency_name";
inline constexpr const char* ParameterValue = "value";
inline constexpr const char* ParameterItemName = "item_name";
inline constexpr const char* ParameterTransactionId = "transaction_id";
// Belongs with SetUserProperty, unlike the event and parameter names above, which go to LogEvent.
inline constexpr const char* UserPropertySignUpMethod = "sign_up_method";
}  // namespace names

class IAnalytics {
public:
    // Lets an implementation be destroyed through an IAnalytics pointer.
    virtual ~IAnalytics() = default;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) = 0;
    virtual void SetCurrentScreen(const std::string& screenName,
                                  const std::string& screenClass) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void SetUserId(const std::string& id) = 0;
};

}  // namespace platform::firebase

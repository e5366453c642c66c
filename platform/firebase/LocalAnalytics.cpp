/*
 * Records analytics reports by turning each one into a small JSON object tagged with its kind and
 * passing it to Append. Append alone checks the collection switch, stamps the time and writes the
 * line, so a new kind of report needs nothing beyond its own fields.
 */
#include "platform/firebase/LocalAnalytics.h"

#include <fstream>

#include "engine/core/JsonText.h"
#include "engine/core/Log.h"

namespace platform::firebase {

void LocalAnalytics::Append(nlohmann::json entry, bool always) {
    if (!enabled_ && !always) return;
    entry["t"] = context_.NowUnixMs();
    std::ofstream out(context_.DataPath("analytics.log"), std::ios::app);
    out << engine::DumpJsonText(entry) << '\n';
    if (!out) engine::Log::Error("Analytics: cannot append to analytics.log");
}

void LocalAnalytics::SetAnalyticsCollectionEnabled(bool enabled) {
    enabled_ = enabled;
    // enabled_ is already changed here, so switching off would be dropped by Append; passing true
    // records both directions.
    Append({{"kind", "collection"}, {"enabled", enabled}}, true);
}

void LocalAnalytics::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
    // An array of name and value pairs keeps the caller's order and repeated names, which a JSON
    // object would not.
    nlohmann::json params = nlohmann::json::array();
    for (const auto& p : parameters) {
        nlohmann::json value;
        std::visit([&](const auto& v) { value = v; }, p.value);
        params.push_back({{"name", p.name}, {"value", value}});
    }
    Append({{"kind", "event"}, {"name", name}, {"parameters", params}});
}

void LocalAnalytics::SetCurrentScreen(const std::string& screenName,
                                      const std::string& screenClass) {
    Append({{"kind", "screen"}, {"name", screenName}, {"class", screenClass}});
}

void LocalAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    Append({{"kind", "user_property"}, {"name", name}, {"value", value}});
}

void LocalAnalytics::SetUserId(const std::string& id) {
    Append({{"kind", "user_id"}, {"id", id}});
}

}  // namespace platform::firebase

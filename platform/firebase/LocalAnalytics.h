#pragma once

#include "platform/common/ServiceContext.h"
#include "platform/firebase/IAnalytics.h"

namespace platform::firebase {

// Appends one JSON line per report to <data>/analytics.log: {"t": Unix ms, "kind": "event" |
// "screen" | "user_property" | "user_id" | "collection", ...}. Nothing is recorded while
// collection is off (it starts off, as the game switches it on after the dependency check).
class LocalAnalytics : public IAnalytics {
public:
    explicit LocalAnalytics(ServiceContext context) : context_(std::move(context)) {}
    void SetAnalyticsCollectionEnabled(bool enabled) override;
    void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) override;
    void SetCurrentScreen(const std::string& screenName, const std::string& screenClass) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void SetUserId(const std::string& id) override;

private:
    void Append(nlohmann::json entry, bool always = false);
    ServiceContext context_;
    bool enabled_ = false;
};

}  // namespace platform::firebase

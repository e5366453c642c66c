/*
 * Turns each logged event into one line of text and keeps the lines in call order, so a test can
 * compare them with plain strings; the interface's other calls are accepted and leave no trace.
 */
#pragma once

#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/firebase/IAnalytics.h"

namespace testsupport {

// The analytics events a test sends, as "name value" lines.
class AnalyticsRecorder : public platform::firebase::IAnalytics {
public:
    void SetAnalyticsCollectionEnabled(bool) override {}
    void LogEvent(const std::string& name,
                  const std::vector<platform::firebase::Parameter>& parameters) override {
        std::string line = name;
        for (const auto& p : parameters) {
            std::visit(
                [&](const auto& v) {
                    // std::to_string takes numbers only, so strings are appended as they are:
                    // "win" with the values 3 and "gold" gives "win 3 gold".
                    if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>)
                        line += " " + v;
                    else
                        line += " " + std::to_string(v);
                },
                p.value);
        }
        events.push_back(line);
    }
    void SetCurrentScreen(const std::string&, const std::string&) override {}
    void SetUserProperty(const std::string&, const std::string&) override {}
    void SetUserId(const std::string&) override {}
    std::vector<std::string> events;
};

}  // namespace testsupport

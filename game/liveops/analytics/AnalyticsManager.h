#pragma once

#include <string>

#include "platform/services/PlatformServices.h"

// The game's analytics front (only what the interface needs so far): reports the current
// screen through the platform's analytics service, with an empty screen class.
class AnalyticsManager {
public:
    static void CreateScreen(const std::string& name) {
        if (auto& analytics = platform::PlatformServices::Shared().analytics)
            analytics->SetCurrentScreen(name, "");
    }
};

#pragma once

// Namespace platform::firebase: the analytics, remote-configuration and messaging services and
// their start-up dependency check.

#include <functional>
#include <string>

namespace platform::firebase {

enum class DependencyStatus : int {
    Available = 0,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdateRequired,
    UnavailableUpdating,
    UnavailableOther,
};
const char* ToString(DependencyStatus status);

class IFirebaseApp {
public:
    virtual ~IFirebaseApp() = default;
    // Checks (and would fix) what the services need, without waiting. The continuation runs
    // on a worker thread, not on the main loop.
    virtual void CheckAndFixDependenciesAsync(
        std::function<void(DependencyStatus)> continuation) = 0;
};

}  // namespace platform::firebase

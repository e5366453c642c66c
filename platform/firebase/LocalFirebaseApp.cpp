/*
 * Answers the start-up dependency check from a setting, which a scripted outcome can override, and
 * hands the result to the continuation through the dispatcher's off-thread queue. The status is
 * worked out on the calling thread before anything is posted, so the worker only carries the
 * finished value.
 */
#include "platform/firebase/LocalFirebaseApp.h"

#include "engine/core/Log.h"

namespace platform::firebase {

const char* ToString(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid:
            return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission:
            return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdateRequired:
            return "UnavailableUpdateRequired";
        case DependencyStatus::UnavailableUpdating:
            return "UnavailableUpdating";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    // Reached for a number outside the enum, which a cast from a scripted status can produce.
    return "UnavailableOther";
}

void LocalFirebaseApp::CheckAndFixDependenciesAsync(
    std::function<void(DependencyStatus)> continuation) {
    auto outcome = context_.Scripted("firebase.CheckDependencies");
    DependencyStatus status = DependencyStatus::UnavailableOther;
    std::string name =
        context_.settings.GetString("platform.firebase.dependency_status", "Available");
    bool known = false;
    // Matches the setting against each name in turn. This relies on the values running from 0
    // without gaps and on UnavailableOther staying last; an unknown name keeps UnavailableOther.
    for (int i = 0; i <= static_cast<int>(DependencyStatus::UnavailableOther); ++i) {
        if (name == ToString(static_cast<DependencyStatus>(i))) {
            status = static_cast<DependencyStatus>(i);
            known = true;
        }
    }
    if (!known)
        engine::Log::Warning("Firebase: unknown dependency status setting \"" + name + "\"");
    // A scripted failure beats the setting: status 3 gives UnavailableMissing, while 0 gives
    // UnavailableOther.
    if (outcome && outcome->fail) {
        status = outcome->status != 0 ? static_cast<DependencyStatus>(outcome->status)
                                      : DependencyStatus::UnavailableOther;
    }
    if (outcome && outcome->never) return;
    auto delay = outcome ? outcome->delay : std::chrono::milliseconds(0);
    context_.dispatcher->PostOffThread(
        [continuation = std::move(continuation), status] {
            if (continuation) continuation(status);
        },
        delay);
}

}  // namespace platform::firebase

#pragma once

#include "platform/common/ServiceContext.h"
#include "platform/firebase/IFirebaseApp.h"

namespace platform::firebase {

// Answers "platform.firebase.dependency_status" (a status name, default "Available") on a
// worker thread. Script: "firebase.CheckDependencies" (fail = UnavailableOther, or `status`).
class LocalFirebaseApp : public IFirebaseApp {
public:
    explicit LocalFirebaseApp(ServiceContext context) : context_(std::move(context)) {}
    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> continuation) override;

private:
    ServiceContext context_;
};

}  // namespace platform::firebase

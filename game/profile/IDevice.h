#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DateTime.h"
#include "game/foundation/core/Providers.h"

namespace platform::playgames {
class IPlayGamesPlatform;
}

// This device, the platform sign-in and the platform account, as the save store, the cloud
// copy, the feedback forms and the reward buttons reach them.
class IDevice {
public:
    static constexpr std::string_view kName = "IDevice";
    virtual ~IDevice() = default;

    // The platform game service that signs in and holds the saved games (none without one).
    virtual std::shared_ptr<platform::playgames::IPlayGamesPlatform> PlayGames() {
        providers::Unbuilt("IDevice::PlayGames");
        return nullptr;
    }
    // Whether the platform social interface's local user is authenticated, and its id.
    virtual bool IsSignedIn() {
        providers::Unbuilt("IDevice::IsSignedIn");
        return false;
    }
    virtual std::string UserId() {
        providers::Unbuilt("IDevice::UserId");
        return {};
    }
    // This device's identifier, the advertising identifier of the interstitial service (empty
    // until it is known).
    virtual std::string DeviceIdentifier() {
        providers::Unbuilt("IDevice::DeviceIdentifier");
        return {};
    }
    // Runs `handler` each time the device identifier becomes known (the handler stays added).
    virtual void AddDeviceIdentifierSetHandler(std::function<void()> handler) {
        (void)handler;
        providers::Unbuilt("IDevice::AddDeviceIdentifierSetHandler");
    }
    virtual std::string DeviceModel() {
        providers::Unbuilt("IDevice::DeviceModel");
        return {};
    }
    // The product name the feedback mail names.
    virtual std::string ProductName() {
        providers::Unbuilt("IDevice::ProductName");
        return {};
    }
    // The push registration id (empty until push is set up).
    virtual std::string PushRegistrationId() {
        providers::Unbuilt("IDevice::PushRegistrationId");
        return {};
    }
    // The trusted UTC time (the device clock when there is none).
    virtual engine::DateTime TrustedUtcNow() {
        providers::Unbuilt("IDevice::TrustedUtcNow");
        return engine::DateTime::UtcNow();
    }

    template <class P>
    static void Unbuilt(std::vector<std::string>& out) {
        SALTREIGN_UNBUILT(out, P, IDevice, PlayGames);
        SALTREIGN_UNBUILT(out, P, IDevice, IsSignedIn);
        SALTREIGN_UNBUILT(out, P, IDevice, UserId);
        SALTREIGN_UNBUILT(out, P, IDevice, DeviceIdentifier);
        SALTREIGN_UNBUILT(out, P, IDevice, AddDeviceIdentifierSetHandler);
        SALTREIGN_UNBUILT(out, P, IDevice, DeviceModel);
        SALTREIGN_UNBUILT(out, P, IDevice, ProductName);
        SALTREIGN_UNBUILT(out, P, IDevice, PushRegistrationId);
        SALTREIGN_UNBUILT(out, P, IDevice, TrustedUtcNow);
    }
};

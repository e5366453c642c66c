#pragma once

#include <functional>
#include <string>

#include "game/profile/PlatformDevice.h"

// The platform's device, with the interstitial service's advertising identifier and the push
// service's registration id.
class DeviceProvider : public PlatformDevice {
public:
    std::string DeviceIdentifier() override;
    void AddDeviceIdentifierSetHandler(std::function<void()> handler) override;
    std::string PushRegistrationId() override;
};

#pragma once

#include <memory>
#include <string>

#include "game/profile/IDevice.h"

// The device as the platform services and the profile know it: the platform game service and
// its sign-in, the device model, the profile's protected clock and the product name. The
// advertising identifier and the push registration come from the services above the profile.
class PlatformDevice : public IDevice {
public:
    std::shared_ptr<platform::playgames::IPlayGamesPlatform> PlayGames() override;
    // Read through PlayGames(): a provider that hands another game service signs in with it.
    bool IsSignedIn() override;
    std::string UserId() override;
    std::string DeviceModel() override;
    std::string ProductName() override;
    engine::DateTime TrustedUtcNow() override;
};

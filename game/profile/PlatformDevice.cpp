/*
 * Answers each query from the shared platform services or the protected clock at the moment of the
 * call and caches nothing here, so a service that is replaced is picked up by the next call.
 */
#include "game/profile/PlatformDevice.h"

#include "game/profile/time/ProtectedTime.h"
#include "platform/playgames/IPlayGamesPlatform.h"
#include "platform/services/PlatformServices.h"

std::shared_ptr<platform::playgames::IPlayGamesPlatform> PlatformDevice::PlayGames() {
    return platform::PlatformServices::Shared().playGames;
}

bool PlatformDevice::IsSignedIn() {
    auto games = PlayGames();
    // Having no game service counts as not signed in.
    return games && games->IsAuthenticated();
}

std::string PlatformDevice::UserId() {
    auto games = PlayGames();
    return games ? games->localUser().id : std::string();
}

std::string PlatformDevice::DeviceModel() {
    auto android = platform::PlatformServices::Shared().android;
    return android ? android->DeviceModel() : std::string();
}

std::string PlatformDevice::ProductName() {
    return "Saltreign";
}

engine::DateTime PlatformDevice::TrustedUtcNow() {
    return Quorvale::TimeTools::ProtectedTime::GetUTCTime();
}

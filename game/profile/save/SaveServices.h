#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform::playgames {
class IPlayGamesPlatform;
}

// What the save store, the cloud copy and the saved-games adapter need of the rest of the game:
// the sign-in state of the platform social interface, this device's identifier, the shop's
// products, the profile and the scene loader. The game sets the pieces it owns at start-up;
// until then the defaults read the platform services (sign-in, user id, device model) and do
// nothing for the rest.
struct SaveServices {
    // Whether the platform social interface's local user is authenticated, and its id.
    std::function<bool()> IsSignedIn;
    std::function<std::string()> UserId;
    // This device's identifier (the advertising identifier of the interstitial service).
    std::function<std::string()> DeviceIdentifier;
    // Runs `handler` each time the device identifier becomes known (the handler stays added).
    std::function<void(std::function<void()> handler)> AddDeviceIdentifierSetHandler;
    std::function<std::string()> DeviceModel;
    // Runs `handler` after every platform sign-out (the social manager's log-out notice).
    std::function<void(std::function<void()> handler)> AddLogOutHandler;
    // Saves the profile (which saves the store); the default saves the store only.
    std::function<void()> SaveProfile;
    // Rebuilds the current place.
    std::function<void()> LoadCurrentScene;
    // The platform game service that holds the saved games.
    std::function<std::shared_ptr<platform::playgames::IPlayGamesPlatform>()> PlayGames;

    // The current set; any piece left empty falls back to its default.
    static SaveServices& Current();
    static void Set(SaveServices services);
    // Back to the defaults (tests).
    static void Reset();

    // Read through these: they fall back to the defaults for empty pieces.
    static bool SignedIn();
    static std::string UserIdOrEmpty();
    static std::string UniqueIdentifier();
    static std::string DeviceModelName();
    static std::shared_ptr<platform::playgames::IPlayGamesPlatform> PlayGamesPlatform();
};

#include "game/profile/save/SaveServices.h"

#include "platform/playgames/IPlayGamesPlatform.h"
#include "platform/services/PlatformServices.h"

namespace {

SaveServices& Storage() {
    static SaveServices services;
    return services;
}

}  // namespace

SaveServices& SaveServices::Current() {
    return Storage();
}

void SaveServices::Set(SaveServices services) {
    Storage() = std::move(services);
}

void SaveServices::Reset() {
    Storage() = SaveServices{};
}

std::shared_ptr<platform::playgames::IPlayGamesPlatform> SaveServices::PlayGamesPlatform() {
    if (Storage().PlayGames) return Storage().PlayGames();
    return platform::PlatformServices::Shared().playGames;
}

bool SaveServices::SignedIn() {
    if (Storage().IsSignedIn) return Storage().IsSignedIn();
    auto games = PlayGamesPlatform();
    return games && games->IsAuthenticated();
}

std::string SaveServices::UserIdOrEmpty() {
    if (Storage().UserId) return Storage().UserId();
    auto games = PlayGamesPlatform();
    return games ? games->localUser().id : std::string();
}

std::string SaveServices::UniqueIdentifier() {
    return Storage().DeviceIdentifier ? Storage().DeviceIdentifier() : std::string();
}

std::string SaveServices::DeviceModelName() {
    if (Storage().DeviceModel) return Storage().DeviceModel();
    auto android = platform::PlatformServices::Shared().android;
    return android ? android->DeviceModel() : std::string();
}

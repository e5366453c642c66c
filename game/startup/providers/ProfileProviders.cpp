#include "game/startup/providers/ProviderGroups.h"

#include <memory>

#include "game/foundation/core/Providers.h"
#include "game/net/library/NetworkGameHandler.h"
#include "game/profile/save/SaveStoreProvider.h"
#include "game/startup/providers/DeviceProvider.h"
#include "game/startup/providers/ProfileProvider.h"

namespace {

// The save store of the assembled game: the backend copy of the player data logs by the
// networking library's debug level.
class GameSaveStore final : public SaveStoreProvider {
public:
    int NetworkDebugLevel() override { return Tindrel::Networking::NetworkGameHandler::debug; }
};

}  // namespace

void InstallProfileProviders() {
    providers::Provider<IProfile>::Install(std::make_unique<ProfileProvider>());
    providers::Provider<ISaveStore>::Install(std::make_unique<GameSaveStore>());
    providers::Provider<IDevice>::Install(std::make_unique<DeviceProvider>());
}

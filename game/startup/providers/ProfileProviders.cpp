#include "game/startup/providers/ProviderGroups.h"

#include <memory>

#include "game/foundation/core/Providers.h"
#include "game/profile/save/SaveStoreProvider.h"
#include "game/startup/providers/DeviceProvider.h"
#include "game/startup/providers/ProfileProvider.h"

void InstallProfileProviders() {
    providers::Provider<IProfile>::Install(std::make_unique<ProfileProvider>());
    providers::Provider<ISaveStore>::Install(std::make_unique<SaveStoreProvider>());
    providers::Provider<IDevice>::Install(std::make_unique<DeviceProvider>());
}

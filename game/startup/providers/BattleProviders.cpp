/*
 * Registers the battle and screens providers, each under the interface that callers ask for, and
 * hands over their ownership.
 */
#include <memory>

#include "game/foundation/core/Providers.h"
#include "game/missions/BattleProvider.h"
#include "game/startup/providers/ProviderGroups.h"
#include "game/startup/providers/ScreensProvider.h"

void InstallBattleProviders() {
    providers::Provider<IBattle>::Install(std::make_unique<BattleProvider>());
    providers::Provider<IScreens>::Install(std::make_unique<ScreensProvider>());
}

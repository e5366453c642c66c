/*
 * Registers the hub, economy rules and treasures providers under their interfaces. Each object is
 * made here and its ownership passes to the registry, so the function keeps nothing.
 */
#include "game/startup/providers/ProviderGroups.h"

#include <memory>

#include "game/economy/EconomyRulesProvider.h"
#include "game/foundation/core/Providers.h"
#include "game/startup/providers/HubProvider.h"
#include "game/startup/providers/TreasuresProvider.h"

void InstallHubProviders() {
    providers::Provider<IHub>::Install(std::make_unique<HubProvider>());
    providers::Provider<IEconomyRules>::Install(std::make_unique<EconomyRulesProvider>());
    providers::Provider<ITreasures>::Install(std::make_unique<TreasuresProvider>());
}

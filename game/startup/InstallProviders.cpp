#include "game/startup/InstallProviders.h"

#include "game/startup/providers/ProviderGroups.h"

void InstallProviders() {
    InstallQuestProviders();
    InstallShopProviders();
    InstallProfileProviders();
    InstallHubProviders();
    InstallBattleProviders();
}

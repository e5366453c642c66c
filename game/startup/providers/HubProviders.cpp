#include "game/startup/providers/ProviderGroups.h"

void InstallHubProviders() {}

/*
 * Binds the quest line, nation and world map interfaces to their implementations. Callers name
 * only the interface, so an implementation is exchanged here, by changing the type given to
 * make_unique.
 */
#include "game/startup/providers/ProviderGroups.h"

#include <memory>

#include "game/foundation/core/Providers.h"
#include "game/quests/factions/NationsProvider.h"
#include "game/startup/providers/QuestLinesProvider.h"
#include "game/worldmap/WorldMapProvider.h"

void InstallQuestProviders() {
    providers::Provider<IQuestLines>::Install(std::make_unique<QuestLinesProvider>());
    providers::Provider<INations>::Install(std::make_unique<NationsProvider>());
    providers::Provider<IWorldMap>::Install(std::make_unique<WorldMapProvider>());
}

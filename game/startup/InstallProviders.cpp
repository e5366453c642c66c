#include "game/startup/InstallProviders.h"

#include <memory>

#include "game/economy/EconomyRulesProvider.h"
#include "game/economy/ScreensProvider.h"
#include "game/economy/gemmine/TreasuresProvider.h"
#include "game/foundation/core/Providers.h"
#include "game/hub/pages/HubProvider.h"
#include "game/liveops/DeviceProvider.h"
#include "game/liveops/store/shop/ShopProviders.h"
#include "game/missions/BattleProvider.h"
#include "game/profile/ProfileProvider.h"
#include "game/profile/save/GameSaveStore.h"
#include "game/quests/factions/NationsProvider.h"
#include "game/quests/governor/governorpage/QuestLinesProvider.h"
#include "game/worldmap/WorldMapProvider.h"

void InstallProviders() {
    using providers::Provider;
    // The quest lines, the nations, the world map.
    Provider<IQuestLines>::Install(std::make_unique<QuestLinesProvider>());
    Provider<INations>::Install(std::make_unique<NationsProvider>());
    Provider<IWorldMap>::Install(std::make_unique<WorldMapProvider>());
    // The shop, the adverts, analytics, remote settings, notices.
    Provider<IShop>::Install(std::make_unique<ShopProvider>());
    Provider<IAdverts>::Install(std::make_unique<AdvertsProvider>());
    Provider<ILiveOps>::Install(std::make_unique<LiveOpsProvider>());
    // The profile, the save store, the device and the sign-in.
    Provider<IProfile>::Install(std::make_unique<ProfileProvider>());
    Provider<ISaveStore>::Install(std::make_unique<GameSaveStore>());
    Provider<IDevice>::Install(std::make_unique<DeviceProvider>());
    // The harbour, the economy's rules, the treasures.
    Provider<IHub>::Install(std::make_unique<HubProvider>());
    Provider<IEconomyRules>::Install(std::make_unique<EconomyRulesProvider>());
    Provider<ITreasures>::Install(std::make_unique<TreasuresProvider>());
    // The battle, the screens.
    Provider<IBattle>::Install(std::make_unique<BattleProvider>());
    Provider<IScreens>::Install(std::make_unique<ScreensProvider>());
}

#include "game/startup/GameStartup.h"

#include <memory>
#include <string>

#include "engine/core/Resources.h"
#include "engine/core/StaticState.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Palette.h"
#include "engine/render/Pictures.h"
#include "game/economy/achievements/AchievementManager.h"
#include "game/economy/chests/TreasureSceneLoaderUI.h"
#include "game/economy/core/RewardManager.h"
#include "game/foundation/content/Database.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/items/goods/InventoryTransfer.h"
#include "game/liveops/push/PushNotificationRewardManager.h"
#include "game/liveops/store/shop/ShopCards.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/profile/account/Account.h"
#include "game/profile/account/PlayerData.h"
#include "game/quests/QuestManager.h"
#include "game/startup/InstallProviders.h"
#include "game/worldmap/api/MissionMapEvents.h"

namespace {

struct Wiring {
    bool done = false;
};

Wiring& W() {
    static Wiring wiring;
    SALTREIGN_RESET_LOCAL(wiring, wiring = Wiring{});
    return wiring;
}

}  // namespace

void GameStartup::SetUp() {
    // Installed afresh on every call: a reset of the static state takes the providers away.
    InstallProviders();
    Wiring& w = W();
    if (w.done) return;
    w.done = true;
    engine::Palette::LoadFile(engine::Resources::FileFor("Palette"));
    engine::Pictures::LoadFile(engine::Resources::FileFor("Pictures"));

    // The quest records' type names.
    RegisterQuestTypes();

    // The achievements count from the first place the scene loader reaches: the manager is
    // made then, and its records attach the hooks of the state just loaded.
    LoadInScenes::OnSceneLoaded.Add(&W(),
                                    [] { Quorvale::Achievements::AchievementManager::Instance(); });
}

// The catalogue's template: a Database whose lists are read from the content files under
// "database/" (one file per list), with the chest catalogue checked for what the chests need.
#include "game/foundation/content/Database.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "game/economy/achievements/AchievementTab.h"
#include "game/economy/chests/TreasureCatalogue.h"
#include "game/economy/chests/TreasureKinds.h"
#include "game/economy/rewards/RewardKinds.h"
#include "game/foundation/content/ContentTypes.h"
#include "game/hub/QuestTab.h"
#include "game/quests/governor/governorpage/SettlementQuestsTab.h"
#include "game/worldmap/legendary/LegendaryShipKinds.h"

namespace {

const engine::RegisterTemplate kDatabase("Singleton/Database", [](engine::GameObject& root) {
    RegisterContentTypes();
    RegisterTreasureKinds();
    RegisterRewardKinds();  // the legendary and boss ships' rewards
    RegisterLegendaryShipKinds();
    engine::Resources::RegisterType<Quorvale::Quests::SettlementQuestsTab>();  // settlement menus
    engine::Resources::RegisterType<Quorvale::Hub::QuestTab>();
    engine::Resources::RegisterType<Quorvale::Hub::QuestDailyTab>();
    Quorvale::Achievements::RegisterAchievementTabs();  // building menus
    auto* db = root.AddComponent<Database>();
    db->LoadContent("database");
    if (db->GlobalTreasuryItems) TreasureCatalogue(*db->GlobalTreasuryItems).CheckContent(*db);
});

}  // namespace

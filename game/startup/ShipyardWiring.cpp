#include "game/startup/ShipyardWiring.h"

#include <string>

#include "game/economy/chests/TreasureKinds.h"
#include "game/economy/daily/DailyRewardService.h"
#include "game/foundation/content/Database.h"
#include "game/foundation/scenes/LoadInScenesServices.h"
#include "game/hub/shipyard/GarageMenu.h"
#include "game/hub/shipyard/ShipStats.h"
#include "game/liveops/config/RemoteConfig.h"
#include "game/liveops/store/StoreServices.h"
#include "game/ships/core/PlayerShipData.h"
#include "game/ships/core/ShipProfile.h"

namespace {

// A loaded shipyard marks the given ship bought, makes it current and shows its new look.
void RefreshShipyard(const std::string& shipName) {
    Quorvale::Garage::GarageMenu* shop = Quorvale::Garage::GarageMenu::Shop();
    Database* db = Database::Instance();
    if (!shop || !db) return;
    const int index = db->GetShipIndex(shipName, true);
    Quorvale::Garage::GaragePlayer* model = shop->GetItem(index);
    if (!model) return;
    model->Load();
    shop->ItemPurchased(index);
    model->ShipStatsChanged();
}

}  // namespace

void InstallShipyard(LoadInScenesServices& scenes) {
    PlayerShipData::RemoteSwitch = [](const std::string& key) {
        return Quorvale::RemoteConfig::RemoteConfig::GetBool(key, false);
    };
    StoreServices store = StoreServices::Current();
    store.UnlockShip = [](const std::string& shipName, bool fullyUpgraded) {
        return ShipStats::UnlockShip(shipName, fullyUpgraded);
    };
    store.RefreshShipyard = RefreshShipyard;
    StoreServices::Set(std::move(store));
    Quorvale::MiniGames::Treasury::ShipTreasure::UnlockShip = [](const std::string& ship,
                                                                 bool fullyUpgraded) {
        if (ShipStats::UnlockShip(ship, fullyUpgraded)) RefreshShipyard(ship);
    };
    // The older daily reward's ship day gives the ship as it stands in the catalogue.
    Quorvale::GamerServices::DailyReward::DailyRewardUI::GiveShip = [](const std::string& ship) {
        if (ShipStats::UnlockShip(ship, false)) RefreshShipyard(ship);
    };
}

void ResetShipyard() {
    PlayerShipData::RemoteSwitch = nullptr;
    StoreServices store = StoreServices::Current();
    store.UnlockShip = nullptr;
    store.RefreshShipyard = nullptr;
    StoreServices::Set(std::move(store));
    Quorvale::MiniGames::Treasury::ShipTreasure::UnlockShip = nullptr;
    Quorvale::GamerServices::DailyReward::DailyRewardUI::GiveShip = nullptr;
}

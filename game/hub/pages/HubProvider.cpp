/*
 * Passes the hub interface's calls on to the header, account inventory, ship stats, garage and gem
 * mine code, and keeps no state of its own. The inventory and shipyard calls quietly do nothing
 * when the account, shop, database or ship model they need is absent, so a caller gets no sign
 * that nothing happened.
 */
#include "game/hub/pages/HubProvider.h"

#include "game/economy/gemmine/GemMineSaveData.h"
#include "game/foundation/content/Database.h"
#include "game/hub/api/ShipStats.h"
#include "game/hub/pages/HeaderUI.h"
#include "game/hub/shipyard/GarageMenu.h"
#include "game/items/goods/InventoryBehaviour.h"
#include "game/profile/account/Account.h"

void HubProvider::UpdateHeaderLevel(int shownLevel) {
    Quorvale::Hub::HeaderUI::UpdateLevel(shownLevel);
}

void HubProvider::UpdateHeaderExp() {
    Quorvale::Hub::HeaderUI::UpdateExp();
}

void HubProvider::AddHubInventoryItem(ItemType type, int amount, int maxAmount) {
    Account* account = Account::UnSafeInstance();
    if (!account) return;
    // The warehouse form: one stack per kind; the slot limit plays no part in it.
    auto& hub = account->HubInventory.HardSetProperty();
    InventoryBehaviour::AddInventoryItem(hub, type, amount, maxAmount, false, 100);
}

bool HubProvider::UnlockShip(const std::string& shipName, bool fullyUpgraded) {
    return ShipStats::UnlockShip(shipName, fullyUpgraded);
}

void HubProvider::RefreshShipyard(const std::string& shipName) {
    Quorvale::Garage::GarageMenu* shop = Quorvale::Garage::GarageMenu::Shop();
    Database* db = Database::Instance();
    // The database turns the ship's name into the index the shop is addressed by, so both must
    // exist before anything is touched.
    if (!shop || !db) return;
    const int index = db->GetShipIndex(shipName, true);
    Quorvale::Garage::GaragePlayer* model = shop->GetItem(index);
    if (!model) return;
    // The model reloads first, so the purchase and stats notices that follow go out for a model
    // already brought up to date.
    model->Load();
    shop->ItemPurchased(index);
    model->ShipStatsChanged();
}

void HubProvider::ActivateGemMine() {
    Quorvale::Hub::GemMineSaveData::ActivateFromStore();
}

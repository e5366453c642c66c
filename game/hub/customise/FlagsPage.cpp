/*
 * Fills and runs the flag and sail shops of the current ship. MenuUpdate finds the ship and the
 * level's rules, then asks for a list update; SetListdata turns each record into a selected,
 * owned, locked or priced row, and the click handlers change the ship and the owned ids before
 * updating the list again. Row indexes are positions in ShopList, which Entry maps back to
 * records. SailsPage keeps this flow and replaces just the list, save key, ship field, price
 * scale, icon dressing and labels.
 */
#include "game/hub/customise/FlagsPage.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shadow.h"
#include "game/foundation/events/HubEvents.h"
#include "game/hub/BuildingProgress.h"
#include "game/hub/api/ShipStats.h"
#include "game/hub/customise/FlagListItem.h"
#include "game/hub/shipyard/GarageMenu.h"
#include "game/hub/shipyard/GaragePlayer.h"
#include "game/items/api/GlobalStats.h"
#include "game/liveops/config/AnalyticsManager.h"
#include "game/profile/account/Account.h"

namespace Quorvale::Hub {

std::vector<FlagsPage::Record> FlagsPage::ShopList() {
    Database* db = Database::UnSafeInstance();
    return db ? db->Flags : std::vector<Record>();
}

void FlagsPage::Init() {
    // The pointer is borrowed from the database, which must keep its GlobalStats alive as long as
    // this page reads prices.
    if (Database* db = Database::UnSafeInstance()) _globalStats = db->GlobalStats.get();
    const std::vector<Record> list = ShopList();
    // Reset first, because a catalogue without "Default" must leave -1, which equals no valid row
    // index.
    _defaultSeltect = -1;
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
        if (list[static_cast<std::size_t>(i)] &&
            list[static_cast<std::size_t>(i)]->ID == "Default") {
            _defaultSeltect = i;
            break;
        }
    }
    Load();
}

void FlagsPage::MenuUpdate() {
    Account* account = Account::UnSafeInstance();
    Quorvale::Garage::GarageMenu* shop = Quorvale::Garage::GarageMenu::Shop();
    // Shop and account are both needed to find the ship; if either is null the reference is
    // cleared, and the row and select code below checks for that.
    _garagePlayer =
        shop && account ? shop->GetItem(account->CurrentShipId.HardSetProperty()) : nullptr;
    _flagsTab = _menuData ? BuildingProgress::Of(_menuData).GetMenuTab<FlagsTab>() : nullptr;
    if (_flagsTab) UpdateList();
}

bool FlagsPage::IsOwned(const std::string& id) const {
    // "Default" counts as owned without being stored, so the saved list need not contain it.
    return id == "Default" ||
           std::find(unlockedIDs.begin(), unlockedIDs.end(), id) != unlockedIDs.end();
}

// Takes a fresh list on each call and returns null for an index outside it, so click handlers test
// the record before using it.
FlagsPage::Record FlagsPage::Entry(int index) {
    const std::vector<Record> list = ShopList();
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<std::size_t>(index)];
}

bool FlagsPage::IgnoreCondition(const Record& record, int) {
    // The null test comes first because the rest reads the record. An Event flag is skipped until
    // its id is in unlockedIDs; flags of other categories stay listed whether owned or not.
    return !record ||
           (record->FlagCat == FlagCategory::Event &&
            std::find(unlockedIDs.begin(), unlockedIDs.end(), record->ID) == unlockedIDs.end());
}

std::string FlagsPage::ShipId() const {
    const auto* model = _garagePlayer.Get();
    return model && model->ShipSaveStats ? model->ShipSaveStats->FlagId : std::string();
}

void FlagsPage::SetShipId(const std::string& id) {
    auto* model = _garagePlayer.Get();
    if (model && model->ShipSaveStats) model->ShipSaveStats->FlagId = id;
}

float FlagsPage::MaxPrice() const {
    return _globalStats ? _globalStats->FlagsMaxPrice : 0.0f;
}

void FlagsPage::DressIcon(FlagListItem& row, Database::Flag& record) {
    // InitFlag runs before Icon is read. If there is still no icon, the row keeps the sprite it
    // had.
    if (Database* db = Database::UnSafeInstance()) db->InitFlag(record);
    if (row.FlagIconImage && record.Icon) row.FlagIconImage->SetSprite(record.Icon->Sprite());
}

void FlagsPage::AnalyticsSelected(const std::string& id) {
    Quorvale::Analytics::AnalyticsManager::CreateEvent("Set_Flag", id);
}

void FlagsPage::SaveShip() {
    if (auto* model = _garagePlayer.Get()) model->Save();
}

void FlagsPage::SetListdata(BuySelectListItem& row, const Record& record, int index) {
    if (!record) return;
    row.gameObject()->SetName(RowPrefix() + record->ID);
    if (auto* flagRow = dynamic_cast<FlagListItem*>(&row)) DressIcon(*flagRow, *record);
    item = record->ID;
    // Selection is cleared up front, so a row that was selected at an earlier fill does not stay
    // marked when it takes any of the later branches.
    row.SetSelect(false);
    if (!_garagePlayer) {
        engine::Log::Error("_garagePlayer is null!");
        return;
    }
    const std::string shipId = ShipId();
    // A ship with an empty id counts as wearing the default: with "Default" at position 4, row 4
    // is selected. This test precedes the ownership test, so the ship's current flag is shown as
    // selected even if its id is not in the owned list.
    if (shipId == record->ID || (shipId.empty() && index == _defaultSeltect)) {
        row.SetSelect(true);
        row.SetButtonState(ActiveType::Select);
    } else if (IsOwned(record->ID)) {
        row.SetButtonState(ActiveType::Select);
    } else {
        const FlagsTab::UnlockInfo info =
            _flagsTab ? _flagsTab->GetFlagUnlockInfo(record->FlagCat) : FlagsTab::UnlockInfo{};
        const int level = _menuData ? BuildingProgress::Of(_menuData).GetLevel() : 0;
        // LockedLevel counts from the same base as GetLevel, while the row shows one more. With
        // LockedLevel 2, level 1 gives a locked row showing 3, and level 2 gives a price.
        if (level < info.LockedLevel) {
            row.SetLevel(info.LockedLevel + 1);
            row.SetButtonState(ActiveType::LevelRequired);
        } else {
            // The category's Price scales the shop-wide maximum: 0.25 of a maximum of 200 gives
            // 50. OnClickBuy later charges the price stored in the row here.
            row.SetPrice(engine::Mathf::RoundToInt(info.Price * MaxPrice()));
            row.SetButtonState(ActiveType::Buy);
        }
    }
}

void FlagsPage::OnClickSelect(int index, BuySelectListItem&) {
    const Record record = Entry(index);
    if (!record || !_garagePlayer) return;
    // The id is set before the save and the list update, since both work from the ship's record.
    SetShipId(record->ID);
    SaveShip();
    UpdateList();
    AnalyticsSelected(record->ID);
}

void FlagsPage::OnClickBuy(int index, BuySelectListItem& row) {
    const Record record = Entry(index);
    Account* account = Account::UnSafeInstance();
    if (!record || !account) return;
    const std::string id = record->ID;
    // Nothing is granted before this call succeeds; a refused purchase leaves the row, the owned
    // ids and the ship as they were.
    if (!account->IapCurrencyProperty.PurchaseItem(row.price, row.transform()->position(), id,
                                                   false))
        return;
    row.SetButtonState(ActiveType::Select);
    // An id already owned is not added twice. Adding it before UpdateList lets refilled rows see
    // the flag as owned.
    if (std::find(unlockedIDs.begin(), unlockedIDs.end(), id) == unlockedIDs.end())
        unlockedIDs.push_back(id);
    SetShipId(id);
    SaveShip();
    UpdateList();
    Save();
    Quorvale::Analytics::AnalyticsManager::CreateEvent("Bought_Flag", id);
}

void FlagsPage::OnLevelRequired(int, BuySelectListItem& row) {
    // A FlagListItem handles the click itself; any other kind of row opens the upgrade page
    // directly.
    if (auto* flagRow = dynamic_cast<FlagListItem*>(&row))
        flagRow->OnLevelRequired();
    else
        HubEvents::OpenUpgradePage();
}

// ---- sails ----

std::vector<FlagsPage::Record> SailsPage::ShopList() {
    Database* db = Database::UnSafeInstance();
    return db ? db->Sails : std::vector<Record>();
}

std::string SailsPage::ShipId() const {
    const auto* model = _garagePlayer.Get();
    return model && model->ShipSaveStats ? model->ShipSaveStats->SailId : std::string();
}

// Paired with ShipId above: both must use SailId, or the shop would mark one field's row and write
// another.
void SailsPage::SetShipId(const std::string& id) {
    auto* model = _garagePlayer.Get();
    if (model && model->ShipSaveStats) model->ShipSaveStats->SailId = id;
}

float SailsPage::MaxPrice() const {
    return _globalStats ? _globalStats->SailsMaxPrice : 0.0f;
}

void SailsPage::DressIcon(FlagListItem& row, Database::Flag& record) {
    if (Database* db = Database::UnSafeInstance()) db->InitFlag(record);
    engine::Image* icon = row.FlagIconImage.Get();
    if (!icon) return;
    if (record.Icon) icon->SetSprite(record.Icon->Sprite());
    // Rows can be dressed repeatedly, so an existing Outline means the effects are already there.
    // The shadow is added under the same test, which keeps both from piling up.
    if (record.HasMenuOutline && !icon->GetComponent<engine::Outline>()) {
        const engine::Color colour{0.152f, 0.0667f, 0.0275f, 0.6275f};
        auto* outline = icon->gameObject()->AddComponent<engine::Outline>();
        outline->SetEffectColor(colour);
        outline->SetEffectDistance({1.0f, -1.0f});
        auto* shadow = icon->gameObject()->AddComponent<engine::Shadow>();
        shadow->SetEffectColor(colour);
        shadow->SetEffectDistance({1.0f, -1.0f});
    }
}

void SailsPage::AnalyticsSelected(const std::string& id) {
    Quorvale::Analytics::AnalyticsManager::CreateEvent("Set Flags/Sails Customization", id);
}

}  // namespace Quorvale::Hub

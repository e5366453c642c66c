/*
 * Runs the shops for gun and sail upgrades, whose choice is stored on the account rather than on a
 * ship. The shared page fills rows, checks treasure and level conditions, takes payment and
 * records ownership. The gun and sail pages supply the catalogue, the account property that holds
 * the choice, the price scale and what follows a purchase. Saving the owned ids is left to their
 * Bought overrides, so each of them must call Save.
 */
#include "game/hub/customise/UpgradeShopPage.h"

#include <algorithm>

#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "game/foundation/content/Database.h"
#include "game/foundation/events/HubEvents.h"
#include "game/hub/BuildingProgress.h"
#include "game/items/api/GlobalStats.h"
#include "game/items/equipment/fitting/UpgradeListItem.h"
#include "game/liveops/config/AnalyticsManager.h"
#include "game/profile/account/Account.h"

namespace Quorvale::Hub {

void UpgradeShopPage::Init() {
    if (Database* db = Database::UnSafeInstance()) _globalStats = db->GlobalStats.get();
    Load();
}

// Resolves a row index against a newly built list, so indexes stay valid only while the catalogue
// keeps its order. Null means out of range or an empty slot.
std::shared_ptr<StatsModifiere> UpgradeShopPage::Entry(int index) {
    const auto list = ShopList();
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<std::size_t>(index)];
}

int UpgradeShopPage::BuildingLevel() const {
    return _menuData ? BuildingProgress::Of(_menuData).GetLevel() : 0;
}

std::string UpgradeShopPage::Selection() {
    Account* account = Account::UnSafeInstance();
    auto* selection = account ? SelectionOf(*account) : nullptr;
    // Despite its name, HardSetProperty is used here to read the value. An empty string stands for
    // no account or no property.
    return selection ? selection->HardSetProperty() : std::string();
}

void UpgradeShopPage::SetSelection(const std::string& id) {
    Account* account = Account::UnSafeInstance();
    if (auto* selection = account ? SelectionOf(*account) : nullptr) selection->SetProperty(id);
}

// Looks at the stored ids alone; "Default" gets no exception here, so SetListdata makes that
// exception itself.
bool UpgradeShopPage::IsBought(const std::string& id) const {
    return std::find(unlockedIDs.begin(), unlockedIDs.end(), id) != unlockedIDs.end();
}

void UpgradeShopPage::SetListdata(BuySelectListItem& row,
                                  const std::shared_ptr<StatsModifiere>& item, int) {
    if (!item) return;
    row.gameObject()->SetName(RowPrefix() + item->ID);
    if (item->TreasureRequirement) {
        Account* account = Account::UnSafeInstance();
        // Without an account the list is empty, so an upgrade that requires a treasure stays
        // hidden. The const reference keeps a temporary list alive until the end of this block.
        const auto& found =
            account ? account->CollectedTreasures.HardSetProperty() : Account::TreasureList();
        if (std::find(found.begin(), found.end(), item->TreasureID) == found.end()) {
            row.gameObject()->SetActive(false);
            return;
        }
    }
    // A row hidden by an earlier fill must be switched on again once its treasure has been found.
    row.gameObject()->SetActive(true);
    if (auto* upgradeRow = dynamic_cast<Quorvale::Hub::UpgradeListItem*>(&row)) {
        upgradeRow->SetName(item->Name);
        upgradeRow->SetDescription(item->Description);
        upgradeRow->SetItemDescription(item->Boost);
        if (item->Icon) upgradeRow->SetIcon(item->Icon->Sprite());
    }
    row.SetSelect(false);
    // The selected test comes first, so the current choice is shown as selected without consulting
    // ownership or level.
    if (item->ID == Selection()) {
        row.SetSelect(true);
        row.SetButtonState(ActiveType::Select);
    } else if (!IsBought(item->ID) && item->ID != "Default") {
        // The required level is compared as stored but shown one higher: with ShopLvlRequired 3,
        // level 2 shows 4 as required, and level 3 offers the upgrade for sale.
        if (BuildingLevel() < item->ShopLvlRequired) {
            row.SetLevel(item->ShopLvlRequired + 1);
            row.SetButtonState(ActiveType::LevelRequired);
        } else {
            // Price is scaled by the page's maximum, so 0.5 with a maximum of 300 costs 150. The
            // rounded figure is kept in the row and is what OnClickBuy charges.
            row.SetPrice(engine::Mathf::RoundToInt(item->Price * MaxPrice()));
            row.SetButtonState(ActiveType::Buy);
        }
    } else {
        row.SetButtonState(ActiveType::Select);
    }
}

void UpgradeShopPage::OnClickSelect(int index, BuySelectListItem&) {
    const auto item = Entry(index);
    if (!item) return;
    SetSelection(item->ID);
    UpdateList();
    // Called after the choice is stored and the list updated, so an override can rely on the new
    // selection.
    Selected();
}

void UpgradeShopPage::OnClickBuy(int index, BuySelectListItem& row) {
    const auto item = Entry(index);
    Account* account = Account::UnSafeInstance();
    if (!item || !account) return;
    const engine::Vector3 at =
        row.BuyButton ? row.BuyButton->transform()->position() : engine::Vector3();
    // A failed payment returns before ownership changes, so neither the id list nor the Bought
    // hook is touched.
    if (!account->HardCurrencyProperty.PurchaseItem(row.price, at, PurchaseName(*item), false))
        return;
    row.SetButtonState(ActiveType::Select);
    if (!IsBought(item->ID)) unlockedIDs.push_back(item->ID);
    // The id is already in unlockedIDs at this point, so the override's Save includes the new
    // upgrade.
    Bought(*item);
}

void UpgradeShopPage::OnLevelRequired(int, BuySelectListItem&) {
    HubEvents::OpenUpgradePage();
}

// ---- guns ----

std::vector<std::shared_ptr<StatsModifiere>> GunUpgradePage::ShopList() {
    // Built anew from the catalogue in its own order, which lets Entry find the record a row was
    // filled from.
    std::vector<std::shared_ptr<StatsModifiere>> list;
    if (Database* db = Database::UnSafeInstance())
        for (const auto& item : db->GunsUpgrades) list.push_back(item);
    return list;
}

Quorvale::Tools::ObservableProperty<std::string>* GunUpgradePage::SelectionOf(Account& profile) {
    // Points into the account itself, so the result must not be kept beyond the account's
    // lifetime.
    return &profile.CurrentGunUpgradeId;
}

float GunUpgradePage::MaxPrice() const {
    return _globalStats ? _globalStats->GunsMaxUpgradePrice : 0.0f;
}

// Buying ammunition does not select it; the player's current choice stays until a row is selected.
void GunUpgradePage::Bought(const StatsModifiere& item) {
    Save();
    UpdateList();
    Quorvale::Analytics::AnalyticsManager::CreateEvent("Bought_Ammo", item.Name);
}

// ---- sails ----

std::vector<std::shared_ptr<StatsModifiere>> SailsUpgradesPage::ShopList() {
    std::vector<std::shared_ptr<StatsModifiere>> list;
    if (Database* db = Database::UnSafeInstance())
        for (const auto& item : db->SailsUpgrades) list.push_back(item);
    return list;
}

Quorvale::Tools::ObservableProperty<std::string>* SailsUpgradesPage::SelectionOf(Account& profile) {
    return &profile.CurrentSailUpgradeId;
}

float SailsUpgradesPage::MaxPrice() const {
    return _globalStats ? _globalStats->SailsUpgradeMaxPrice : 0.0f;
}

void SailsUpgradesPage::Bought(const StatsModifiere& item) {
    // Unlike guns, bought sails are chosen at once. This goes before UpdateList so the refilled
    // rows mark them as selected. The Selected hook is not called on this path.
    SetSelection(item.ID);
    UpdateList();
    Save();
    Quorvale::Analytics::AnalyticsManager::CreateEvent("Bought_Sails", item.name());
}

void SailsUpgradesPage::Selected() {
    HubEvents::SailsSelected();
}

}  // namespace Quorvale::Hub

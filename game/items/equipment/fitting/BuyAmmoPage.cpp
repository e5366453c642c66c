/*
 * Lists the purchasable projectile kinds and handles the purchase of one shot. SetListdata works
 * out a row's price and leaves it on the row, and OnClickBuy charges that price, adds the shot and
 * fills the row again. Row indexes are positions in ShopList, which is rebuilt on each call, so
 * its order must stay the same between filling a row and a click on it.
 */
#include "game/items/equipment/fitting/BuyAmmoPage.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/RecordFields.h"
#include "engine/core/StaticState.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/content/Database.h"
#include "game/hub/BuildingProgress.h"
#include "game/hub/api/AmmoTab.h"
#include "game/items/api/GlobalStats.h"
#include "game/liveops/config/AnalyticsManager.h"
#include "game/profile/account/Account.h"
#include "game/ships/api/ProjectileData.h"

namespace Quorvale::Hub {

decltype(BuyAmmoPage::OnBuyAmmo) BuyAmmoPage::OnBuyAmmo;
// The event is static and shared by all pages, so its listeners are cleared with the static state
// rather than with a page.
SALTREIGN_RESET_STATIC_IN(Events, BuyAmmoPage::OnBuyAmmo, BuyAmmoPage::OnBuyAmmo.Clear());

// With factor 1, maximum 100, price 0.5 and level 3 the level factor is 0.7 and the result 35.
int BuyAmmoPage::AmmoPrice(float factor, float maxPrice, float price, int buildingLevel) {
    const float levelFactor = std::max(0.0f, 1.0f - 0.1f * static_cast<float>(buildingLevel));
    return engine::Mathf::RoundToInt(factor * maxPrice * price * levelFactor);
}

void BuyAmmoPage::Awake() {
    // Fetched before the base Awake so that anything run there can already use it. While it is
    // null, rows are priced at 0.
    if (Database* db = Database::Instance()) balance_ = db->GlobalStats.get();
    PageBase::Awake();
}

int BuyAmmoPage::BuildingLevel() {
    return _menuData ? BuildingProgress::Of(_menuData).GetLevel() : 0;
}

// Null entries are dropped, but kinds with unlimited ammunition stay in and still take up an
// index; IgnoreCondition is what rules them out.
std::vector<const ProjectileData*> BuyAmmoPage::ShopList() {
    std::vector<const ProjectileData*> list;
    if (Database* db = Database::Instance())
        for (const auto& projectile : db->Projectiles)
            if (projectile) list.push_back(projectile.get());
    return list;
}

// Without menu data or an AmmoTab the list is not updated at all, since levels and price factors
// come from them.
void BuyAmmoPage::MenuUpdate() {
    if (!_menuData || !BuildingProgress::Of(_menuData).GetMenuTab<AmmoTab>()) {
        engine::Log::Error("AmmoTab is NULL");
        return;
    }
    BuySelectListPage::MenuUpdate();
}

bool BuyAmmoPage::IgnoreCondition(const ProjectileData* const& item, int) {
    return !item || item->IsUnlimitedAmmo;
}

void BuyAmmoPage::SetListdata(BuySelectListItem& row, const ProjectileData* const& item, int) {
    if (!item) return;
    auto* upgradeRow = dynamic_cast<UpgradeListItem*>(&row);
    // A row of another type gets no texts or icon, but its price and button state are still set
    // below.
    if (upgradeRow) {
        if (upgradeRow->Icon && item->AmmoIcon)
            upgradeRow->Icon->SetSprite(item->AmmoIcon->Sprite());
        if (upgradeRow->NameText)
            upgradeRow->NameText->SetText(
                engine::LocalizationManager::GetTranslation("Hub/" + item->Name));
        if (upgradeRow->DescriptionText) upgradeRow->DescriptionText->SetText(item->Description);
        if (upgradeRow->ColumnTitle)
            upgradeRow->ColumnTitle->SetText(
                engine::LocalizationManager::GetTranslation("Hub/OWNED"));
    }
    row.SetSelect(false);
    Account* account = Account::UnSafeInstance();
    const int owned = account ? account->OnRequestAmmoAmount(item->Type) : 0;
    if (upgradeRow && upgradeRow->ItemText) {
        // A count below 1 is written in red.
        upgradeRow->ItemText->SetText(owned < 1 ? "<size=30><color=red>" + std::to_string(owned) +
                                                      "</color></size>"
                                                : "<size=30>" + std::to_string(owned) + "</size>");
    }
    const int level = BuildingLevel();
    // A building at level 2 cannot sell a kind that requires 3: the row shows the required level
    // and returns before a price is set.
    if (level < item->ShopLvlRequired) {
        row.SetLevel(item->ShopLvlRequired);
        row.SetButtonState(ActiveType::LevelRequired);
        return;
    }
    const auto tab = BuildingProgress::Of(_menuData).GetMenuTab<AmmoTab>();
    // Without a tab the factor is 1, which leaves the price unscaled.
    const float factor = tab ? tab->GetFlagUnlockInfo(item->Type).Price : 1.0f;
    row.SetPrice(AmmoPrice(factor, balance_ ? balance_->AmmoMaxPrice : 0.0f, item->Price, level));
    row.SetButtonState(ActiveType::Buy);
}

void BuyAmmoPage::OnClickBuy(int index, BuySelectListItem& row) {
    const std::vector<const ProjectileData*> list = ShopList();
    if (index < 0 || index >= static_cast<int>(list.size()) || !list[index]) return;
    const ProjectileData* projectile = list[static_cast<std::size_t>(index)];
    Account* account = Account::UnSafeInstance();
    if (!account) return;
    const engine::Vector3 origin =
        row.BuyButton ? row.BuyButton->transform()->position() : engine::Vector3();
    const std::string name(engine::EnumName(projectile->Type).value_or(""));
    // Charges the price held by the row, not a newly computed one. If the payment is refused, no
    // shot is added and neither the event nor the analytics record is sent.
    if (!account->HardCurrencyProperty.PurchaseItem(row.price, origin, name, false)) return;
    account->AddAddAmmo(projectile->Type, 1);
    // Comes after the shot is added, so the row is refilled from the new stock before listeners
    // hear of the purchase.
    SetListdata(row, projectile, index);
    OnBuyAmmo.Invoke(projectile->Type);
    Analytics::AnalyticsManager::CreateEvent("Bought_Ammo", name);
}

}  // namespace Quorvale::Hub

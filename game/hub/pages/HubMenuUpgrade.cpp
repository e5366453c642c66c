/*
 * Shows what a building's next upgrade costs, takes the payment, starts the upgrade and offers
 * ways to skip the building time. SetMenuDataPage is the centre: it binds the page to a building,
 * fills one row per required good or treasure and chooses between the upgrade button and the skip
 * buttons. Changes in the profile, the inventories, the building or the language redraw the page.
 * A click checks the holdings afresh before OnItemDelivered takes the goods, and tapping a goods
 * row can move stock from the hold to the warehouse. UpgradeInfo adds a tier line to the same
 * page.
 */
#include "game/hub/pages/HubMenuUpgrade.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/CloneMap.h"
#include "engine/core/Object.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/core/RewardManager.h"
#include "game/foundation/events/EventManager.h"
#include "game/foundation/events/HubEvents.h"
#include "game/hub/BuildingProgress.h"
#include "game/hub/menus/HubTexts.h"
#include "game/hub/pages/TransferGoodsUI.h"
#include "game/items/harbourtown/HubResourceItem.h"
#include "game/liveops/ads/VideoAdHandler.h"
#include "game/liveops/config/AnalyticsManager.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/profile/account/Account.h"

namespace Quorvale::Hub {

using Quorvale::UI::ButtonStateGroup;

namespace {

// Warehouse and hold count together, so 7 in one and 5 in the other satisfy a requirement of 12.
int Held(Account& account, ItemType type) {
    return account.GetItemCount(InventoryType::HubInventory, type) +
           account.GetItemCount(InventoryType::ShipInventory, type);
}

bool Collected(Account& account, TreasureID treasure) {
    const auto& found = account.CollectedTreasures.HardSetProperty();
    return std::find(found.begin(), found.end(), treasure) != found.end();
}

// Whether goods of `type` can be unloaded from the hold at `building`: a harbour building,
// beside the warehouse, with some of them in the hold.
bool CanUnload(const MenuBaseData& building, Account& account, ItemType type) {
    return building.BuildingType == ::BuildingType::Hub &&
           account.GetItemCount(InventoryType::ShipInventory, type) > 0;
}

// Amounts are stored as fractions and rounded to the nearest whole, 2.6 to 3. The check, the rows
// and the payment all go through here, so the number shown is the number charged.
int Required(const InventoryItem& item) {
    return static_cast<int>(std::lround(item.Amount));
}

}  // namespace

// Builds a fresh list on each call from the building's level, its earned experience and the
// upgrade's items. Without a building or a next upgrade the list is empty.
std::vector<InventoryItem> HubMenuUpgrade::Requirements(
    const std::shared_ptr<MenuBaseData>& building) {
    if (!building) return {};
    BuildingProgress& progress = BuildingProgress::Of(building);
    auto upgrade = progress.GetCurrentShopUpgrade();
    if (!upgrade) return {};
    return RewardManager::GetStructureRequirement(progress.GetLevel(), building->ExperienceEarned,
                                                  upgrade->UpgradeItems);
}

// Works from the live profile and not from what the page shows, so it can be asked about any
// building. A building at its top level or already upgrading fails before any goods are counted.
bool HubMenuUpgrade::RequirementsMet(const std::shared_ptr<MenuBaseData>& building) {
    Account* account = Account::Instance();
    if (!building || !account) return false;
    BuildingProgress& progress = BuildingProgress::Of(building);
    if (progress.GetLevel() >= building->GetMaxLevel() || progress.UpgradeActive()) return false;
    for (const InventoryItem& item : Requirements(building)) {
        if (Held(*account, item.Type) < Required(item)) return false;
    }
    if (auto upgrade = progress.GetCurrentShopUpgrade()) {
        for (TreasureID treasure : upgrade->TreasureRequirements) {
            if (!Collected(*account, treasure)) return false;
        }
    }
    return true;
}

// Ticks are 100 ns long, ten million to the second. For example 36,610,000,000 ticks are 3,661
// seconds, shown as 01:01:01. Negative times show as zero, part seconds are dropped, and hours run
// on past 99 instead of wrapping.
std::string HubMenuUpgrade::FormatCountdown(std::int64_t ticks) {
    const std::int64_t seconds = std::max<std::int64_t>(ticks, 0) / 10'000'000;
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    return text;
}

void HubMenuUpgrade::Awake() {
    if (auto* upgrade = UpgradeBtn.Get())
        upgrade->OnClick.AddListener(this, &HubMenuUpgrade::OnClickUpgrade);
    if (auto* gems = SkipBuildTimeGemBtn.Get())
        gems->onClick.AddListener(this, &HubMenuUpgrade::SkipWithGems);
    if (auto* video = SkipBuildTimeVideoAdBtn.Get())
        video->onClick.AddListener(this, &HubMenuUpgrade::SkipWithVideo);
    if (auto* back = BackButton.Get())
        back->onClick.AddListener(this, &HubMenuUpgrade::OnClickBackButton);
}

void HubMenuUpgrade::OnEnable() {
    if (auto* popup = TransferGoods.Get()) popup->gameObject()->SetActive(false);
    Refresh();
    if (auto* video = SkipBuildTimeVideoAdBtn.Get()) {
        Account* account = Account::Instance();
        video->SetInteractableValue(account && account->HardCurrency() > 0);
    }
    EventManager::OnLanguageChanged.Add(this, &HubMenuUpgrade::Refresh);
    // The page follows the goods the player holds, so the button never offers a payment that
    // the holdings no longer cover.
    if (Account* account = Account::Instance()) {
        account->OnChanged.Add(this, &HubMenuUpgrade::Refresh);
        account->ShipInventory.OnChanged.Add(this, &HubMenuUpgrade::Refresh);
        account->HubInventory.OnChanged.Add(this, &HubMenuUpgrade::Refresh);
        // Remembers that the three profile subscriptions were made, so OnDisable undoes them only
        // in that case.
        profileBound_ = true;
    }
    HubEvents::OnInventoryUpated.Add(this, &HubMenuUpgrade::Refresh);
}

void HubMenuUpgrade::OnDisable() {
    if (auto* popup = TransferGoods.Get()) popup->gameObject()->SetActive(false);
    Unbind();
    EventManager::OnLanguageChanged.Remove(this, &HubMenuUpgrade::Refresh);
    if (profileBound_) {
        if (Account* account = Account::UnSafeInstance()) {
            account->OnChanged.Remove(this, &HubMenuUpgrade::Refresh);
            account->ShipInventory.OnChanged.Remove(this, &HubMenuUpgrade::Refresh);
            account->HubInventory.OnChanged.Remove(this, &HubMenuUpgrade::Refresh);
        }
        profileBound_ = false;
    }
    HubEvents::OnInventoryUpated.Remove(this, &HubMenuUpgrade::Refresh);
}

// Must run while _menuData still holds the bound building, since its progress is looked up through
// that pointer.
void HubMenuUpgrade::Unbind() {
    if (!boundTo_) return;
    if (_menuData && _menuData.get() == boundTo_)
        BuildingProgress::Of(_menuData).OnUpgrade.Remove(this, &HubMenuUpgrade::Refresh);
    boundTo_ = nullptr;
}

// Returns the row at this position, creating it from the template if the list is too short.
// Entries whose object is gone are erased first, which moves later rows up. The result is null
// when there is no template or the new object has no HubResourceItem, so callers must check it.
HubResourceItem* HubMenuUpgrade::Row(std::size_t index) {
    while (index < _resourceItems.size() && !_resourceItems[index]) {
        _resourceItems.erase(_resourceItems.begin() + static_cast<std::ptrdiff_t>(index));
    }
    if (index < _resourceItems.size()) return _resourceItems[index].Get();
    if (!ResourceItemTemplate) return nullptr;
    engine::GameObject* go =
        engine::Object::Instantiate(ResourceItemTemplate, ResourceHolder.Get());
    go->SetName(ResourceItemTemplate.name() + std::to_string(index));
    auto* row = go->GetComponent<HubResourceItem>();
    if (!row) return nullptr;
    _resourceItems.emplace_back(row);
    return row;
}

void HubMenuUpgrade::SetMenuDataPage(const std::shared_ptr<MenuBaseData>& menuData) {
    // The same building again keeps its subscription, so repeated redraws don't add a second
    // listener. On an inactive page boundTo_ stays null, and a later call on the active page binds
    // then.
    if (menuData.get() != boundTo_ || !menuData) {
        Unbind();
        if (menuData && isActiveAndEnabled()) {
            BuildingProgress::Of(menuData).OnUpgrade.Add(this, &HubMenuUpgrade::Refresh);
            boundTo_ = menuData.get();
        }
    }
    _menuData = menuData;
    if (!_menuData) return;
    Account* account = Account::Instance();
    BuildingProgress& progress = BuildingProgress::Of(_menuData);
    // Kept as a field because OnItemDelivered and OnClickGoodsItem look up requirements in it
    // between redraws.
    _structureRequirementItems = Requirements(_menuData);
    const int level = progress.GetLevel();
    // At the top level there is nothing to buy, so the rows and skip buttons are hidden and the
    // method ends here.
    if (level >= _menuData->GetMaxLevel()) {
        if (DescriptionText)
            DescriptionText->SetText(HubTexts::Localised("General/" + _menuData->Name()) + " " +
                                     HubTexts::Localised("Upgrade Menu/Fully upgraded"));
        if (ResourceHolder) ResourceHolder->gameObject()->SetActive(false);
        if (auto* button = UpgradeBtn.Get())
            button->SetButtonState(ButtonStateGroup::State::DisableAll);
        if (auto* skip = SkipBuildButtonsGroup.Get()) skip->SetActive(false);
        return;
    }
    // Undoes the hiding above, in case the page showed a fully upgraded building before.
    if (ResourceHolder) ResourceHolder->gameObject()->SetActive(true);
    auto upgrade = progress.GetCurrentShopUpgrade();
    if (DescriptionText && upgrade) {
        // An override is printed as it stands, while the ordinary description is a key to be
        // localised.
        DescriptionText->SetText(upgrade->DescriptionOverride.empty()
                                     ? HubTexts::Localised(upgrade->UpgradeDescription)
                                     : upgrade->DescriptionOverride);
    }
    // Starts true and is cleared by any good or treasure that falls short; it decides the button's
    // state at the end.
    allItemsUnlocked = true;
    const bool upgrading = progress.UpgradeActive();
    std::size_t used = 0;
    for (const InventoryItem& item : _structureRequirementItems) {
        HubResourceItem* row = Row(used++);
        if (!row) continue;
        row->gameObject()->SetActive(true);
        // Rows are reused between redraws and buildings, so listeners from the previous use have
        // to go or a tap would run those too.
        if (row->Button) row->Button->onClick.RemoveAllListeners();
        const int required = Required(item);
        // Without an account the holdings count as zero, so a positive requirement shows as unmet.
        const int held = account ? Held(*account, item.Type) : 0;
        row->SetGoodsIcon(item.Type);
        row->SetActive(held < required);
        // A harbour building's row takes a tap while the hold carries goods of its kind, to
        // unload them into the warehouse.
        if (row->Button && !upgrading && account && CanUnload(*_menuData, *account, item.Type)) {
            // Copied so that the lambda owns its value; item refers into a list that the next
            // redraw replaces.
            const ItemType type = item.Type;
            row->Button->SetInteractableValue(true);
            row->Button->onClick.AddListener(this, [this, type] { OnClickGoodsItem(type); });
        }
        row->SetAmount(held, required);
        if (upgrading) row->SetUpdating(required);
        if (held < required) allItemsUnlocked = false;
    }
    if (upgrade) {
        // Treasures continue the row numbering after the goods: with three goods, the first
        // treasure takes row 3.
        for (TreasureID treasure : upgrade->TreasureRequirements) {
            HubResourceItem* row = Row(used++);
            if (!row) continue;
            row->gameObject()->SetActive(true);
            if (row->Button) {
                row->Button->onClick.RemoveAllListeners();
                row->Button->onClick.AddListener(
                    this, [this, treasure] { OnClickTreasureItem(treasure); });
            }
            const bool collected = account && Collected(*account, treasure);
            row->SetGoodsIcon(treasure, collected);
            row->SetActive(!collected);
            // A treasure is either found or not, so its row reads 1 of 1 or 0 of 1.
            row->SetAmount(collected ? 1 : 0, 1);
            if (upgrading) row->SetUpdating(1);
            if (!collected) allItemsUnlocked = false;
        }
    }
    // Rows left over from a longer list are hidden and kept for reuse: after five rows, a building
    // that needs three hides the last two.
    for (std::size_t i = used; i < _resourceItems.size(); ++i) {
        if (auto* row = _resourceItems[i].Get()) row->gameObject()->SetActive(false);
    }
    // Rebuilt after the last row has been shown or hidden, so the layout takes the final set into
    // account.
    if (auto* holder = ResourceHolder.Get()) {
        if (auto* rect = holder->gameObject()->GetComponent<engine::RectTransform>())
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    }
    auto* button = UpgradeBtn.Get();
    auto* skip = SkipBuildButtonsGroup.Get();
    if (button && skip) {
        // The upgrade button and the skip group trade places, so a second upgrade can't be started
        // from here while one is running.
        if (upgrading) {
            button->gameObject()->SetActive(false);
            skip->SetActive(true);
        } else {
            button->gameObject()->SetActive(true);
            skip->SetActive(false);
            button->SetButtonState(allItemsUnlocked ? ButtonStateGroup::State::Active
                                                    : ButtonStateGroup::State::InActive);
        }
    }
}

// Redraws the countdown each frame while an upgrade runs. It also hides the skip group as soon as
// the upgrade is no longer active, without waiting for a redraw.
void HubMenuUpgrade::Update() {
    engine::GameObject* skip = SkipBuildButtonsGroup.Get();
    if (_menuData && TimerText && BuildingProgress::Of(_menuData).UpgradeActive()) {
        if (skip) skip->SetActive(true);
        TimerText->SetText(FormatCountdown(BuildingProgress::Of(_menuData).GetCurrentBuildTime()));
    } else if (skip) {
        skip->SetActive(false);
    }
}

void HubMenuUpgrade::OnClickUpgrade() {
    if (!_menuData) return;
    // The holdings may have changed since the page was drawn: pay nothing unless every
    // requirement is still met now.
    if (!RequirementsMet(_menuData)) {
        Refresh();
        return;
    }
    // Requirements returns its own list, so this loop isn't disturbed when
    // _structureRequirementItems is replaced by a redraw during the payment.
    for (const InventoryItem& item : Requirements(_menuData))
        OnItemDelivered(&item, Required(item));
    BuildingProgress& progress = BuildingProgress::Of(_menuData);
    // Comes after the payment because the requirements depend on the level: asked for afterwards,
    // they could be those of another upgrade.
    progress.UpgradeShop();
    Refresh();
    Quorvale::Analytics::AnalyticsManager::CreateEvent(
        "Upgrade", _menuData->Name() + "to level: " + std::to_string(progress.GetLevel()));
}

// Takes amount of one good from the two inventories, draining the preferred one first. It doesn't
// check that together they hold enough; OnClickUpgrade has made sure of that with RequirementsMet.
void HubMenuUpgrade::OnItemDelivered(const InventoryItem* item, int amount) {
    Account* account = Account::Instance();
    if (!_menuData || !item || !account) return;
    // Goods that the building on show doesn't ask for are ignored, so nothing is taken for them.
    const bool asked = std::any_of(
        _structureRequirementItems.begin(), _structureRequirementItems.end(),
        [item](const InventoryItem& requirement) { return requirement.Type == item->Type; });
    if (!asked) return;
    // Both counts are read before anything is removed, and the split below rests on them.
    hubAmount = account->GetItemCount(InventoryType::HubInventory, item->Type);
    shipAmount = account->GetItemCount(InventoryType::ShipInventory, item->Type);
    // A settlement is paid from the ship's hold first, other buildings from the warehouse first.
    const bool settlement = _menuData->BuildingType == ::BuildingType::Settlement;
    const InventoryType first =
        settlement ? InventoryType::ShipInventory : InventoryType::HubInventory;
    const InventoryType second =
        settlement ? InventoryType::HubInventory : InventoryType::ShipInventory;
    // For 10 wanted at a harbour building with 7 in the warehouse and 5 in the hold, 7 come from
    // the warehouse and the remaining 3 from the hold.
    const int fromFirst = std::min(amount, settlement ? shipAmount : hubAmount);
    if (fromFirst > 0) account->RemoveInventoryItem(first, InventoryItem(item->Type, fromFirst));
    if (amount - fromFirst > 0)
        account->RemoveInventoryItem(second, InventoryItem(item->Type, amount - fromFirst));
    Refresh();
    account->Save();
}

void HubMenuUpgrade::SkipWithGems() {
    Account* account = Account::Instance();
    if (!account || !_menuData) return;
    engine::Vector3 at{};
    if (auto* gems = SkipBuildTimeGemBtn.Get()) at = gems->transform()->position();
    // The step is skipped only if the purchase goes through; the position handed over is the gem
    // button's, or the origin without one.
    if (account->IapCurrencyProperty.PurchaseItem(SkipGemPrice, at, "", false)) SkipStep();
}

void HubMenuUpgrade::SkipWithVideo() {
    if (!_menuData) return;
    // The reward callback may run after the page is gone, so it holds a Ref and checks both the
    // page and its building again.
    const engine::Ref<HubMenuUpgrade> self(this);
    Quorvale::Ads::VideoAdHandler::ShowRewardVideo(
        [self] {
            HubMenuUpgrade* page = self.Get();
            if (!page || !page->_menuData) return;
            // Done before the event is built, so the level reported is the one read after the
            // skip.
            page->SkipStep();
            Quorvale::Analytics::AnalyticsManager::CreateEvent(
                "VideoRewards",
                "Watched ad to skip timer: " + page->_menuData->Name() + " level " +
                    std::to_string(BuildingProgress::Of(page->_menuData).GetLevel()));
        },
        this);
}

// Shared end of both ways to skip: the gem purchase and the rewarded video.
void HubMenuUpgrade::SkipStep() {
    if (!_menuData) return;
    BuildingProgress::Of(_menuData).CheckUpgrade(true);
    Refresh();
}

void HubMenuUpgrade::OnClickTreasureItem(TreasureID treasure) {
    if (auto* popup = TransferGoods.Get()) popup->TreasurePopup(treasure);
}

// Checks CanUnload again, because the hold may have changed since the row was given its listener.
// Then it gathers the stock figures for the popup and leaves the actual move to
// DeliverToWarehouse.
void HubMenuUpgrade::OnClickGoodsItem(ItemType type) {
    Account* account = Account::Instance();
    TransferGoodsUI* popup = TransferGoods.Get();
    if (!account || !popup || !_menuData || !CanUnload(*_menuData, *account, type)) return;
    TransferGoodsUI::Goods goods;
    goods.Type = type;
    goods.Warehouse = account->GetItemCount(InventoryType::HubInventory, type);
    goods.Hold = account->GetItemCount(InventoryType::ShipInventory, type);
    // The free room comes back through the last argument, here asked for the whole stock in the
    // hold.
    account->InventoryHasSpace(InventoryType::HubInventory, type, goods.Hold, goods.Room);
    for (const InventoryItem& item : _structureRequirementItems)
        if (item.Type == type) goods.Required = Required(item);
    const engine::Ref<HubMenuUpgrade> self(this);
    // The popup hands back the amount chosen, which may come much later, hence the Ref and not
    // this.
    popup->TransferPopup(goods, [self, type](int amount) {
        if (HubMenuUpgrade* page = self.Get()) page->DeliverToWarehouse(type, amount);
    });
}

// Trusts neither the amount nor the figures the popup was opened with: room and hold are read
// again at the time of the move.
void HubMenuUpgrade::DeliverToWarehouse(ItemType type, int amount) {
    Account* account = Account::Instance();
    if (!account || amount <= 0) return;
    int room = 0;
    account->InventoryHasSpace(InventoryType::HubInventory, type, amount, room);
    // The smallest of the three limits wins: 20 asked for, room for 12 and 15 in the hold moves
    // 12.
    const int moved =
        std::min({amount, room, account->GetItemCount(InventoryType::ShipInventory, type)});
    if (moved <= 0) return;
    // The same count leaves the hold and enters the warehouse, so the total that Held sees is
    // unchanged by the move.
    account->RemoveInventoryItem(InventoryType::ShipInventory, InventoryItem(type, moved));
    account->AddInventoryItem(InventoryType::HubInventory, InventoryItem(type, moved));
    Refresh();
    // Saved after both halves of the move, so this save doesn't record goods that have left the
    // hold but not yet arrived.
    account->Save();
}

void HubMenuUpgrade::OnClickBackButton() {
    if (auto* menus = Quorvale::UI::MenuManager::Instance()) menus->CloseMenu("UpgradeMenu");
}

// Points the references at the clone's own widgets, so it doesn't draw on those of the page it was
// copied from. A new widget reference in this class needs a line here too.
void HubMenuUpgrade::RemapReferences(const engine::CloneMap& map) {
    DescriptionText = map.Remap(DescriptionText);
    TimerText = map.Remap(TimerText);
    ResourceHolder = map.Remap(ResourceHolder);
    TransferGoods = map.Remap(TransferGoods);
    SkipBuildButtonsGroup = map.Remap(SkipBuildButtonsGroup);
    UpgradeBtn = map.Remap(UpgradeBtn);
    SkipBuildTimeGemBtn = map.Remap(SkipBuildTimeGemBtn);
    SkipBuildTimeVideoAdBtn = map.Remap(SkipBuildTimeVideoAdBtn);
    BackButton = map.Remap(BackButton);
    // Rows already created are remapped as well, so that the clone fills its own rows.
    for (auto& row : _resourceItems) row = map.Remap(row);
}

// ---- UpgradeInfo ----

void UpgradeInfo::Awake() {
    WriteTier();
}

// Levels count from zero and tiers from one, so level 0 reads as tier 1. With no building the line
// is emptied.
void UpgradeInfo::WriteTier() {
    if (!_tierText) return;
    _tierText->SetText(_menuData
                           ? HubTexts::Localised("General/Tier") + " " +
                                 std::to_string(BuildingProgress::Of(_menuData).GetLevel() + 1)
                           : std::string());
}

// The base call comes first because it stores the new _menuData, which WriteTier then reads.
void UpgradeInfo::SetMenuDataPage(const std::shared_ptr<MenuBaseData>& menuData) {
    HubMenuUpgrade::SetMenuDataPage(menuData);
    WriteTier();
}

// Replaces the base handler because this page is opened under a menu id of its own.
void UpgradeInfo::OnClickBackButton() {
    if (auto* menus = Quorvale::UI::MenuManager::Instance()) menus->CloseMenu(UPGRADE_INFO_MENU_ID);
}

void UpgradeInfo::RemapReferences(const engine::CloneMap& map) {
    // The base class remaps the shared widgets; just the tier text is added here.
    HubMenuUpgrade::RemapReferences(map);
    _tierText = map.Remap(_tierText);
}

}  // namespace Quorvale::Hub

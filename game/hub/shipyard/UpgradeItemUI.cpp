/*
 * Runs one row of the upgrade menu: it shows the slot's level and price for the ship on display,
 * previews the next level while the row is selected, and buys it on a click. Nearly all changes,
 * from the shipyard, the ship's model, the toggle group or a purchase, lead to the same refresh,
 * which reads the ship's data again and then redraws. A preview changes both the stat bar and the
 * ship's model, so the row remembers having made one and takes it back when it is deselected or
 * disabled.
 */
#include "game/hub/shipyard/UpgradeItemUI.h"

#include <cmath>
#include <string>

#include "engine/core/CloneMap.h"
#include "engine/core/Log.h"
#include "game/foundation/content/Database.h"
#include "game/foundation/events/EventManager.h"
#include "game/hub/api/ShipStats.h"
#include "game/hub/menus/HubTexts.h"
#include "game/hub/shipyard/GarageMenu.h"
#include "game/hub/shipyard/GaragePlayer.h"
#include "game/hub/shipyard/ShipStatsUI.h"
#include "game/items/api/GlobalStats.h"
#include "game/liveops/config/AnalyticsManager.h"
#include "game/profile/account/Account.h"
#include "game/ships/api/PlayerShipData.h"

namespace Quorvale::Garage {

namespace {

// A slot value without a name gives an empty string.
std::string SlotName(UpgradeSlotType slot) {
    const auto name = engine::EnumName(slot);
    return name ? std::string(*name) : std::string();
}

}  // namespace

void UpgradeItemUI::BindGroup(Quorvale::UI::UIToggleGroup& group,
                              std::vector<engine::Ref<UpgradeItemUI>> rows) {
    // The selected index is ignored because each row compares the group's selection with its own
    // index. All enabled rows must refresh, not just the chosen one, so that the row selected
    // before can take its preview back.
    group.OnSelected = [rows = std::move(rows)](int) {
        for (const auto& row : rows) {
            // A disabled row is skipped: its refresh would subscribe to the model again after
            // OnDisable had let go of it.
            if (UpgradeItemUI* r = row.Get(); r && r->isActiveAndEnabled()) r->OnItemChanged();
        }
    };
}

void UpgradeItemUI::Awake() {
    if (auto* button = UpradeButton.Get())
        button->onClick.AddListener(this, &UpgradeItemUI::OnClick);
}

void UpgradeItemUI::Start() {
    if (GarageMenu) OnItemChanged();
}

void UpgradeItemUI::OnEnable() {
    if (auto* garage = GarageMenu.Get()) {
        garage->OnItemChanged.Add(this, &UpgradeItemUI::OnItemChanged);
        // Fetched before OnItemChanged below, because that call sets the button text and
        // GetUpgradePrice gives 0 without this entry.
        if (garage->ShipyardData) _shipyardStats = garage->ShipyardData->GetUpgrade(SlotType);
    }
    OnItemChanged();
    EventManager::OnLanguageChanged.Add(this, &UpgradeItemUI::SetButtonInfomation);
}

void UpgradeItemUI::OnDisable() {
    if (auto* model = _model.Get())
        model->OnShipStatsChanged.Remove(this, &UpgradeItemUI::OnItemChanged);
    // Forgotten together with the subscription, so the refresh on the next enabling sees a new
    // model and subscribes again.
    _model = nullptr;
    if (auto* garage = GarageMenu.Get())
        garage->OnItemChanged.Remove(this, &UpgradeItemUI::OnItemChanged);
    // A menu closed with this row selected must not leave the previewed level on the ship, so the
    // model goes back to the saved level and the preview bar to level 0.
    if (_wasSelected && _shipStats) {
        if (GaragePlayer* shown = Shown()) shown->CreateNewSet(SlotType, _shipStats->Level, false);
        if (auto* bar = ShipStatsUI.Get()) bar->SetUpgradeLevel(0);
        _wasSelected = false;
    }
    EventManager::OnLanguageChanged.Remove(this, &UpgradeItemUI::SetButtonInfomation);
}

void UpgradeItemUI::OnDestroy() {
    if (auto* garage = GarageMenu.Get()) garage->OnItemChanged.RemoveAll(this);
}

GaragePlayer* UpgradeItemUI::Shown() const {
    auto* garage = GarageMenu.Get();
    return garage ? garage->CurrentItem() : nullptr;
}

int UpgradeItemUI::CurrentLevel() const {
    return _shipStats ? _shipStats->Level : 0;
}

void UpgradeItemUI::OnItemChanged() {
    GaragePlayer* shown = Shown();
    if (!GarageMenu || !shown || !shown->ShipSaveStats) return;
    // The subscription follows the ship on show, and a refresh for the same ship does not add it a
    // second time.
    if (shown != _model.Get()) {
        if (auto* old = _model.Get())
            old->OnShipStatsChanged.Remove(this, &UpgradeItemUI::OnItemChanged);
        _model = shown;
        shown->OnShipStatsChanged.Add(this, &UpgradeItemUI::OnItemChanged);
    }
    // Read again on each refresh, since the shown ship and with it the record may have changed.
    // SetUILevel, the price and OnClick all work from this entry.
    _shipStats = shown->ShipSaveStats->GetUpgrade(SlotType);
    _playerShipData = shown->PlayerShipData;
    if (_playerShipData) {
        const auto range = _playerShipData->GetShipStats(SlotType);
        // A slot whose range has no width gains nothing from a level, so it is presented as full
        // and cannot be bought.
        canUpgrade = range.Min != range.Max;
    }
    const int level = CurrentLevel();
    auto* group = UIToggleGroup.Get();
    const bool selected = group && group->SelectedIndex() == ToggleGroupIndex;
    SetUILevel(level, selected);
    SetButtonInfomation();
    if (selected) {
        engine::Log::Info("Set upgrade level for " + SlotName(SlotType) +
                          " to level: " + std::to_string(level));
        // With saved level 2 the row previews level 3: the bar fills to the value at 0.75 of the
        // upgrade range and the model is given the set for level 3.
        if (auto* bar = ShipStatsUI.Get()) bar->SetUpgradeLevel(level + 1);
        shown->CreateNewSet(SlotType, level + 1, true);
        _wasSelected = true;
    } else if (_wasSelected) {
        engine::Log::Info("Was selected is true and setting empty data for " + SlotName(SlotType));
        shown->CreateNewSet(SlotType, level, false);
        if (auto* bar = ShipStatsUI.Get()) bar->SetUpgradeLevel(0);
        _wasSelected = false;
    }
}

void UpgradeItemUI::SetUILevel(int level, bool active) {
    for (std::size_t i = 0; i < UpgradeBarImages.size(); ++i) {
        engine::Image* bar = UpgradeBarImages[i].Get();
        if (!bar) continue;
        const int step = static_cast<int>(i);
        if (active) {
            // A selected row also shows the step on offer: at level 2 images 0, 1 and 2 are
            // visible, with image 2 in LockedColor. Unselected, it shows just the bought steps 0
            // and 1.
            bar->gameObject()->SetActive(step <= level);
            bar->SetColor(step == level ? LockedColor : UnlockedColor);
        } else {
            bar->gameObject()->SetActive(step < level);
            bar->SetColor(UnlockedColor);
        }
    }
    for (std::size_t i = 0; i < UpgradeText.size(); ++i) {
        // At most one text is visible, the one for the step on offer, and none while the row is
        // not selected.
        if (engine::Text* text = UpgradeText[i].Get())
            text->gameObject()->SetActive(active && static_cast<int>(i) == level);
    }
    if (auto* button = UpradeButton.Get())
        button->SetInteractableValue(level != static_cast<int>(UpgradeBarImages.size()) &&
                                     level < GlobalStats::MaxUpgradeLevel);
}

// Also the language handler, as the full label is localised text that has to be fetched again.
// Both currency icons go when there is no price to show.
void UpgradeItemUI::SetButtonInfomation() {
    auto* button = UpradeButton.Get();
    const bool open = canUpgrade && CurrentLevel() < GlobalStats::MaxUpgradeLevel;
    if (button)
        button->SetText(open ? std::to_string(GetUpgradePrice())
                             : Quorvale::Hub::HubTexts::Localised("Upgrade Menu/Full Label"));
    if (auto* icon = MoneyIcon.Get()) icon->SetActive(open);
    if (auto* icon = GoldIcon.Get()) icon->SetActive(open);
}

int UpgradeItemUI::GetUpgradePrice() const {
    Database* db = Database::Instance();
    if (!_shipyardStats || !_playerShipData || !db || !db->GlobalStats) return 0;
    const GlobalStats& balance = *db->GlobalStats;
    // The first factor is widened to double, so the product is worked out in double and rounded
    // once at the end. UpgradeCost 100, CombinedPurchaseCost 1.5, a level factor of 0.5 and Price
    // 2 give 100 * 1.5 * 0.5 * 2 * 3 = 450.
    const double price =
        static_cast<double>(_playerShipData->UpgradeCost) * balance.CombinedPurchaseCost *
        balance.GetGlobalUpgradeValues(CurrentLevel()) * _shipyardStats->Price * 3.0;
    return static_cast<int>(std::lround(price));
}

void UpgradeItemUI::OnClick() {
    GaragePlayer* shown = Shown();
    Account* account = Account::Instance();
    if (!canUpgrade || !shown || !_shipStats || !account) return;
    // The top level is the end of the slot: nothing more to buy.
    if (_shipStats->Level >= GlobalStats::MaxUpgradeLevel) return;
    // Taken before the level goes up, because the price depends on the current level.
    const int price = GetUpgradePrice();
    // A refused purchase ends here, with the level and the saved record untouched.
    if (!account->HardCurrencyProperty.PurchaseItem(price, transform()->position(),
                                                    SlotName(SlotType), false))
        return;
    // The order matters: the level is raised first, so that the save and both redraws below see
    // the new one.
    ++_shipStats->Level;
    shown->Save();
    if (auto* bar = ShipStatsUI.Get()) bar->ShipStatsBaseUI::UpdateSlider(shown);
    // Moves the row on to the next step: after buying level 2 it shows the price of level 3 and,
    // if selected, previews it.
    OnItemChanged();
    Quorvale::Analytics::AnalyticsManager::CreateEvent(
        "Shipyard", "Upgrade " + SlotName(SlotType) + " on " +
                        (_playerShipData ? _playerShipData->UIFriendlyName : std::string()));
}

// The shown ship's model and data are not listed here, since OnItemChanged looks them up itself.
void UpgradeItemUI::RemapReferences(const engine::CloneMap& map) {
    for (auto& bar : UpgradeBarImages) bar = map.Remap(bar);
    for (auto& text : UpgradeText) text = map.Remap(text);
    UpradeButton = map.Remap(UpradeButton);
    GoldIcon = map.Remap(GoldIcon);
    MoneyIcon = map.Remap(MoneyIcon);
    GarageMenu = map.Remap(GarageMenu);
    UIToggleGroup = map.Remap(UIToggleGroup);
    ShipStatsUI = map.Remap(ShipStatsUI);
}

}  // namespace Quorvale::Garage

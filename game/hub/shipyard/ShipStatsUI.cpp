/*
 * Draws one stat of a ship as bars and text, worked out from the ship's saved record, its content
 * data and the balance row of the slot. The base type does the sums and owns the fill tweens,
 * while the types built on it choose the ship: the one shown in the shipyard or the player's
 * current one. Both follow the account and their ship's model, and move the model subscription
 * when the ship changes. A level preview uses the data kept by the last full draw, so it needs
 * such a draw first.
 */
#include "game/hub/shipyard/ShipStatsUI.h"

#include <algorithm>
#include <cmath>

#include "engine/core/CloneMap.h"
#include "engine/tween/UiTweens.h"
#include "game/economy/core/RewardManager.h"
#include "game/foundation/content/Database.h"
#include "game/hub/api/ShipStats.h"
#include "game/hub/shipyard/GarageMenu.h"
#include "game/hub/shipyard/GaragePlayer.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/profile/account/Account.h"

namespace Quorvale::Garage {

namespace {

// Gives an empty tween when the image is not set, so callers can store and kill the result without
// a check.
engine::tween::Tween Fill(engine::Image* image, float to, float duration,
                          engine::tween::Ease ease) {
    if (!image) return {};
    auto tween = engine::tween::FillAmount(image, to, duration);
    tween.SetEase(ease).SetUpdate(true);
    return tween;
}

}  // namespace

// Both bars start empty, so the first fill grows from zero.
void ShipStatsBaseUI::Awake() {
    if (auto* bar = LevelSliderCurrent.Get()) bar->SetFillAmount(0.0f);
    if (auto* bar = LevelSliderUpgrade.Get()) bar->SetFillAmount(0.0f);
}

void ShipStatsBaseUI::OnEnable() {
    if (Account* account = Account::Instance()) {
        account->OnChanged.Add(this, &ShipStatsBaseUI::OnAccountChanged);
        // Called by hand to catch up with changes made while the bar was disabled. The call is
        // virtual, so the derived type's version picks the ship.
        OnAccountChanged();
    }
}

void ShipStatsBaseUI::OnDisable() {
    if (Account* account = Account::UnSafeInstance())
        account->OnChanged.Remove(this, &ShipStatsBaseUI::OnAccountChanged);
    _currentTween.Kill();
    _upgradeTween.Kill();
    _captainTween.Kill();
}

void ShipStatsBaseUI::UpdateSlider(GaragePlayer* model) {
    if (model) UpdateSlider(model->ShipSaveStats, model->PlayerShipData.get());
}

void ShipStatsBaseUI::UpdateSlider(const std::shared_ptr<ShipStats>& record,
                                   const PlayerShipData* content) {
    Database* db = Database::Instance();
    // If anything is missing, the bar keeps what it last showed and the copies below stay a
    // matching set.
    if (!record || !content || !db || !db->GlobalStats) return;
    const GlobalStats::ShipStatistics* row = db->GlobalStats->GetShipStats(SlotType);
    if (!row) return;
    shipStats = record;
    shipStatistics = *row;
    shipUpgrade = content->GetShipStats(SlotType);
    shipStatsUpgrade = record->GetUpgrade(SlotType);
    _shown = true;
    // Saved levels run from 0 to 4 and each step is a quarter of the upgrade range: level 2 asks
    // for 0.5 and level 4 for 1.0, the same value as `top`. The text counts from 1, so saved level
    // 2 reads as LVL 3.
    const int level = shipStatsUpgrade ? shipStatsUpgrade->Level : 0;
    const float value = RewardManager::GetShipUpgrade(&shipUpgrade, &shipStatistics,
                                                      static_cast<float>(level) * 0.25f);
    const float boost = RewardManager::GetCommanderBoost(SlotType);
    const int top = static_cast<int>(
        std::lround(RewardManager::GetShipUpgrade(&shipUpgrade, &shipStatistics, 1.0f)));
    if (auto* text = Level.Get())
        text->SetText("LVL<Size=" + std::to_string(LevelNumberSize) + ">" +
                      std::to_string(level + 1) + "</size>");
    if (auto* text = BarValue.Get())
        text->SetText(std::to_string(std::lround(value)) + " / " + std::to_string(top));
    // Shares are taken of the balance value, not of `top`. With value 60, boost 15 and Value 100
    // the current bar goes to 0.6 and the commander's to 0.75, so the boost is the part that
    // reaches past the current bar. A Value of zero would divide by zero, so then only the texts
    // change.
    if (shipStatistics.Value != 0.0f) {
        SetCurrentLevelSlider(value / shipStatistics.Value);
        SetCommanderSlider((value + boost) / shipStatistics.Value);
    }
}

void ShipStatsBaseUI::SetCurrentLevelSlider(float value) {
    // The earlier fill is stopped first, otherwise two tweens would pull the same bar towards
    // different amounts.
    _currentTween.Kill();
    _currentTween =
        Fill(LevelSliderCurrent.Get(), std::clamp(value, 0.0f, 1.0f), FillDuration, Ease);
}

void ShipStatsBaseUI::SetCommanderSlider(float value) {
    _captainTween.Kill();
    _captainTween = Fill(Captain.Get(), value, FillDuration, Ease);
}

void ShipStatsBaseUI::SetUpgradeLevel(int level) {
    if (!_shown || shipStatistics.Value == 0.0f) return;
    // UpgradeItemUI asks for the saved level plus one, which is 5 at the top level; the clamp
    // holds that at 4.
    level = std::clamp(level, 0, GlobalStats::MaxUpgradeLevel);
    const float value = RewardManager::GetShipUpgrade(&shipUpgrade, &shipStatistics,
                                                      static_cast<float>(level) * 0.25f);
    _upgradeTween.Kill();
    _upgradeTween = Fill(LevelSliderUpgrade.Get(), value / shipStatistics.Value, 0.7f, Ease);
    // Fill returns an empty tween when the image is missing, so the delay is set only on a live
    // one.
    if (_upgradeTween.IsActive()) _upgradeTween.SetDelay(0.2f);
}

void ShipStatsBaseUI::RemapBars(const engine::CloneMap& map) {
    Level = map.Remap(Level);
    BarValue = map.Remap(BarValue);
    Captain = map.Remap(Captain);
    LevelSliderCurrent = map.Remap(LevelSliderCurrent);
    LevelSliderUpgrade = map.Remap(LevelSliderUpgrade);
}

// ---- ShipStatsUI ----

void ShipStatsUI::Awake() {
    ShipStatsBaseUI::Awake();
    if (auto* button = Button.Get()) button->onClick.AddListener(this, &ShipStatsUI::OnClick);
}

void ShipStatsUI::OnEnable() {
    ShipStatsBaseUI::OnEnable();
    if (auto* garage = GarageMenu.Get()) {
        garage->OnItemChanged.Add(this, &ShipStatsUI::OnItemChanged);
        // Picks up the ship already on show and subscribes to its model, as the selection may have
        // changed while this bar was disabled.
        OnItemChanged();
    }
    OnAccountChanged();
}

void ShipStatsUI::OnDisable() {
    ShipStatsBaseUI::OnDisable();
    if (auto* garage = GarageMenu.Get())
        garage->OnItemChanged.Remove(this, &ShipStatsUI::OnItemChanged);
    if (auto* model = _garagePlayer.Get())
        model->OnShipStatsChanged.Remove(this, &ShipStatsUI::UpdateSlider);
    // Must be cleared along with the subscription: OnItemChanged returns early for a ship it
    // already holds, so after the next enabling the bar would miss that model's changes.
    _garagePlayer = nullptr;
}

void ShipStatsUI::OnItemChanged() {
    auto* garage = GarageMenu.Get();
    GaragePlayer* shown = garage ? garage->CurrentItem() : nullptr;
    ShipStatsBaseUI::UpdateSlider(shown);
    // The redraw above runs on each call, but the subscription moves only when the ship differs,
    // so one model is not subscribed to twice.
    if (shown == _garagePlayer.Get()) return;
    if (auto* old = _garagePlayer.Get())
        old->OnShipStatsChanged.Remove(this, &ShipStatsUI::UpdateSlider);
    _garagePlayer = shown;
    if (shown) shown->OnShipStatsChanged.Add(this, &ShipStatsUI::UpdateSlider);
}

void ShipStatsUI::UpdateSlider() {
    auto* garage = GarageMenu.Get();
    // The qualified name is needed because the UpdateSlider() declared in this class hides the
    // base overloads.
    ShipStatsBaseUI::UpdateSlider(garage ? garage->CurrentItem() : nullptr);
}

void ShipStatsUI::OnClick() {
    auto* garage = GarageMenu.Get();
    GaragePlayer* shown = garage ? garage->CurrentItem() : nullptr;
    // A ship without a record, or one not unlocked yet, has nothing to upgrade, so the click is
    // ignored.
    if (!shown || !shown->ShipSaveStats || !shown->ShipSaveStats->Unlocked) return;
    if (auto* menus = Quorvale::UI::MenuManager::Instance())
        menus->OpenMenu(UpgradeMenu, true, true);
}

void ShipStatsUI::RemapReferences(const engine::CloneMap& map) {
    RemapBars(map);
    GarageMenu = map.Remap(GarageMenu);
    Button = map.Remap(Button);
}

// ---- ShipStatsInventory ----

void ShipStatsInventory::Start() {
    // Until _garageMenu is set here, OnAccountChanged returns before drawing, so the first draw
    // comes from this method.
    _garageMenu = GarageMenu::Shop();
    // With the shipyard known this also follows the current ship's model from the start.
    if (_garageMenu) {
        OnAccountChanged();
    } else {
        // Without a shipyard the bar is still drawn, straight from the account's data.
        UpdateSlider();
    }
}

void ShipStatsInventory::OnEnable() {
    ShipStatsBaseUI::OnEnable();
    // A switch of the current ship is announced by its id, not by the profile's notification.
    if (Account* account = Account::Instance())
        account->CurrentShipId.OnChanged.Add(this, &ShipStatsInventory::OnAccountChanged);
}

void ShipStatsInventory::OnDisable() {
    ShipStatsBaseUI::OnDisable();
    if (Account* account = Account::UnSafeInstance())
        account->CurrentShipId.OnChanged.Remove(this, &ShipStatsInventory::OnAccountChanged);
    if (auto* model = _CurrentGaragePlayer.Get())
        model->OnShipStatsChanged.Remove(this, &ShipStatsInventory::UpdateSlider);
    // Cleared so that the OnAccountChanged call made on the next enabling subscribes to the model
    // again. _garageMenu is kept, as only Start sets it.
    _CurrentGaragePlayer = nullptr;
}

void ShipStatsInventory::OnAccountChanged() {
    auto* garage = _garageMenu.Get();
    Account* account = Account::UnSafeInstance();
    if (!garage || garage->Items.empty() || !account) return;
    GaragePlayer* current = garage->GetItem(account->CurrentShipId.HardSetProperty());
    UpdateSlider();
    if (current == _CurrentGaragePlayer.Get()) return;
    if (auto* old = _CurrentGaragePlayer.Get())
        old->OnShipStatsChanged.Remove(this, &ShipStatsInventory::UpdateSlider);
    _CurrentGaragePlayer = current;
    // When the shipyard has no model for the current ship, the old subscription is still dropped
    // and none takes its place.
    if (current) current->OnShipStatsChanged.Add(this, &ShipStatsInventory::UpdateSlider);
}

void ShipStatsInventory::UpdateSlider() {
    Account* account = Account::UnSafeInstance();
    if (!account) return;
    // Reads the account rather than a shipyard model, so the bar stays on the current ship while
    // the player browses others.
    ShipStatsBaseUI::UpdateSlider(account->CurrentShipSaveData(), account->CurrentPlayerShipData());
}

}  // namespace Quorvale::Garage

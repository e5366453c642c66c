/*
 * Keeps a crew slider, its texts and the recruit button in step with the current ship, and sells
 * the recruits chosen. Profile and building changes run Refresh, which puts the slider back on the
 * crew aboard; a drag or a language change goes straight to CrewAmmountChanged. That method works
 * out _recruitToAdd and _recruitPrice, and a click on the button spends exactly those two stored
 * values. _maxCrew is set in Refresh, so Refresh has to run before the other calculations mean
 * anything.
 */
#include "game/hub/pages/CrewPage.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/CloneMap.h"
#include "game/economy/core/RewardManager.h"
#include "game/foundation/events/EventManager.h"
#include "game/foundation/events/HubEvents.h"
#include "game/hub/BuildingProgress.h"
#include "game/hub/api/ShipStats.h"
#include "game/hub/menus/HubTexts.h"
#include "game/profile/account/Account.h"
#include "game/ships/api/PlayerShipData.h"

namespace Quorvale::Hub {

void CrewPage::Awake() {
    if (auto* button = RecruitButton.Get()) {
        button->onClick.AddListener(this, &CrewPage::OnClickRecruitButton);
        if (auto* slider = CrewAmmountSlider.Get())
            slider->onValueChanged.AddListener(this, &CrewPage::CrewAmmountChanged);
    }
    // The language subscription lasts from Awake to OnDestroy, so the texts are rewritten even
    // while the page is disabled.
    EventManager::OnLanguageChanged.Add(this, &CrewPage::RefreshText);
}

void CrewPage::OnDestroy() {
    EventManager::OnLanguageChanged.Remove(this, &CrewPage::RefreshText);
}

// If a building was set while the page was inactive, this is where its progress gets subscribed;
// SetMenuData subscribes only on an active page.
void CrewPage::OnEnable() {
    if (Account* account = Account::Instance()) account->OnChanged.Add(this, &CrewPage::Refresh);
    if (_menuData) {
        BuildingProgress::Of(_menuData).OnDataChange.Add(this, &CrewPage::Refresh);
        // boundTo_ records which building's progress holds our listener. It serves for comparison
        // only and is never dereferenced here.
        boundTo_ = _menuData.get();
    }
    Refresh();
}

void CrewPage::OnDisable() {
    if (Account* account = Account::UnSafeInstance())
        account->OnChanged.Remove(this, &CrewPage::Refresh);
    if (_menuData && boundTo_ == _menuData.get())
        BuildingProgress::Of(_menuData).OnDataChange.Remove(this, &CrewPage::Refresh);
    boundTo_ = nullptr;
}

// Moves the subscription from the old building to the new one. The old listener must be removed
// before _menuData is overwritten, because the lookup of its progress goes through _menuData.
void CrewPage::SetMenuData(const std::shared_ptr<MenuBaseData>& building) {
    if (building == _menuData) {
        Refresh();
        return;
    }
    if (_menuData && boundTo_ == _menuData.get())
        BuildingProgress::Of(_menuData).OnDataChange.Remove(this, &CrewPage::Refresh);
    boundTo_ = nullptr;
    _menuData = building;
    if (_menuData && isActiveAndEnabled()) {
        BuildingProgress::Of(_menuData).OnDataChange.Add(this, &CrewPage::Refresh);
        boundTo_ = _menuData.get();
    }
    Refresh();
}

int CrewPage::Crew() const {
    Account* account = Account::Instance();
    auto record = account ? account->CurrentShipSaveData() : nullptr;
    return record ? record->CurrentCrew : 0;
}

// Discards any slider choice: with 30 crew of 120 the share is 0.25, the target comes out as 30
// and no recruits are left to add. The slider is set without notifying, so CrewAmmountChanged runs
// once, by the explicit call below.
void CrewPage::Refresh() {
    _maxCrew = static_cast<float>(::PlayerShipData::MaxCrew());
    const float share = _maxCrew > 0.0f ? static_cast<float>(Crew()) / _maxCrew : 0.0f;
    if (auto* slider = CrewAmmountSlider.Get()) slider->SetValueWithoutNotify(share);
    if (auto* fill = CurrentFill.Get()) fill->SetFillAmount(share);
    CrewAmmountChanged(share);
}

// The argument is ignored and the slider is read instead, so a caller must move the slider first.
// With 30 of 120 aboard and the slider at 0.6, the target is 72 and 42 recruits are priced.
void CrewPage::CrewAmmountChanged(float) {
    engine::Slider* slider = CrewAmmountSlider.Get();
    const int crew = Crew();
    // A capacity of zero gives a share of 1 here, which avoids the division; the target is then 0
    // and so are the recruits.
    const float current = _maxCrew > 0.0f ? static_cast<float>(crew) / _maxCrew : 1.0f;
    float value = slider ? slider->value() : current;
    // Never below the crew already aboard.
    value = std::clamp(value, current, 1.0f);
    // Writing the clamped value back without notifying keeps this handler from calling itself.
    if (slider && slider->value() != value) slider->SetValueWithoutNotify(value);
    if (auto* fill = CurrentFill.Get()) fill->SetFillAmount(current);
    // Rounding matters because the share is a float: a product just under 72 would be cut to 71 by
    // a plain cast.
    const int target = static_cast<int>(std::lround(value * _maxCrew));
    _recruitToAdd = std::max(0, target - crew);
    if (auto* text = CrewAmmountText.Get())
        text->SetText(std::to_string(target) + " / " +
                      std::to_string(static_cast<int>(std::lround(_maxCrew))));
    if (auto* text = RecruitAmmountText.Get())
        text->SetText(HubTexts::Localised("Hub/RECRUIT") + " + " + std::to_string(_recruitToAdd));
    const float level01 = _menuData ? BuildingProgress::Of(_menuData).GetLevel01() : 0.0f;
    _recruitPrice = RewardManager::GetCrewPrice(_recruitToAdd, level01);
    if (auto* text = RewardBonusText.Get())
        text->SetText(HubTexts::Localised("Hub/TavernBonus1") + " " +
                      std::to_string(std::lround(100.0f * RewardManager::GetCrewBonus(value))) +
                      HubTexts::Localised("Hub/TavernBonus2"));
    if (auto* button = RecruitButton.Get()) {
        // A price of zero locks the button; the click handler checks the recruit count separately.
        button->SetInteractableValue(_recruitPrice != 0);
        button->SetText(std::to_string(_recruitPrice));
    }
}

void CrewPage::OnClickRecruitButton() {
    Account* account = Account::Instance();
    auto record = account ? account->CurrentShipSaveData() : nullptr;
    if (!record || _recruitToAdd <= 0) return;
    engine::Vector3 at = transform()->position();
    if (auto* button = RecruitButton.Get()) at = button->transform()->position();
    // A refused purchase returns before the crew or the saved stats have been touched.
    if (!account->HardCurrencyProperty.PurchaseItem(_recruitPrice, at, "Crew", false)) return;
    record->CurrentCrew += _recruitToAdd;
    ShipStats::SaveStats(account->CurrentShipId.HardSetProperty(), *record);
    const float share = _maxCrew > 0.0f ? static_cast<float>(record->CurrentCrew) / _maxCrew : 1.0f;
    // The slider has to show the new crew before CrewAmmountChanged reads it.
    if (auto* slider = CrewAmmountSlider.Get()) slider->SetValueWithoutNotify(share);
    CrewAmmountChanged(share);
    // Sent last, so listeners find the new crew already in the record.
    HubEvents::CrewUpdated();
}

void CrewPage::RemapReferences(const engine::CloneMap& map) {
    RewardBonusText = map.Remap(RewardBonusText);
    CrewAmmountText = map.Remap(CrewAmmountText);
    CrewAmmountSlider = map.Remap(CrewAmmountSlider);
    CurrentFill = map.Remap(CurrentFill);
    RecruitButton = map.Remap(RecruitButton);
    RecruitAmmountText = map.Remap(RecruitAmmountText);
}

}  // namespace Quorvale::Hub

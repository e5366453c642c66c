/*
 * Works out which one of four offers stands below the ship shown in the carousel, and keeps it up
 * to date. Start and the menu's change and purchase events lead to RefreshView, which derives a
 * SelectedState from ownership and requirements. SwitchState then hides what the old state showed
 * and shows what the new one needs, while RefreshState only refills the panel already on screen.
 * Both read curPlayer and requirementStates, so RefreshView fills those first. Presses on the
 * select and buy buttons go back to the menu.
 */
#include "game/hub/shipyard/GarageSelectionHandler.h"

#include <algorithm>

#include "engine/core/CloneMap.h"
#include "game/hub/BuildingProgress.h"
#include "game/hub/api/ShipStats.h"
#include "game/hub/shipyard/GarageMenu.h"
#include "game/hub/shipyard/GaragePlayer.h"
#include "game/profile/account/Account.h"
#include "game/ships/api/PlayerShipData.h"
#include "game/worldmap/legendary/LegendaryShipSaveDataHelper.h"

namespace Quorvale::Garage {

void GarageSelectionHandler::RemapReferences(const engine::CloneMap& map) {
    GarageMenu = map.Remap(GarageMenu);
    RequirementsUI = map.Remap(RequirementsUI);
    SelectButton = map.Remap(SelectButton);
    CurrencyContainer = map.Remap(CurrencyContainer);
    BuyButton = map.Remap(BuyButton);
    SelectedButtons = map.Remap(SelectedButtons);
    curPlayer = map.Remap(curPlayer);
}

void GarageSelectionHandler::Awake() {
    if (auto* menu = GarageMenu.Get()) {
        menu->OnItemChanged.Add(this, &GarageSelectionHandler::OnItemChanged);
        menu->OnItemPurchased.Add(this, &GarageSelectionHandler::OnItemPurchased);
        // OnDestroy unsubscribes only when this is set, so a handler that found no menu here has
        // nothing to undo.
        subscribed_ = true;
    }
    bossData = BossShipSaveDataHelper::LoadList();
    bossCount = static_cast<int>(bossData.size());
    // The offers start hidden to match the initial state None, for which SwitchState has nothing
    // to hide. A panel left visible here could stay up beside the first offer.
    if (auto* select = SelectButton.Get()) {
        select->Init([this] { OnSelect(); });
        select->SetInActive();
    }
    if (auto* buy = BuyButton.Get()) buy->Init([this] { OnBuy(); });
    if (auto* requirements = RequirementsUI.Get()) {
        requirements->Init({});
        requirements->SetInActive();
    }
    if (auto* selected = SelectedButtons.Get()) selected->SetActive(false);
    if (auto* purchase = CurrencyContainer.Get()) purchase->SetActive(false);
}

// The events report later changes only, so the ship already on show is read once here, after Awake
// has loaded the boss list.
void GarageSelectionHandler::Start() {
    if (auto* menu = GarageMenu.Get()) RefreshView(menu->CurrentItem());
}

void GarageSelectionHandler::OnDestroy() {
    if (!subscribed_) return;
    if (auto* menu = GarageMenu.Get()) {
        menu->OnItemChanged.Remove(this, &GarageSelectionHandler::OnItemChanged);
        menu->OnItemPurchased.Remove(this, &GarageSelectionHandler::OnItemPurchased);
    }
}

void GarageSelectionHandler::OnSelect() {
    auto* menu = GarageMenu.Get();
    if (!menu) return;
    // The menu is told first; the state is then set directly instead of being worked out again
    // through RefreshView.
    menu->SelectItem(menu->CurrentItemIndex());
    SwitchState(SelectedState::Selected);
}

void GarageSelectionHandler::OnBuy() {
    if (auto* menu = GarageMenu.Get()) {
        engine::Vector3 at;
        // Without a buy button the position keeps its default value and the purchase is still
        // requested. The panel does not change here: that waits for OnItemPurchased.
        if (auto* buy = BuyButton.Get()) at = buy->transform()->position();
        menu->BuyItem(CurrencyType::HardCurrency, at);
    }
}

void GarageSelectionHandler::OnItemChanged() {
    if (auto* menu = GarageMenu.Get()) RefreshView(menu->CurrentItem());
}

void GarageSelectionHandler::OnItemPurchased(GaragePlayer* model) {
    RefreshView(model);
}

bool GarageSelectionHandler::Owned(GaragePlayer* model) {
    return model && model->Owned();
}

void GarageSelectionHandler::RefreshView(GaragePlayer* model) {
    // Stored before anything else because SwitchState and RefreshState take the ship from this
    // field, not from a parameter.
    curPlayer = model;
    auto* menu = GarageMenu.Get();
    if (!menu || !menu->MenuData() || !model || !model->PlayerShipData) return;
    const ::PlayerShipData& content = *model->PlayerShipData;
    SelectedState next;
    if (Owned(model)) {
        next = Account::Instance()->CurrentShipId.HardSetProperty() == model->ShipID
                   ? SelectedState::Selected
                   : SelectedState::CanSelect;
    } else {
        // Sized anew for this ship, so entry i answers requirement i and no answer for the
        // previous ship remains. The requirement rows rely on the same index.
        requirementStates.assign(content.Requirements.size(), false);
        const int level = Quorvale::Hub::BuildingProgress::Of(menu->MenuData()).GetLevel();
        for (std::size_t i = 0; i < content.Requirements.size(); ++i) {
            const Requirement& requirement = content.Requirements[i];
            bool met = true;
            switch (requirement.UnlockType) {
                case UnlockType::ShipyardTierRequired:
                    // The building level counts from 0 and the requirement from 1: a required
                    // level of 3 is met from level 2 on.
                    met = level >= requirement.UpgradeLevelRequired - 1;
                    break;
                case UnlockType::TreasureRequired:
                    met = model->TreasureRequirementMet();
                    break;
                case UnlockType::ShipRequired: {
                    GaragePlayer* required = menu->GetItem(requirement.ShipID);
                    // Loaded first because the unlocked flag is read from its save record. A ship
                    // the menu does not find, or one without a record, counts as unmet.
                    if (required) required->Load();
                    met = required && required->ShipSaveStats && required->ShipSaveStats->Unlocked;
                    break;
                }
                case UnlockType::BossKillRequired: {
                    const auto boss =
                        std::find_if(bossData.begin(), bossData.end(),
                                     [&](const auto& b) { return IsBoss(b, requirement.BossID); });
                    // The search runs over the list loaded in Awake; a boss that is not in it
                    // counts as not defeated.
                    met = boss != bossData.end() && (*boss)->Defeated;
                    break;
                }
                // Other unlock types set no condition here: met stays true, so they do not lock
                // the ship.
                default:
                    break;
            }
            requirementStates[i] = met;
        }
        // One unmet requirement is enough: true, false, true gives Locked. A ship without
        // requirements has an empty list and goes to Purchase.
        const bool locked = std::find(requirementStates.begin(), requirementStates.end(), false) !=
                            requirementStates.end();
        next = locked ? SelectedState::Locked : SelectedState::Purchase;
    }
    // Moving from one locked ship to another keeps the state, so the rows are refilled without
    // hiding and showing the panel again.
    if (next == selectedState)
        RefreshState();
    else
        SwitchState(next);
}

void GarageSelectionHandler::SwitchState(SelectedState state) {
    auto show = [](const engine::Ref<engine::GameObject>& object, bool value) {
        if (auto* o = object.Get()) o->SetActive(value);
    };
    // Leaving must come before entering, since both halves touch the same objects. From CanSelect
    // to Selected the badge is first hidden and then shown; in the other order it would end up
    // hidden.
    switch (selectedState) {
        case SelectedState::Selected:
            show(SelectedButtons, false);
            break;
        case SelectedState::CanSelect:
            if (auto* select = SelectButton.Get()) select->SetInActive();
            show(SelectedButtons, false);
            break;
        case SelectedState::Purchase:
            show(CurrencyContainer, false);
            break;
        case SelectedState::Locked:
            if (auto* requirements = RequirementsUI.Get()) requirements->SetInActive();
            break;
        case SelectedState::None:
            break;
    }
    switch (state) {
        case SelectedState::Selected:
            show(SelectedButtons, true);
            break;
        case SelectedState::CanSelect:
            if (auto* select = SelectButton.Get()) select->SetActive();
            show(SelectedButtons, false);
            break;
        case SelectedState::Purchase:
            show(CurrencyContainer, true);
            // Overwritten even when there is no ship content, so the product of the previous ship
            // cannot linger.
            shipPackProduct = curPlayer && curPlayer->PlayerShipData
                                  ? curPlayer->PlayerShipData->IAPId
                                  : std::string();
            if (auto* buy = BuyButton.Get()) buy->Refresh(curPlayer.Get());
            break;
        case SelectedState::Locked:
            if (auto* requirements = RequirementsUI.Get()) {
                requirements->SetActive();
                requirements->SetRequirements(requirementStates, curPlayer.Get());
            }
            break;
        case SelectedState::None:
            break;
    }
    selectedState = state;
}

// Selected and CanSelect show nothing that depends on the ship, so only the requirement rows and
// the purchase data are refilled.
void GarageSelectionHandler::RefreshState() {
    if (selectedState == SelectedState::Locked) {
        if (auto* requirements = RequirementsUI.Get())
            requirements->SetRequirements(requirementStates, curPlayer.Get());
    } else if (selectedState == SelectedState::Purchase) {
        shipPackProduct = curPlayer && curPlayer->PlayerShipData ? curPlayer->PlayerShipData->IAPId
                                                                 : std::string();
        if (auto* buy = BuyButton.Get()) buy->Refresh(curPlayer.Get());
    }
}

}  // namespace Quorvale::Garage

/*
 * Drives three shipyard panels: the shown ship's name, flag and class, the hull's health with its
 * repair button, and a low-level bonus line. The name panel follows the garage menu's events and
 * handles renaming in two steps, an edit that offers a price and a confirmation that pays and
 * saves. The health panel listens while enabled to the current ship and its health, and recomputes
 * bar, price and button in CheckHealth. Its ways of paying all end in RepairShip. The bonus line
 * is set once at the start.
 */
#include "game/hub/shipyard/ShipPanels.h"

#include <algorithm>
#include <cmath>

#include "engine/core/CloneMap.h"
#include "engine/core/Log.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/tween/UiTweens.h"
#include "game/economy/core/RewardManager.h"
#include "game/foundation/content/Database.h"
#include "game/foundation/core/UtilityFunctions.h"
#include "game/hub/api/ShipStats.h"
#include "game/hub/menus/HubTexts.h"
#include "game/hub/shipyard/GarageMenu.h"
#include "game/hub/shipyard/GaragePlayer.h"
#include "game/items/api/GlobalStats.h"
#include "game/items/goods/Stats.h"
#include "game/liveops/ads/VideoAdHandler.h"
#include "game/liveops/config/AnalyticsManager.h"
#include "game/profile/account/Account.h"
#include "game/profile/account/PlayerData.h"
#include "game/ships/api/PlayerShipData.h"
#include "game/ships/api/ShipClass.h"

namespace Quorvale::Hub {

using Quorvale::Analytics::AnalyticsManager;

// ---- CurrentShipUI ----

namespace {

// The ship the shipyard shows, none without a shipyard.
Quorvale::Garage::GaragePlayer* ShownShip(const engine::Ref<Quorvale::Garage::GarageMenu>& garage) {
    auto* menu = garage.Get();
    return menu ? menu->CurrentItem() : nullptr;
}

}  // namespace

// Drops angle-bracket tags and control characters, trims spaces and limits the length. An opening
// bracket that is never closed drops the rest of the text. The result may be empty, which callers
// treat as no name.
std::string CurrentShipUI::CleanName(const std::string& typed) {
    std::string plain;
    bool inTag = false;
    for (char c : typed) {
        if (c == '<') {
            inTag = true;
            continue;
        }
        if (c == '>') {
            inTag = false;
            continue;
        }
        // The cast matters: where char is signed, the bytes of non-ASCII letters are negative and
        // would be dropped as control characters.
        if (inTag || (static_cast<unsigned char>(c) < 0x20) || c == 0x7f) continue;
        plain += c;
    }
    const auto first = plain.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    plain = plain.substr(first, plain.find_last_not_of(' ') - first + 1);
    // Whole UTF-8 characters, at most MaxNameLength of them.
    std::size_t characters = 0, end = 0;
    while (end < plain.size() && characters < MaxNameLength) {
        // Steps over the lead byte, then over the continuation bytes, whose top two bits are 10. A
        // two-byte letter moves end by 2 but counts as one character, so the cut never splits a
        // letter.
        ++end;
        while (end < plain.size() && (static_cast<unsigned char>(plain[end]) & 0xC0) == 0x80) ++end;
        ++characters;
    }
    plain.resize(end);
    // The cut may fall right behind a space inside the name, so the end is trimmed a second time.
    const auto last = plain.find_last_not_of(' ');
    return last == std::string::npos ? std::string() : plain.substr(0, last + 1);
}

void CurrentShipUI::Awake() {
    if (auto* field = NameInputField.Get()) {
        field->onEndEdit.AddListener(this, &CurrentShipUI::OnNameChanged);
        field->onValueChanged.AddListener(this, &CurrentShipUI::EditTextfield);
        field->SetCharacterLimit(static_cast<int>(MaxNameLength));
    }
    if (auto* confirm = ConfirmBtn.Get()) {
        confirm->onClick.AddListener(this, &CurrentShipUI::ConfirmNameChange);
        // Kept for the purchase call in ConfirmNameChange, which passes this position and not the
        // button's position at that time.
        ConfirmBtnPosition = confirm->transform()->position();
    }
    if (auto* edit = EditIcon.Get()) {
        // The callback holds its own reference instead of this panel, and looks the field up only
        // when the icon is pressed.
        const engine::Ref<engine::InputField> field = NameInputField;
        edit->onClick.AddListener(this, [field] {
            if (auto* f = field.Get()) f->ActivateInputField();
        });
    }
}

void CurrentShipUI::Start() {
    if (auto* garage = GarageMenu.Get()) {
        // The purchase event passes a ship that OnItemChanged does not take; the lambda drops it,
        // and the ship is read from the menu instead.
        garage->OnItemPurchased.Add(this,
                                    [this](Quorvale::Garage::GaragePlayer*) { OnItemChanged(); });
        garage->OnItemChanged.Add(this, &CurrentShipUI::OnItemChanged);
    }
    // Fills the panel for the ship already on show, since the events report later changes only.
    OnItemChanged();
}

void CurrentShipUI::OnDestroy() {
    if (auto* garage = GarageMenu.Get()) {
        // RemoveAll goes by owner, which also removes the lambda added in Start; there is no
        // member function by which to name it.
        garage->OnItemPurchased.RemoveAll(this);
        garage->OnItemChanged.RemoveAll(this);
    }
}

void CurrentShipUI::OnItemChanged() {
    // A price offered for the previous ship's new name must not be confirmed for this one.
    if (auto* confirm = ConfirmBtn.Get()) confirm->gameObject()->SetActive(false);
    Quorvale::Garage::GaragePlayer* shown = ShownShip(GarageMenu);
    // Only a ship whose save record is unlocked can be renamed: the edit icon and the writable
    // field both follow this flag.
    const bool owned = shown && shown->ShipSaveStats && shown->ShipSaveStats->Unlocked;
    if (auto* edit = EditIcon.Get()) edit->gameObject()->SetActive(owned);
    if (!shown || !shown->PlayerShipData) return;
    // The panel hides for an unreleased ship. Its subscriptions are dropped in OnDestroy and not
    // on hiding.
    gameObject()->SetActive(shown->PlayerShipData->Released());
    SetItem(*shown->PlayerShipData);
    if (auto* field = NameInputField.Get()) field->SetReadOnly(!owned);
}

void CurrentShipUI::SetItem(const ShipDataObject& data) {
    Quorvale::Garage::GaragePlayer* shown = ShownShip(GarageMenu);
    // The saved name is cleaned again for display, and one that cleans to nothing gives way to the
    // ship's own name.
    const std::string custom =
        shown && shown->ShipSaveStats ? CleanName(shown->ShipSaveStats->CustomName) : std::string();
    const std::string name = custom.empty() ? data.UIFriendlyName : custom;
    // Set without notifying, so that filling the field is not taken for an edit by the player.
    if (auto* field = NameInputField.Get()) field->SetTextWithoutNotify(name);
    if (auto* text = NameText.Get()) text->SetText(name);
    if (auto* flag = Flag.Get()) flag->SetSprite(data.UIFlag ? data.UIFlag->Sprite() : nullptr);
    if (auto* text = ClassText.Get()) {
        // The hull classes carry no name table yet: the class shows by its number.
        const std::string plain = std::to_string(static_cast<int>(data.ShipClass));
        std::string localised;
        // A translation that is absent or empty falls back to the number, so class 2 shows as "2".
        text->SetText(engine::LocalizationManager::TryGetTranslation("Ships & Captains/" + plain,
                                                                     localised) &&
                              !localised.empty()
                          ? localised
                          : plain);
    }
}

// Previews the cleaned name in the label while the player types. The field keeps the raw text
// until the edit ends.
void CurrentShipUI::EditTextfield(const std::string& name) {
    if (auto* text = NameText.Get()) text->SetText(CleanName(name));
}

// Runs when an edit ends. It saves nothing: a new name only brings up the confirm button, and
// ConfirmNameChange does the rest.
void CurrentShipUI::OnNameChanged(const std::string& typed) {
    Quorvale::Garage::GaragePlayer* shown = ShownShip(GarageMenu);
    if (!shown || !shown->ShipSaveStats || !shown->ShipSaveStats->Unlocked) return;
    const std::string name = CleanName(typed);
    const std::string& current = shown->ShipSaveStats->CustomName;
    auto* confirm = ConfirmBtn.Get();
    if (!name.empty() && name != current) {
        if (confirm) {
            // The first name of a ship is free, recognised by the empty saved name; later changes
            // show the price.
            confirm->SetText(current.empty() ? HubTexts::Localised("General/Free")
                                             : std::to_string(nameChangePrice));
            confirm->gameObject()->SetActive(true);
        }
        // The field must hold the cleaned name, because ConfirmNameChange reads the name back from
        // it.
        if (auto* field = NameInputField.Get(); field && field->text() != name)
            field->SetTextWithoutNotify(name);
    } else if (auto* field = NameInputField.Get()) {
        field->SetTextWithoutNotify(current);
        if (auto* text = NameText.Get()) text->SetText(current);
    }
}

void CurrentShipUI::ConfirmNameChange() {
    Quorvale::Garage::GaragePlayer* shown = ShownShip(GarageMenu);
    Account* account = Account::Instance();
    if (!shown || !shown->ShipSaveStats || !account) return;
    auto* confirm = ConfirmBtn.Get();
    // The order of the two conditions keeps the first name free: with no saved name, PurchaseItem
    // is not called at all. A refused purchase withdraws the button and leaves the saved name
    // unchanged.
    if (!shown->ShipSaveStats->CustomName.empty() &&
        !account->PurchaseItem(nameChangePrice, CurrencyType::IAPCurrency, ConfirmBtnPosition)) {
        if (confirm) confirm->gameObject()->SetActive(false);
        return;
    }
    if (auto* field = NameInputField.Get()) SetName(field->text());
    if (confirm) confirm->gameObject()->SetActive(false);
}

void CurrentShipUI::SetName(const std::string& typed) {
    // Cleaned here as well, so the saved name obeys the rules whatever text the caller passes. An
    // empty result changes nothing.
    const std::string name = CleanName(typed);
    Quorvale::Garage::GaragePlayer* shown = ShownShip(GarageMenu);
    if (name.empty() || !shown || !shown->ShipSaveStats) return;
    shown->ShipSaveStats->CustomName = name;
    shown->Save();
    if (auto* field = NameInputField.Get()) field->SetTextWithoutNotify(name);
    if (auto* text = NameText.Get()) text->SetText(name);
}

void CurrentShipUI::RemapReferences(const engine::CloneMap& map) {
    NameText = map.Remap(NameText);
    ClassText = map.Remap(ClassText);
    GarageMenu = map.Remap(GarageMenu);
    Flag = map.Remap(Flag);
    EditIcon = map.Remap(EditIcon);
    NameInputField = map.Remap(NameInputField);
    ConfirmBtn = map.Remap(ConfirmBtn);
}

// ---- ShipHealthUI ----

namespace {

float HealthTotal() {
    return PlayerData::GetHealthSaveData()->GetTotal();
}

}  // namespace

// Takes one percent of the level's gold, scaled by the hull's share of the larger of hull and
// balance value, and charges the damaged part of it. With hull 50, balance 100 and 10000 gold, the
// share is 0.5 and the full price 50; at total 0.25 the cost is 0.75 x 50 = 37.5, rounded up to
// 38. The result is never below 10, so light damage at total 0.9 costs 10 and not 5.
int ShipHealthUI::GoldRepairCost(float total, float hull, float balanceHull, int level) {
    const float base = std::max(balanceHull, hull);
    // Guards the division when both hull values are 0; the price then rests on the minimum of 10.
    const float share = base > 0.0f ? hull / base : 0.0f;
    const float gold = share * static_cast<float>(RewardManager::GetGoldForLevel(level)) * 0.01f;
    return static_cast<int>(std::ceil(std::max(10.0f, (1.0f - total) * std::max(10.0f, gold))));
}

void ShipHealthUI::Awake() {
    if (auto* bar = shipHealthBar.Get()) {
        const float total = HealthTotal();
        // The bar shows the square of the health, so half health fills a quarter of it and damage
        // looks heavier than it is.
        bar->SetFillAmount(std::clamp(total * total, 0.0f, 1.0f));
    }
    if (auto* button = repairShipButton.Get())
        button->onClick.AddListener(this, &ShipHealthUI::RepairClicked);
}

void ShipHealthUI::OnEnable() {
    if (Account* account = Account::Instance())
        account->CurrentShipId.OnChanged.Add(this, &ShipHealthUI::CheckHealth);
    PlayerData::OnHealthChanged.Add(this, &ShipHealthUI::CheckHealth);
    // Catches up with changes that happened while the panel was disabled and not listening.
    CheckHealth();
}

void ShipHealthUI::OnDisable() {
    if (Account* account = Account::UnSafeInstance())
        account->CurrentShipId.OnChanged.Remove(this, &ShipHealthUI::CheckHealth);
    PlayerData::OnHealthChanged.Remove(this, &ShipHealthUI::CheckHealth);
    // Stops a repair animation that is still running; the next OnEnable sets the bar directly.
    _fill.Kill();
}

void ShipHealthUI::SetCost(const std::string& text) {
    if (auto* cost = shipRepairCostText.Get()) cost->SetText(text);
}

void ShipHealthUI::CheckHealth() {
    const float total = HealthTotal();
    // A running fill animation would overwrite the value set next.
    _fill.Kill();
    if (auto* bar = shipHealthBar.Get()) bar->SetFillAmount(std::clamp(total * total, 0.0f, 1.0f));
    auto* button = repairShipButton.Get();
    auto* group = Group.Get();
    // Nothing to repair: the button is disabled, the group is dimmed, and no price is computed.
    if (total >= 1.0f) {
        if (button) button->SetInteractableValue(false);
        if (group) group->SetAlpha(0.5f);
        if (PayWith == PayWith::Money || PayWith == PayWith::Gems) SetCost("0");
        if (PayWith == PayWith::Ad) SetCost(HubTexts::Localised("TreasureChest/WatchAd"));
        return;
    }
    Account* account = Account::Instance();
    switch (PayWith) {
        case PayWith::Gems:
            SetCost(std::to_string(GemRepairPrice));
            AnalyticsManager::CreateEvent("Ship_Repair_Gem_1", "");
            break;
        case PayWith::Ad:
            SetCost(HubTexts::Localised("TreasureChest/WatchAd"));
            if (button) button->SetInteractableValue(true);
            break;
        case PayWith::Money: {
            Database* db = Database::Instance();
            // Without a balance row its value counts as 0, so the hull is compared with itself and
            // the share is 1 for any positive hull.
            const GlobalStats::ShipStatistics* row =
                db && db->GlobalStats ? db->GlobalStats->GetShipStats(UpgradeSlotType::Hull)
                                      : nullptr;
            const float hull = account ? account->CalcUpgrade(UpgradeSlotType::Hull) : 0.0f;
            // Stored because RepairWithMoney charges this value: the player pays the price last
            // computed for the label.
            repairCost = GoldRepairCost(total, hull, row ? row->Value : 0.0f,
                                        account ? account->Level() : 0);
            // Only the label is shortened; repairCost keeps the exact amount.
            SetCost(Quorvale::Utility::UtilityFunctions::AbbreviateMoney(repairCost));
            AnalyticsManager::CreateEvent(Quorvale::Analytics::AnalyticsEventType::RepairShip,
                                          {std::string("Ship_Repair_Gold"), repairCost});
            // Any positive balance enables the button. Whether it covers the price is decided by
            // PurchaseItem on the press.
            if (button) button->SetInteractableValue(account && account->HardCurrency() > 0);
            break;
        }
        case PayWith::FirstBorn:
            break;
    }
    if (group) group->SetAlpha(1.0f);
}

engine::Vector3 ShipHealthUI::From() const {
    // The purchase calls get the position of GoldLocation, or this panel's own position when none
    // is set.
    if (auto* at = GoldLocation.Get()) return at->position();
    return transform()->position();
}

void ShipHealthUI::RepairClicked() {
    switch (PayWith) {
        case PayWith::Money:
            RepairWithMoney();
            return;
        case PayWith::Gems:
            RepairWithGems();
            return;
        case PayWith::Ad: {
            const auto& location = Quorvale::Analytics::AnalyticsFacilitator::IAPLocation;
            AnalyticsManager::CreateEvent("VideoRewards",
                                          "Watch Repair Ship in " + location.value_or(""));
            // The reward may arrive after the panel is gone, so the callback goes through a
            // reference and checks it before repairing.
            const engine::Ref<ShipHealthUI> self(this);
            Quorvale::Ads::VideoAdHandler::ShowRewardVideo(
                [self] {
                    if (auto* panel = self.Get()) panel->RepairWithAd();
                },
                this);
            return;
        }
        default:
            engine::Log::Error("Enum choice not supported.");
    }
}

void ShipHealthUI::RepairWithMoney() {
    Account* account = Account::Instance();
    // Paying comes first: a refused purchase returns with health and label untouched.
    // RepairWithGems follows the same order.
    if (!account ||
        !account->HardCurrencyProperty.PurchaseItem(repairCost, From(), "ShipRepair", false))
        return;
    RepairShip();
    SetCost("0");
}

void ShipHealthUI::RepairWithGems() {
    Account* account = Account::Instance();
    if (!account ||
        !account->IapCurrencyProperty.PurchaseItem(GemRepairPrice, From(), "ShipRepair", false))
        return;
    RepairShip();
    SetCost("0");
}

void ShipHealthUI::RepairWithAd() {
    // No currency is charged on this path; the reward callback is what leads here.
    RepairShip();
    SetCost("");
}

void ShipHealthUI::RepairShip() {
    // Comes before the animation starts: if the reset leads to CheckHealth, that call kills a
    // running fill and sets the bar at once.
    PlayerData::ResetHealth();
    // The price is already saved with the currency: save the repaired hull with it, so that a
    // restart does not bring back a ship that was paid for.
    if (Account* account = Account::Instance()) account->Save();
    if (auto* bar = shipHealthBar.Get()) {
        // An earlier fill must end first, or two animations would drive the same bar.
        _fill.Kill();
        _fill = engine::tween::FillAmount(bar, 1.0f, 1.2f);
        _fill.SetEase(engine::tween::Ease::OutBounce).SetUpdate(true);
    }
    // Gives the panel the look CheckHealth uses for a full hull, and keeps a second press from
    // paying again.
    if (auto* button = repairShipButton.Get()) button->SetInteractableValue(false);
    if (auto* group = Group.Get()) group->SetAlpha(0.5f);
}

void ShipHealthUI::RemapReferences(const engine::CloneMap& map) {
    shipHealthBar = map.Remap(shipHealthBar);
    repairShipButton = map.Remap(repairShipButton);
    shipRepairCostText = map.Remap(shipRepairCostText);
    GoldLocation = map.Remap(GoldLocation);
    Group = map.Remap(Group);
}

// ---- LowLevelBonusDisplay ----

std::string LowLevelBonusDisplay::BonusLine(float bonus) {
    // No bonus gives an empty line. Otherwise the fraction becomes a percentage rounded up: 0.25
    // shows 25 and 0.125 shows 13.
    if (bonus <= 0.0f) return {};
    return "Grimjaw's Aid (" + std::to_string(static_cast<int>(std::ceil(bonus * 100.0f))) +
           "% Damage & Health)";
}

void LowLevelBonusDisplay::Start() {
    const float bonus = Stats::GetPlayerLowLevelBonus(15, 1.5f);
    // Without a bonus the whole object hides, not just its text. This is checked only here, so the
    // line does not follow later changes of the bonus.
    if (bonus <= 0.0f) {
        gameObject()->SetActive(false);
        return;
    }
    if (auto* text = BonusText.Get()) text->SetText(BonusLine(bonus));
}

void LowLevelBonusDisplay::RemapReferences(const engine::CloneMap& map) {
    BonusText = map.Remap(BonusText);
}

}  // namespace Quorvale::Hub

/*
 * Builds a list of commander cards and keeps each card in step with the account, the building's
 * level and the language. FirstMatesPage makes the cards and passes each its catalogue index and
 * building; from then on the card's Refresh redraws everything from current data and picks the one
 * button to show. Purchase and Select write the chosen index to the account, whose change event
 * brings the enabled cards back to Refresh. boundTo_ records which building a card is subscribed
 * to, so that it subscribes once and unsubscribes from the right one.
 */
#include "game/hub/pages/CommanderUI.h"

#include <cmath>

#include "engine/core/CloneMap.h"
#include "engine/core/Object.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/core/RewardManager.h"
#include "game/foundation/content/CommanderDataObject.h"
#include "game/foundation/content/Database.h"
#include "game/foundation/events/EventManager.h"
#include "game/foundation/events/HubEvents.h"
#include "game/hub/BuildingProgress.h"
#include "game/hub/menus/HubTexts.h"
#include "game/items/api/GlobalStats.h"
#include "game/profile/account/Account.h"

namespace Quorvale::Hub {

// Each line is the boost's value times SailsUpgradeStrength, rounded to a whole number: 0.5 at
// strength 20 prints "+ 10". Without the database or its stats the strength is 0, so the lines
// still appear but show 0.
std::vector<std::string> CommanderUI::PerkLines(const std::vector<::Boost>& boosts) {
    Database* db = Database::Instance();
    const float strength = db && db->GlobalStats ? db->GlobalStats->SailsUpgradeStrength : 0.0f;
    std::vector<std::string> lines;
    for (const ::Boost& entry : boosts) {
        if (entry.Value == 0.0f) continue;
        const auto kind = engine::EnumName(entry.Type);
        lines.push_back(HubTexts::Localised("Header/" + std::string(kind ? *kind : "")) + ": + " +
                        std::to_string(std::lround(entry.Value * strength)) + "\n");
    }
    return lines;
}

void CommanderUI::Awake() {
    if (auto* buy = HardCurrencyButton.Get())
        buy->onClick.AddListener(this, &CommanderUI::Purchase);
    if (auto* select = SelectButton.Get()) select->onClick.AddListener(this, &CommanderUI::Select);
    if (auto* level = LevelRequiredButton.Get())
        level->onClick.AddListener(this, &CommanderUI::LevelRequired);
    // All offers stay hidden until a Refresh with a valid record, account and building chooses
    // one.
    for (auto* button : {HardCurrencyButton.Get(), SelectButton.Get(), LevelRequiredButton.Get()}) {
        if (button) button->gameObject()->SetActive(false);
    }
    // Held from Awake to OnDestroy, unlike the subscriptions in OnEnable, so a disabled card also
    // follows a language change.
    EventManager::OnLanguageChanged.Add(this, &CommanderUI::Refresh);
}

void CommanderUI::OnDestroy() {
    EventManager::OnLanguageChanged.Remove(this, &CommanderUI::Refresh);
}

void CommanderUI::OnEnable() {
    // Every enabled card listens to the shared index, so choosing one commander also clears the
    // Selected mark on the card that had it.
    if (Account* account = Account::Instance())
        account->CurrentCommandorIndex.OnChanged.Add(this, &CommanderUI::Refresh);
    // SetCommanderUI may already have subscribed; testing boundTo_ prevents a second registration.
    if (_menuData && !boundTo_) {
        BuildingProgress::Of(_menuData).OnDataChange.Add(this, &CommanderUI::Refresh);
        boundTo_ = _menuData.get();
    }
    Refresh();
}

void CommanderUI::OnDisable() {
    if (Account* account = Account::UnSafeInstance())
        account->CurrentCommandorIndex.OnChanged.Remove(this, &CommanderUI::Refresh);
    if (_menuData && boundTo_ == _menuData.get())
        BuildingProgress::Of(_menuData).OnDataChange.Remove(this, &CommanderUI::Refresh);
    boundTo_ = nullptr;
}

// Returns null for an index outside the catalogue, including the initial -1, which lets Refresh
// run harmlessly before the card is set up. The pointer is borrowed from the database entry.
CommanderDataObject* CommanderUI::Record() const {
    Database* db = Database::Instance();
    if (!db || _commanderIndex < 0 || _commanderIndex >= static_cast<int>(db->Commanders.size()))
        return nullptr;
    return db->Commanders[static_cast<std::size_t>(_commanderIndex)].get();
}

void CommanderUI::SetCommanderUI(int index, const std::shared_ptr<MenuBaseData>& menuData) {
    if (!menuData) return;
    if (menuData != _menuData) {
        // The old building's handler must go before _menuData is overwritten, since the removal
        // looks up its progress through that field.
        if (_menuData && boundTo_ == _menuData.get())
            BuildingProgress::Of(_menuData).OnDataChange.Remove(this, &CommanderUI::Refresh);
        boundTo_ = nullptr;
        _menuData = menuData;
        // A disabled card only stores the building; OnEnable subscribes later.
        if (isActiveAndEnabled()) {
            BuildingProgress::Of(_menuData).OnDataChange.Add(this, &CommanderUI::Refresh);
            boundTo_ = _menuData.get();
        }
    }
    _commanderIndex = index;
    Refresh();
}

int CommanderUI::Price() const {
    CommanderDataObject* record = Record();
    return record ? RewardManager::GetCommanderPrice(record->GetAverageBoosts() * record->Price)
                  : 0;
}

// Shows the button matching the state and hides the other two, so at most one offer is visible.
void CommanderUI::SetState(ActiveType state) {
    _state = state;
    if (auto* b = HardCurrencyButton.Get()) b->gameObject()->SetActive(state == ActiveType::Buy);
    if (auto* b = SelectButton.Get()) b->gameObject()->SetActive(state == ActiveType::Select);
    if (auto* b = LevelRequiredButton.Get())
        b->gameObject()->SetActive(state == ActiveType::LevelRequired);
}

void CommanderUI::Refresh() {
    CommanderDataObject* record = Record();
    Account* account = Account::Instance();
    if (!record || !account || !_menuData) return;
    if (auto* text = Name.Get()) text->SetText(record->Name);
    if (auto* image = Avatar.Get(); image && record->Avatar)
        image->SetSprite(record->Avatar->Sprite());
    if (auto* text = Rank.Get())
        text->SetText(std::to_string(std::lround(20.0f * record->GetAverageBoosts())) + "%");
    if (auto* mark = Selected.Get())
        mark->gameObject()->SetActive(account->CurrentCommandorIndex.HardSetProperty() ==
                                      _commanderIndex);
    boost = record->Boost;
    // Three lines a text; the last text takes every further group of three.
    const std::vector<std::string> lines = PerkLines(boost);
    // Clearing first removes lines left from an earlier commander with more perks.
    for (auto& perk : Perks) {
        if (auto* text = perk.Get()) text->SetText("");
    }
    // Five lines put 0 to 2 in the first group, 3 and 4 in the second. The check for empty Perks
    // also protects the size() - 1 below from wrapping around.
    for (std::size_t group = 0; group * 3 < lines.size() && !Perks.empty(); ++group) {
        std::string joined;
        for (std::size_t i = group * 3; i < lines.size() && i < group * 3 + 3; ++i)
            joined += lines[i];
        const std::size_t slot = std::min(group, Perks.size() - 1);
        if (auto* text = Perks[slot].Get()) text->SetText(joined);
    }
    const int level = BuildingProgress::Of(_menuData).GetLevel();
    // The tier is tested before ownership, and a record that is not Locked skips both tests and
    // can be selected at once. Levels count from 0 but the label from 1: with ShopLvlRequired 2, a
    // building at level 1 shows tier 3.
    if (level < record->ShopLvlRequired && record->Locked) {
        SetState(ActiveType::LevelRequired);
        if (auto* b = LevelRequiredButton.Get())
            b->SetText(HubTexts::Localised("General/Tier") + " " +
                       std::to_string(record->ShopLvlRequired + 1));
    } else if (record->Locked && !account->CommandorUnlocked(_commanderIndex)) {
        SetState(ActiveType::Buy);
        if (auto* b = HardCurrencyButton.Get()) b->SetText(std::to_string(Price()));
    } else {
        SetState(ActiveType::Select);
    }
}

void CommanderUI::Purchase() {
    CommanderDataObject* record = Record();
    Account* account = Account::Instance();
    if (!record || !account) return;
    engine::Vector3 at = transform()->position();
    if (auto* b = HardCurrencyButton.Get()) at = b->transform()->position();
    // A refused payment ends here, with nothing unlocked or selected.
    if (!account->HardCurrencyProperty.PurchaseItem(Price(), at, record->Name, false)) return;
    // Unlocking precedes the index change so that a Refresh set off by that change finds the
    // commander owned and offers Select, not Buy.
    account->UnlockCommandor(_commanderIndex);
    account->CurrentCommandorIndex.SetProperty(_commanderIndex);
}

void CommanderUI::Select() {
    if (Account* account = Account::Instance())
        account->CurrentCommandorIndex.SetProperty(_commanderIndex);
}

void CommanderUI::LevelRequired() {
    HubEvents::OpenUpgradePage();
}

void CommanderUI::RemapReferences(const engine::CloneMap& map) {
    Name = map.Remap(Name);
    Avatar = map.Remap(Avatar);
    for (auto& perk : Perks) perk = map.Remap(perk);
    Rank = map.Remap(Rank);
    Selected = map.Remap(Selected);
    HardCurrencyButton = map.Remap(HardCurrencyButton);
    SelectButton = map.Remap(SelectButton);
    LevelRequiredButton = map.Remap(LevelRequiredButton);
}

// ---- FirstMatesPage ----

void FirstMatesPage::SetMenuData(const std::shared_ptr<MenuBaseData>& building) {
    if (!_menuData) {
        _menuData = building;
        CreateFirstMatesList();
        return;
    }
    if (building == _menuData) return;
    _menuData = building;
    // Cards were appended in catalogue order, so a card's position serves as its commander index.
    for (std::size_t i = 0; i < _commanderUIs.size(); ++i) {
        if (auto* card = _commanderUIs[i].Get())
            card->SetCommanderUI(static_cast<int>(i), building);
    }
}

void FirstMatesPage::CreateFirstMatesList() {
    Database* db = Database::Instance();
    if (!db || !FirstMatesTemplate) return;
    for (std::size_t i = 0; i < db->Commanders.size(); ++i) {
        engine::GameObject* go = engine::Object::Instantiate(FirstMatesTemplate, Content.Get());
        go->SetName(FirstMatesTemplate.name() + std::to_string(i));
        // Activated before SetCommanderUI, so under an active Content the card subscribes to the
        // building in that call; otherwise its OnEnable does so later.
        go->SetActive(true);
        auto* card = go->GetComponent<CommanderUI>();
        if (!card) continue;
        card->SetCommanderUI(static_cast<int>(i), _menuData);
        _commanderUIs.emplace_back(card);
    }
    // Rebuilt once after the loop, so the layout takes in all the new cards immediately.
    if (auto* parent = Content.Get()) {
        if (auto* rect = parent->gameObject()->GetComponent<engine::RectTransform>())
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    }
}

}  // namespace Quorvale::Hub

/*
 * Pushes values into a shop row's widgets and turns unlock lists into stored text and back. The
 * row remembers its last level so that a language change can rebuild the tier label, which holds a
 * translated word; the price label is a bare number and needs no rebuild. Widgets are tested
 * before use, so a row may lack some of them.
 */
#include "engine/i18n/LocalizationManager.h"
#include "game/foundation/core/SerializeToString.h"
#include "game/foundation/events/EventManager.h"
#include "game/items/equipment/fitting/BuySelectListPage.h"
#include "game/profile/save/SecurePlayerPrefs.h"

namespace Quorvale::Hub {

void BuySelectListItem::Awake() {
    EventManager::OnLanguageChanged.Add(this, &BuySelectListItem::OnLanguageChanged);
}

void BuySelectListItem::OnDestroy() {
    EventManager::OnLanguageChanged.Remove(this, &BuySelectListItem::OnLanguageChanged);
}

void BuySelectListItem::SetSelect(bool value) {
    if (SelectImage) SelectImage->SetActive(value);
    select_ = value;
}

void BuySelectListItem::SetItemInfo(int rowIndex, const std::shared_ptr<MenuBaseData>& data) {
    index = rowIndex;
    menuData = data;
}

void BuySelectListItem::SetLevel(int value) {
    level = value;
    if (LevelRequiredButton)
        LevelRequiredButton->SetText(engine::LocalizationManager::GetTranslation("General/Tier") +
                                     " " + std::to_string(value));
}

void BuySelectListItem::SetPrice(int value) {
    price = value;
    if (BuyButton) BuyButton->SetText(std::to_string(value));
}

void BuySelectListItem::SetButtonState(ActiveType value) {
    // Each button is compared with the value on its own, so None hides all three and switching
    // needs no separate hide step.
    if (BuyButton) BuyButton->gameObject()->SetActive(value == ActiveType::Buy);
    if (SelectButton) SelectButton->gameObject()->SetActive(value == ActiveType::Select);
    if (LevelRequiredButton)
        LevelRequiredButton->gameObject()->SetActive(value == ActiveType::LevelRequired);
}

void BuySelectListItem::OnLanguageChanged() {
    // A level of -1 means no tier text was set, so there is nothing to translate again.
    if (level != -1) SetLevel(level);
}

std::vector<std::string> ReadUnlocks(const std::string& key) {
    using Quorvale::Serialize::SerializeToString;
    const std::string text = SecurePlayerPrefs::GetString(key, "");
    // An absent key reads as empty text and returns before the parser runs; text that fails to
    // parse also ends as an empty list.
    if (text.empty()) return {};
    auto list = SerializeToString::XmlDeserializeFromString<std::vector<std::string>>(text);
    return list ? *list : std::vector<std::string>();
}

void WriteUnlocks(const std::string& key, const std::vector<std::string>& ids) {
    using Quorvale::Serialize::SerializeToString;
    SecurePlayerPrefs::SetString(key, SerializeToString::XmlSerializeToString(ids));
}

}  // namespace Quorvale::Hub

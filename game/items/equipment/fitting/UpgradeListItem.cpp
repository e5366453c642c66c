/*
 * Writes a shop row's labels and icon, and keeps what it needs to write the name and the effect
 * lines again in another language. SetName stores its key and the boost overload of
 * SetItemDescription stores its boosts; OnLanguageChanged feeds both back through the same
 * setters. Texts handed over ready made are not stored here.
 */
#include "game/items/equipment/fitting/UpgradeListItem.h"

#include "engine/core/Mathf.h"
#include "engine/core/RecordFields.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/content/Database.h"
#include "game/items/api/GlobalStats.h"

namespace Quorvale::Hub {

void UpgradeListItem::SetName(const std::string& name) {
    if (!NameText) return;
    itemName = name;
    NameText->SetText(engine::LocalizationManager::GetTranslation("Hub/" + name));
}

void UpgradeListItem::SetDescription(const std::string& text) {
    if (DescriptionText) DescriptionText->SetText(text);
}

void UpgradeListItem::SetItemDescription(const std::string& text) {
    if (ItemText) ItemText->SetText(text);
}

std::string UpgradeListItem::EffectLines(const std::vector<::Boost>& boosts, float strength) {
    std::string lines;
    // A value of 2.5 at strength 10 gives a line ending in ": + 25". A value that is not 0 but
    // rounds to 0 still gets its line.
    for (const ::Boost& entry : boosts) {
        if (entry.Value == 0.0f) continue;
        const std::string stat(engine::EnumName(entry.Type).value_or(""));
        lines += engine::LocalizationManager::GetTranslation("Header/" + stat) + ": + " +
                 std::to_string(engine::Mathf::RoundToInt(entry.Value * strength)) + "\n";
    }
    return lines;
}

void UpgradeListItem::SetItemDescription(const std::vector<::Boost>& boosts) {
    // An empty list leaves both the shown text and the remembered boosts as they were.
    if (boosts.empty() || !ItemText) return;
    boost = boosts;
    Database* db = Database::UnSafeInstance();
    const GlobalStats* balance = db ? db->GlobalStats.get() : nullptr;
    // Without a database or balance the strength is 0, so the lines still appear, with 0 as their
    // number.
    ItemText->SetText(EffectLines(boosts, balance ? balance->SailsUpgradeStrength : 0.0f));
}

void UpgradeListItem::Column2Title(const std::string& text) {
    if (ColumnTitle) ColumnTitle->SetText(text);
}

void UpgradeListItem::SetIcon(const std::shared_ptr<engine::Sprite>& sprite) {
    if (Icon && sprite) Icon->SetSprite(sprite);
}

void UpgradeListItem::OnLanguageChanged() {
    BuySelectListItem::OnLanguageChanged();
    if (!itemName.empty()) SetName(itemName);
    // Passes a copy because the setter assigns its argument to `boost` itself.
    if (!boost.empty()) SetItemDescription(std::vector<::Boost>(boost));
}

}  // namespace Quorvale::Hub

/*
 * Turns a locked ship's requirements into rows of text with a check or a cross. SetRequirements
 * pairs the ship's requirement list with the answers worked out by the selection handler, both by
 * index, and hands each pair to a row. The row picks its text by unlock type and fills the
 * placeholders. Rows are reused from ship to ship, so each call also hides those that are not
 * needed.
 */
#include "game/hub/shipyard/GarageShipRequirementsUI.h"

#include <string>

#include "engine/core/CloneMap.h"
#include "engine/i18n/LocalizationManager.h"
#include "game/hub/shipyard/GaragePlayer.h"
#include "game/ships/api/PlayerShipData.h"

namespace Quorvale::Garage {

namespace {

// Replaces each occurrence. The search resumes behind the inserted text, so a replacement that
// itself contains the placeholder cannot loop forever.
std::string Replace(std::string text, const std::string& what, const std::string& with) {
    for (std::size_t at = text.find(what); at != std::string::npos;
         at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

}  // namespace

void RequirementEntry::RemapReferences(const engine::CloneMap& map) {
    Header = map.Remap(Header);
    Check = map.Remap(Check);
    Cross = map.Remap(Cross);
}

void RequirementEntry::SetRequirement(const Requirement& req, bool completed) {
    if (auto* check = Check.Get()) check->SetActive(completed);
    if (auto* cross = Cross.Get()) cross->SetActive(!completed);
    // Shown before the type is examined, because the row may be hidden from an earlier ship. Types
    // without a text hide it again and return before the header is set.
    SetActive(true);
    using engine::LocalizationManager;
    std::string header;
    switch (req.UnlockType) {
        case UnlockType::None:
        case UnlockType::Unlocked:
        case UnlockType::IAPOnly:
            SetActive(false);
            return;
        case UnlockType::ShipyardTierRequired:
            header =
                Replace(LocalizationManager::GetTranslation("Upgrade Menu/ShipyardTierRequired"),
                        "{X}", std::to_string(req.UpgradeLevelRequired));
            break;
        case UnlockType::TreasureRequired:
            header = LocalizationManager::GetTranslation("Hub/Treasure Required2");
            break;
        case UnlockType::ShipRequired:
            header = "Requires the " + req.ShipID;
            break;
        case UnlockType::BossKillRequired:
            header = Replace(LocalizationManager::GetTranslation("Upgrade Menu/DefeatBoss"),
                             "{Davur}", req.BossID);
            break;
    }
    if (auto* text = Header.Get()) text->SetText(header);
}

void GarageShipRequirementsUI::RemapReferences(const engine::CloneMap& map) {
    Container = map.Remap(Container);
    for (auto& entry : Entries) entry = map.Remap(entry);
}

void GarageShipRequirementsUI::SetRequirements(const std::vector<bool>& states,
                                               GaragePlayer* model) {
    // Without a model or its content the count is 0 and the rows all hide.
    const ::PlayerShipData* content = model ? model->PlayerShipData.get() : nullptr;
    const std::size_t count = content ? content->Requirements.size() : 0;
    for (std::size_t i = 0; i < Entries.size(); ++i) {
        RequirementEntry* entry = Entries[i].Get();
        if (!entry) continue;
        // A requirement with no answer in states gets the cross. With 2 requirements and 4 rows,
        // rows 0 and 1 are filled and rows 2 and 3 hide.
        if (i < count)
            entry->SetRequirement(content->Requirements[i], i < states.size() && states[i]);
        else
            entry->SetActive(false);
    }
}

}  // namespace Quorvale::Garage

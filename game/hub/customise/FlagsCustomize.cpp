/*
 * Gives the flag and sail browsers their data: owned ids are loaded, "Default" is ensured among
 * them, and the ship's current id is looked up by position. Both classes plug into the browser
 * template through overrides and work on the inherited unlockedIDs. The sail class reuses the flag
 * logic and swaps the catalogue list, save key and ship field, so ShipEntryId and SetIDOn must
 * keep naming the same field.
 */
#include "game/hub/customise/FlagsCustomize.h"

#include <algorithm>

#include "game/hub/BuildingProgress.h"
#include "game/hub/api/ShipStats.h"

namespace Quorvale::Hub {

std::vector<std::shared_ptr<Database::Flag>> FlagsCustomize::ShopList() {
    Database* db = Database::UnSafeInstance();
    return db ? db->Flags : std::vector<std::shared_ptr<Database::Flag>>();
}

void FlagsCustomize::LoadWithDefault() {
    Load();
    // The check keeps a list that already holds the id from gaining a second one. Saved ids "A"
    // and "B" put "Default" at position 2.
    if (std::find(unlockedIDs.begin(), unlockedIDs.end(), "Default") == unlockedIDs.end())
        unlockedIDs.push_back("Default");
}

void FlagsCustomize::Init() {
    LoadWithDefault();
}

void FlagsCustomize::BuildEntries() {
    LoadWithDefault();
}

std::string FlagsCustomize::ShipEntryId(const Quorvale::Garage::GaragePlayer& model) const {
    return model.ShipSaveStats ? model.ShipSaveStats->FlagId : std::string();
}

int FlagsCustomize::GetIndex() {
    Quorvale::Garage::GaragePlayer* model = Model();
    if (!model) return 0;
    // ShipEntryId is virtual, so this one search serves sails as well.
    const auto at = std::find(unlockedIDs.begin(), unlockedIDs.end(), ShipEntryId(*model));
    return at == unlockedIDs.end() ? -1 : static_cast<int>(at - unlockedIDs.begin());
}

void FlagsCustomize::SetIDOn(Quorvale::Garage::GaragePlayer& model, const std::string& id) {
    if (model.ShipSaveStats) model.ShipSaveStats->FlagId = id;
}

void FlagsCustomize::AnalyticsEvent(const std::string& label) {
    Quorvale::Analytics::AnalyticsManager::CreateEvent("Set Flags/Flags Customization", label);
}

void FlagsCustomize::MenuUpdate() {
    _flagsTab = _menuData ? BuildingProgress::Of(_menuData).GetMenuTab<FlagsTab>() : nullptr;
    if (_flagsTab) UpdateList();
}

// ---- sails ----

std::vector<std::shared_ptr<Database::Flag>> SailsCustomize::ShopList() {
    Database* db = Database::UnSafeInstance();
    return db ? db->Sails : std::vector<std::shared_ptr<Database::Flag>>();
}

std::string SailsCustomize::ShipEntryId(const Quorvale::Garage::GaragePlayer& model) const {
    return model.ShipSaveStats ? model.ShipSaveStats->SailId : std::string();
}

int SailsCustomize::GetIndex() {
    // The inherited lookup answers 0 without a ship; testing the model first turns that case into
    // -1 here.
    return Model() ? FlagsCustomize::GetIndex() : -1;
}

void SailsCustomize::SetIDOn(Quorvale::Garage::GaragePlayer& model, const std::string& id) {
    if (model.ShipSaveStats) model.ShipSaveStats->SailId = id;
}

void SailsCustomize::MenuUpdate() {
    _sailsTab = _menuData ? BuildingProgress::Of(_menuData).GetMenuTab<SailsTab>() : nullptr;
    if (_sailsTab) FlagsCustomize::MenuUpdate();
}

}  // namespace Quorvale::Hub

/*
 * Keeps owned skins and owned skin groups in step and lists the skins that fit the shown ship.
 * Load merges the two saved lists and writes them back; SetUnlockedSkinList then filters the ids
 * by ship class into _unlockedSkins, the list that positions, counts and notices refer to.
 * BuildEntries runs the two in that order, since the filter reads the ids Load has expanded.
 */
#include "game/hub/customise/SkinsCustomize.h"

#include <algorithm>

#include "game/foundation/core/SerializeToString.h"
#include "game/hub/BuildingProgress.h"
#include "game/hub/api/ShipStats.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/ships/api/PlayerShipData.h"

namespace Quorvale::Hub {

namespace {

constexpr const char* kGroupsKey = "SkinUnlocksGroups";

std::vector<SkinType> ReadGroups() {
    using Quorvale::Serialize::SerializeToString;
    const std::string text = SecurePlayerPrefs::GetString(kGroupsKey, "");
    // An empty text returns early without parsing; a text that yields no list also gives an empty
    // result.
    if (text.empty()) return {};
    auto list = SerializeToString::XmlDeserializeFromString<std::vector<SkinType>>(text);
    return list ? *list : std::vector<SkinType>();
}

// Removes duplicates while keeping the order of first appearance: A, B, A becomes A, B. Entries
// need only be comparable with ==.
template <class T>
void KeepFirst(std::vector<T>& list) {
    std::vector<T> kept;
    for (const T& entry : list)
        if (std::find(kept.begin(), kept.end(), entry) == kept.end()) kept.push_back(entry);
    list = std::move(kept);
}

}  // namespace

std::vector<std::shared_ptr<Database::Skin>> SkinsCustomize::ShopList() {
    Database* db = Database::UnSafeInstance();
    return db ? db->Skins : std::vector<std::shared_ptr<Database::Skin>>();
}

void SkinsCustomize::Load() {
    unlockedIDs = ReadUnlocks(SaveID());
    _unLockedGroups = ReadGroups();
    Database* db = Database::UnSafeInstance();
    if (db) {
        for (const std::string& id : unlockedIDs) {
            // Ids unknown to the catalogue and skins of type None add no group, but the ids
            // themselves stay in the saved list.
            const Database::Skin* skin = db->GetSkin(id);
            if (skin && skin->SkinType != SkinType::None) _unLockedGroups.push_back(skin->SkinType);
        }
    }
    KeepFirst(_unLockedGroups);
    if (db) {
        // Must follow the group collection above. If only skin A is owned and its group holds A
        // and B, the group is added first, the ids grow to A, A, B, and the next KeepFirst leaves
        // A, B.
        for (SkinType group : _unLockedGroups)
            for (const auto& skin : db->GetSkinGroup(group))
                if (skin) unlockedIDs.push_back(skin->ID);
    }
    KeepFirst(unlockedIDs);
    Save();
}

void SkinsCustomize::Save() {
    using Quorvale::Serialize::SerializeToString;
    WriteUnlocks(SaveID(), unlockedIDs);
    SecurePlayerPrefs::SetString(kGroupsKey,
                                 SerializeToString::XmlSerializeToString(_unLockedGroups));
}

void SkinsCustomize::Init() {
    Load();
    // Added after Load has saved, so this step alone does not write "Default" to the stored list.
    if (std::find(unlockedIDs.begin(), unlockedIDs.end(), "Default") == unlockedIDs.end())
        unlockedIDs.push_back("Default");
}

::ShipClass SkinsCustomize::ShownClass() {
    Quorvale::Garage::GaragePlayer* model = Model();
    return model && model->PlayerShipData ? model->PlayerShipData->ShipClass : ::ShipClass{};
}

void SkinsCustomize::SetUnlockedSkinList() {
    _unlockedSkins.clear();
    // A made-up record carrying just the id leads the list, so position 0 exists even without a
    // database or any owned skin. The loop below skips the "Default" id to avoid listing it twice.
    auto first = std::make_shared<Database::Skin>();
    first->ID = "Default";
    _unlockedSkins.push_back(std::move(first));
    Database* db = Database::UnSafeInstance();
    if (!db) return;
    const ::ShipClass shipClass = ShownClass();
    for (const std::string& id : unlockedIDs) {
        if (id == "Default") continue;
        Database::Skin* skin = db->GetSkin(id);
        if (!skin || skin->ShipClass != shipClass) continue;
        // GetSkin gives a raw pointer, so the catalogue is searched for the shared pointer to the
        // same object; the entry then shares ownership instead of copying the skin.
        for (const auto& entry : db->Skins) {
            if (entry.get() == skin) {
                _unlockedSkins.push_back(entry);
                break;
            }
        }
    }
}

void SkinsCustomize::BuildEntries() {
    Load();
    SetUnlockedSkinList();
}

bool SkinsCustomize::ClassHasSkins() {
    Database* db = Database::UnSafeInstance();
    if (!db) return false;
    const ::ShipClass shipClass = ShownClass();
    return std::any_of(db->Skins.begin(), db->Skins.end(), [&](const auto& skin) {
        return skin && skin->ID != "Default" && skin->ShipClass == shipClass;
    });
}

void SkinsCustomize::ShowNotices() {
    const bool skins = ClassHasSkins();
    // One entry means just "Default". The two notices exclude each other: this one says the class
    // has skins but none is owned, the next that the catalogue has none for it.
    if (NoItems) NoItems->SetActive(EntryCount() <= 1 && skins);
    if (NoSkins) NoSkins->SetActive(!skins);
}

int SkinsCustomize::GetIndex() {
    Quorvale::Garage::GaragePlayer* model = Model();
    const std::string id =
        model && model->ShipSaveStats ? model->ShipSaveStats->SkinId : std::string();
    for (int i = 0; i < EntryCount(); ++i)
        if (EntryId(i) == id) return i;
    // A skin id missing from the entries, such as one of another class, falls back to the
    // "Default" entry.
    return 0;
}

void SkinsCustomize::SetIDOn(Quorvale::Garage::GaragePlayer& model, const std::string& id) {
    if (model.ShipSaveStats) model.ShipSaveStats->SkinId = id;
}

void SkinsCustomize::AnalyticsEvent(const std::string& label) {
    Quorvale::Analytics::AnalyticsManager::CreateEvent("Set Skins/Skin Customization", label);
}

void SkinsCustomize::MenuUpdate() {
    _skinsTab = _menuData ? BuildingProgress::Of(_menuData).GetMenuTab<SkinsTab>() : nullptr;
    if (_skinsTab) UpdateList();
}

}  // namespace Quorvale::Hub

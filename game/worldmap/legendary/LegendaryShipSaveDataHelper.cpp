/*
 * Loads, saves and updates the two stored ship lists. Loading parses the stored text, turns its
 * elements into records and matches them by id against the catalogue, which decides what stays, in
 * which order, and what is created. The lists hold shared records, so a change made through a
 * lookup shows in the caller's list but reaches the store only when that list is saved.
 */
#include "game/worldmap/legendary/LegendaryShipSaveDataHelper.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/serial/Json.h"
#include "game/foundation/content/Database.h"
#include "game/foundation/core/SerializeToString.h"
#include "game/foundation/events/EventManager.h"
#include "game/presentation/text/NotificationLogUI.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/worldmap/legendary/LegendaryShipKinds.h"

namespace {

using engine::serial::Json;
using engine::serial::TypeNameHandling;

// A fresh record of the kind the element names: only the kinds of this list resolve.
std::shared_ptr<LegendaryShipSaveData> RecordFor(const Json& element, bool bossList,
                                                 const std::string& key) {
    // An element without a type name is the list's plain kind; boss elements are written without
    // one.
    std::string type;
    if (auto it = element.find("$type"); it != element.end() && it->is_string())
        type = std::string(engine::serial::StripAssembly(it->get<std::string>()));
    if (bossList) {
        if (type.empty() || type == BossShipSaveData::kSerialName)
            return std::make_shared<BossShipSaveData>();
    } else {
        if (type.empty() || type == LegendaryShipSaveData::kSerialName)
            return std::make_shared<LegendaryShipSaveData>();
        if (type == LegendaryShipEventSaveData::kSerialName)
            return std::make_shared<LegendaryShipEventSaveData>();
    }
    engine::Log::Warning("The saved ship list \"" + key + "\" names the unknown record type \"" +
                         type + "\"; the record is left out");
    return nullptr;
}

void Defeat(ShipSaveList::List& list, const std::string& id, bool value, const char* notification) {
    auto record = ShipSaveList::GetShipSaveData(list, id);
    if (!record) return;
    record->Defeated = value;
    // A record without a linked definition is treated like an event ship, so its notification goes
    // too.
    if (!record->LegendaryShipData || !record->LegendaryShipData->SpawnOnStartUp())
        Quorvale::UI::NotificationLogUI::RemoveNotification(notification);
}

// The catalogue's definitions of a list; none while no catalogue is loaded.
const ShipSaveList::Definitions* Catalogue(bool bossList) {
    // Null means no catalogue, which LoadFrom treats differently from an empty one: null returns
    // the stored records, empty drops them all.
    Database* db = Database::UnSafeInstance();
    if (!db) return nullptr;
    return bossList ? &db->BossShipData : &db->LegendaryShipData;
}

}  // namespace

ShipSaveList::List ShipSaveList::ReadStored(const std::string& key, bool bossList) {
    List list;
    const std::string text = SecurePlayerPrefs::GetString(key, "");
    if (text.empty()) return list;
    std::string problem;
    std::optional<Json> parsed = engine::ParseJsonText<Json>(text, &problem);
    if (!parsed) {
        engine::Log::Warning("The saved ship list \"" + key + "\" could not be read: " + problem);
        return list;
    }
    const Json* items = &*parsed;
    // The array may also come wrapped in an object that holds it under $values.
    if (items->is_object() && items->contains("$values")) items = &(*items)["$values"];
    if (!items->is_array()) {
        engine::Log::Warning("The saved ship list \"" + key + "\" is not a list");
        return list;
    }
    for (const Json& element : *items) {
        if (!element.is_object()) continue;
        auto record = RecordFor(element, bossList, key);
        if (!record) continue;
        // The element is const and its type name has already been used, so the fields are read
        // from a copy without it.
        Json fields = element;
        fields.erase("$type");
        if (bossList) {
            engine::serial::FromJson(fields, static_cast<BossShipSaveData&>(*record));
        } else if (auto event = std::dynamic_pointer_cast<LegendaryShipEventSaveData>(record)) {
            // The static type picks the fields that are read: passing an event record as its base
            // would leave _shipType at its default.
            engine::serial::FromJson(fields, *event);
        } else {
            engine::serial::FromJson(fields, *record);
        }
        list.push_back(std::move(record));
    }
    return list;
}

ShipSaveList::List ShipSaveList::LoadFrom(const std::string& key, const Definitions* catalogue,
                                          bool bossList) {
    const List stored = ReadStored(key, bossList);
    // Without a catalogue nothing can be linked or dropped: the records come back as stored.
    if (!catalogue) return stored;
    const Definitions& definitions = *catalogue;
    List result;
    bool added = false;
    // With A, B and event ship C in the catalogue and B and X stored, the result is a new A, then
    // B: C gets no record here and X is left out.
    for (const auto& definition : definitions) {
        if (!definition) continue;
        auto record = GetShipSaveData(stored, definition->id);
        if (record) {
            record->LegendaryShipData = definition;
            result.push_back(record);
        } else if (definition->SpawnOnStartUp()) {
            if (auto made = definition->CreateDefaultSaveData()) {
                made->LegendaryShipData = definition;
                result.push_back(made);
                added = true;
            }
        }
    }
    // Saving writes the result, so dropped records leave the store here as well; without an
    // addition they stay there until the next save.
    if (added) SaveTo(key, result, bossList);
    return result;
}

void ShipSaveList::SaveTo(const std::string& key, const List& list, bool bossList) {
    // The record kinds are registered before the list is written, so that an event record can
    // carry its type name.
    RegisterLegendaryShipKinds();
    const auto store = [&](const std::string& text) { SecurePlayerPrefs::SetString(key, text); };
    if (!bossList) {
        Quorvale::Serialize::SerializeToString::JsonSerializeInto(list, store);
        return;
    }
    // The boss list's elements are of its own element class: they carry no type name.
    std::vector<std::shared_ptr<BossShipSaveData>> bosses;
    // The cast also skips empty entries and records of another kind, which are then not written.
    for (const auto& record : list) {
        if (auto boss = std::dynamic_pointer_cast<BossShipSaveData>(record)) bosses.push_back(boss);
    }
    Quorvale::Serialize::SerializeToString::JsonSerializeInto(bosses, store);
}

std::shared_ptr<LegendaryShipSaveData> ShipSaveList::GetShipSaveData(const List& list,
                                                                     const std::string& id) {
    auto it = std::find_if(list.begin(), list.end(),
                           [&](const auto& record) { return record && record->Id == id; });
    return it == list.end() ? nullptr : *it;
}

ShipSaveList::List LegendaryShipSaveDataHelper::LoadList() {
    return LoadFrom(kKey, Catalogue(false), false);
}

void LegendaryShipSaveDataHelper::SetDefeat(List& list, const std::string& id, bool value) {
    Defeat(list, id, value, kNotificationId);
}

ShipSaveList::List BossShipSaveDataHelper::LoadList() {
    return LoadFrom(kKey, Catalogue(true), true);
}

void BossShipSaveDataHelper::SetDefeat(List& list, const std::string& id, bool value) {
    // Checked here because Defeat returns silently for an unknown id, and the event must not be
    // raised for one.
    if (!GetShipSaveData(list, id)) return;
    Defeat(list, id, value, kNotificationId);
    // Raised after the record is changed, so a listener that looks at the same record finds its
    // new state.
    EventManager::BossKilled(id);
}

// libFuzzer target: the values inside the save that the profile reads as text (the account's
// XML lists and JSON values, the remote configuration's saved document) and a cloud slot's
// metadata XML. The first byte picks the value; the rest is its text. What reads is written
// back and read again, as the next save and start do.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/serial/Serial.h"
#include "engine/serial/Xml.h"
#include "game/foundation/core/SerializableDictionary.h"
#include "game/foundation/core/SerializeToString.h"
#include "game/liveops/config/RemoteConfigData.h"
#include "game/profile/account/Account.h"
#include "game/profile/save/SaveMeta.h"
#include "game/profile/save/SaveTypes.h"
#include "game/worldmap/api/MapLocationSaveData.h"
#include "tools/fuzz/FuzzFiles.h"

namespace {

using Quorvale::Serialize::SerializeToString;

template <class T>
void Xml(std::string_view text) {
    if (auto value = SerializeToString::XmlDeserializeFromString<T>(text)) {
        (void)SerializeToString::XmlDeserializeFromString<T>(
            SerializeToString::XmlSerializeToString(*value));
    }
}

template <class T>
void Json(std::string_view text) {
    if (auto value = SerializeToString::JsonDeserializeFromString<T>(text)) {
        (void)SerializeToString::JsonDeserializeFromString<T>(
            SerializeToString::JsonSerializeToString(*value));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = [] {
        engine::Log::SetEnabled(false);
        RegisterSaveTypes();
        return true;
    }();
    (void)ready;
    if (size == 0) return 0;
    const std::string_view text = fuzz::Text(data + 1, size - 1);
    using Readers = void (*)(std::string_view);
    static const Readers readers[] = {
        // The account's lists (unlocked commanders, story narratives, treasure maps) and
        // records, as XML.
        Xml<std::vector<int>>,
        Xml<InventoryItemList>,
        Xml<Account::GeneratedList>,
        Xml<Account::QuestList>,
        // ... and as JSON with type names.
        Json<Account::QuestList>,
        Json<std::vector<std::string>>,
        Json<MapLocationSaveData>,
        Json<Account::SpecialPowerMap>,
        // The remote configuration's saved defaults and its saved values.
        [](std::string_view t) {
            Quorvale::Tools::SerializableDictionary<std::string, std::int64_t> defaults;
            if (defaults.FromXmlDocument(t)) {
                Quorvale::Tools::SerializableDictionary<std::string, std::int64_t> again;
                (void)again.FromXmlDocument(defaults.ToXmlDocument());
            }
        },
        Json<std::vector<Quorvale::RemoteConfig::RemoteConfigData>>,
        // A cloud slot's metadata.
        [](std::string_view t) {
            if (auto meta = engine::serial::FromXmlText<Quorvale::Cloud::SaveMeta>(t)) {
                (void)engine::serial::FromXmlText<Quorvale::Cloud::SaveMeta>(
                    engine::serial::ToXmlText(*meta));
            }
        },
    };
    readers[data[0] % std::size(readers)](text);
    return 0;
}

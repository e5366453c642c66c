/*
 * Reads one content file into a set of catalogue fields and merges such sets into one. Both
 * methods walk the fields through ForEachField and choose their handling at compile time from the
 * field's type.
 */
#include "game/foundation/content/DatabaseFields.h"

#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/core/JsonRecord.h"

namespace {

template <class T>
struct IsList : std::false_type {};
// Only vectors of shared_ptr count as lists; Element exists in this case alone.
template <class T>
struct IsList<std::vector<std::shared_ptr<T>>> : std::true_type {
    using Element = T;
};

}  // namespace

void DatabaseFields::ReadFields(const nlohmann::json& json, engine::JsonReader& reader) {
    ForEachField([&](std::string_view name, auto& field) {
        using Field = std::decay_t<decltype(field)>;
        if constexpr (IsList<Field>::value) {
            using T = typename IsList<Field>::Element;
            if constexpr (std::is_base_of_v<engine::ContentRecord, T>) {
                // Assets, given by path.
                reader.Field(json, name, field);
            } else {
                // Plain records, written out in place.
                if (!json.is_object() || !json.contains(std::string(name))) return;
                std::vector<T> values;
                reader.Field(json, name, values);
                field.clear();
                // Each record gets its own heap object, so pointers handed out stay valid when a
                // list grows.
                for (auto& value : values) field.push_back(std::make_shared<T>(std::move(value)));
            }
        } else {
            reader.Field(json, name, field);
        }
    });
}

void DatabaseFields::MergeFrom(const DatabaseFields& other) {
    std::vector<void*> theirs;
    const_cast<DatabaseFields&>(other).ForEachField(
        [&](std::string_view, auto& field) { theirs.push_back(&field); });
    std::size_t i = 0;
    ForEachField([&](std::string_view, auto& field) {
        using Field = std::decay_t<decltype(field)>;
        // Both walks use the same field order, so entry i is the same member and the cast is
        // sound.
        const Field& from = *static_cast<const Field*>(theirs[i++]);
        if constexpr (IsList<Field>::value) {
            field.insert(field.end(), from.begin(), from.end());
        } else if (from) {
            // The last merged set that has the record wins.
            field = from;
        }
    });
}

/*
 * Turns authored JSON into the types that variables hold, one overload per kind, so that
 * SharedValue<T>::ReadValue reaches the right reader through its value's type. Plain kinds go
 * straight to the JsonReader; references and lists go through two templates that share one null
 * check. ReadValue hands in a copy and stores it only on true, so a refused value leaves the
 * variable unchanged.
 */
#include "engine/bt/Shared.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/JsonRecord.h"
#include "engine/core/Log.h"

namespace engine::bt::detail {

namespace {
// Scene references cannot be authored in tree content: only null is accepted.
bool ReadNullReference(const nlohmann::json& json, JsonReader& reader) {
    if (json.is_null()) return true;
    // The refusal is logged here with the reader's source, so the templates below only pass the
    // false on.
    Log::Warning(std::string(reader.Source()) +
                 ": a scene reference cannot be authored in tree content (only null); the "
                 "value is ignored");
    return false;
}

template <class R>
bool ReadReference(const nlohmann::json& json, JsonReader& reader, R& out) {
    if (!ReadNullReference(json, reader)) return false;
    // Null is a real value here: it clears whatever reference out came in with.
    out = R{};
    return true;
}

template <class L>
bool ReadList(const nlohmann::json& json, JsonReader& reader, L& out) {
    if (!ReadNullReference(json, reader) && !(json.is_array() && json.empty())) return false;
    // Default() makes a new list on each call, so two variables read from null never share one,
    // and a list variable does not end up holding a null pointer.
    out = VariableTraits<L>::Default();
    return true;
}
}  // namespace

bool ReadAuthored(const nlohmann::json& json, JsonReader& reader, float& out) {
    return reader.Read(json, out);
}
bool ReadAuthored(const nlohmann::json& json, JsonReader& reader, bool& out) {
    return reader.Read(json, out);
}
bool ReadAuthored(const nlohmann::json& json, JsonReader& reader, std::string& out) {
    return reader.Read(json, out);
}
bool ReadAuthored(const nlohmann::json& json, JsonReader& reader, int& out) {
    return reader.Read(json, out);
}
bool ReadAuthored(const nlohmann::json& json, JsonReader& reader, Vector3& out) {
    return reader.Read(json, out);
}
bool ReadAuthored(const nlohmann::json& json, JsonReader& reader, Ref<GameObject>& out) {
    return ReadReference(json, reader, out);
}
bool ReadAuthored(const nlohmann::json& json, JsonReader& reader, Ref<Transform>& out) {
    return ReadReference(json, reader, out);
}
bool ReadAuthored(const nlohmann::json& json, JsonReader& reader, GameObjectListPtr& out) {
    return ReadList(json, reader, out);
}
bool ReadAuthored(const nlohmann::json& json, JsonReader& reader, TransformListPtr& out) {
    return ReadList(json, reader, out);
}

}  // namespace engine::bt::detail

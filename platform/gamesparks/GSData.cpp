/*
 * Wraps one JSON value that does not change after construction and reads typed values from it. The
 * getters go through Find, which treats a missing key and a null alike, and then check the kind
 * before converting, so a misfit gives no value instead of an exception. Nested objects are copied
 * into GSData objects of their own.
 */
#include "platform/gamesparks/GSData.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/JsonText.h"

namespace platform::gamesparks {

GSData::GSData() : json_(std::make_shared<const nlohmann::json>(nlohmann::json::object())) {}

// Accepts JSON of any kind; if it is not an object, Find gives nothing for every key.
GSData::GSData(nlohmann::json json)
    : json_(std::make_shared<const nlohmann::json>(std::move(json))) {}

std::string GSData::JSON() const {
    return engine::DumpJsonText(*json_);
}

const nlohmann::json& GSData::BaseData() const {
    return *json_;
}

// The pointer leads into the shared JSON and is valid only while some GSData still holds it. With
// {"a": null}, "a" counts as absent, also for ContainsKey.
const nlohmann::json* GSData::Find(const std::string& key) const {
    if (!json_->is_object()) return nullptr;
    auto it = json_->find(key);
    return it == json_->end() || it->is_null() ? nullptr : &*it;
}

bool GSData::ContainsKey(const std::string& key) const {
    return Find(key) != nullptr;
}

std::optional<std::string> GSData::GetString(const std::string& key) const {
    const auto* v = Find(key);
    if (v == nullptr || !v->is_string()) return std::nullopt;
    return v->get<std::string>();
}

std::optional<std::int64_t> GSData::GetLong(const std::string& key) const {
    const auto* v = Find(key);
    if (v == nullptr || !v->is_number()) return std::nullopt;
    // Fractions are cut toward zero: 3.9 reads as 3 and -3.9 as -3.
    if (v->is_number_float()) return static_cast<std::int64_t>(v->get<double>());
    return v->get<std::int64_t>();
}

std::optional<std::int32_t> GSData::GetInt(const std::string& key) const {
    auto v = GetLong(key);
    // The range is checked on the 64-bit value before narrowing, so 3000000000 gives no value
    // instead of a wrapped one.
    if (!v || *v < std::numeric_limits<std::int32_t>::min() ||
        *v > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(*v);
}

std::optional<double> GSData::GetNumber(const std::string& key) const {
    const auto* v = Find(key);
    // Whole numbers pass too: 5 reads as 5.0.
    if (v == nullptr || !v->is_number()) return std::nullopt;
    return v->get<double>();
}

std::optional<float> GSData::GetFloat(const std::string& key) const {
    auto v = GetNumber(key);
    if (!v) return std::nullopt;
    return static_cast<float>(*v);
}

std::optional<bool> GSData::GetBoolean(const std::string& key) const {
    const auto* v = Find(key);
    if (v == nullptr || !v->is_boolean()) return std::nullopt;
    return v->get<bool>();
}

std::optional<GSData> GSData::GetGSData(const std::string& key) const {
    const auto* v = Find(key);
    if (v == nullptr || !v->is_object()) return std::nullopt;
    return GSData(*v);
}

std::optional<std::vector<GSData>> GSData::GetGSDataList(const std::string& key) const {
    const auto* v = Find(key);
    if (v == nullptr || !v->is_array()) return std::nullopt;
    std::vector<GSData> out;
    for (const auto& e : *v) {
        // Elements that are not objects are skipped and the rest kept: [{}, 1] gives one item. An
        // empty array gives an empty list, not an absent one.
        if (e.is_object()) out.emplace_back(e);
    }
    return out;
}

namespace {
template <typename T, typename Pred>
std::optional<std::vector<T>> ListOf(const nlohmann::json* v, Pred ok) {
    if (v == nullptr || !v->is_array()) return std::nullopt;
    std::vector<T> out;
    for (const auto& e : *v) {
        // One element of the wrong kind rejects the whole list, unlike GetGSDataList, so callers
        // never get a shortened list with shifted positions.
        if (!ok(e)) return std::nullopt;
        out.push_back(e.template get<T>());
    }
    return out;
}
}  // namespace

std::optional<std::vector<std::string>> GSData::GetStringList(const std::string& key) const {
    return ListOf<std::string>(Find(key), [](const auto& e) { return e.is_string(); });
}

std::optional<std::vector<std::int32_t>> GSData::GetIntList(const std::string& key) const {
    // Only JSON integers pass, so [1, 2.0] gives no list, although GetInt would read 2.0 as 2.
    return ListOf<std::int32_t>(Find(key), [](const auto& e) { return e.is_number_integer(); });
}

std::optional<std::vector<std::int64_t>> GSData::GetLongList(const std::string& key) const {
    return ListOf<std::int64_t>(Find(key), [](const auto& e) { return e.is_number_integer(); });
}

}  // namespace platform::gamesparks

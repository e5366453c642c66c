/*
 * Turns the hull health record into text and back for the secure store. Parse narrows its input
 * step by step, from JSON object to record to clamped values, and falls back to full health when a
 * step fails.
 */
#include "game/missions/endless/EndlessHealthStore.h"

#include <cmath>
#include <optional>

#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/serial/Json.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/ships/damage/HealthModifierSaveData.h"

namespace EndlessHealthStore {
namespace {

using engine::serial::Json;

// Type names never choose what is built: every record in the text is a health record.
void StripTypeNames(Json& value) {
    if (value.is_object()) {
        // The key is erased before the loop starts, so the object is not changed while its members
        // are being walked.
        value.erase("$type");
        for (auto& [key, member] : value.items()) StripTypeNames(member);
    } else if (value.is_array()) {
        for (auto& member : value) StripTypeNames(member);
    }
}

void Clamp(HealthModifierSaveData& record) {
    const float h = record._health;
    // So 1.5 becomes 1 and -0.2 becomes 0. The finite test comes first because fmax would turn a
    // NaN into 0, an empty hull instead of a full one.
    record._health = std::isfinite(h) ? std::fmin(std::fmax(h, 0.0f), 1.0f) : 1.0f;
    for (auto& companion : record._companionHealth) {
        // A missing companion is replaced by a new record, which keeps its place in the list and
        // lets the recursion dereference it.
        if (!companion) companion = std::make_shared<HealthModifierSaveData>();
        Clamp(*companion);
    }
}

std::shared_ptr<HealthModifierSaveData> Full() {
    return std::make_shared<HealthModifierSaveData>();
}

}  // namespace

std::shared_ptr<HealthModifierSaveData> Parse(std::string_view text) {
    // Empty text is not treated as an error, so nothing is logged.
    if (text.empty()) return Full();
    std::string problem;
    std::optional<Json> parsed = engine::ParseJsonText<Json>(text, &problem);
    if (!parsed || !parsed->is_object()) {
        engine::Log::Error(
            "The endless hull health is not a health record; starting at full "
            "health");
        return Full();
    }
    StripTypeNames(*parsed);
    auto record = Full();
    if (!engine::serial::FromJson(*parsed, *record)) {
        engine::Log::Error("The endless hull health could not be read; starting at full health");
        return Full();
    }
    Clamp(*record);
    return record;
}

std::string Format(const HealthModifierSaveData& record) {
    return engine::serial::ToJsonText(record);
}

std::shared_ptr<HealthModifierSaveData> Load() {
    return Parse(SecurePlayerPrefs::GetString(kKey, ""));
}

void Store(const HealthModifierSaveData& record) {
    SecurePlayerPrefs::SetString(kKey, Format(record));
}

}  // namespace EndlessHealthStore

/*
 * Keeps one local takeover time per saved game and compares it with the clock at the moment of
 * each call.
 */
#include "game/profile/save/OverridedSaveDataInfo.h"

namespace Quorvale::Cloud {

namespace {

// Positive for a time still to come and negative for a past one: an entry made ten minutes ago
// gives -10.
double MinutesAhead(const engine::DateTime& stored) {
    return (stored - engine::DateTime::Now()).TotalMinutes();
}

}  // namespace

void OverridedSaveDataInfo::AddOverridedSaveData(const std::string& name) {
    overridedSaveData.Set(name, engine::DateTime::Now());
}

bool OverridedSaveDataInfo::CanOverrideSaveData(const std::string& name, engine::DateTime& dateTime,
                                                double WaitTime) const {
    const engine::DateTime* stored = overridedSaveData.Find(name);
    if (stored && MinutesAhead(*stored) > WaitTime) {
        dateTime = *stored;
        return true;
    }
    dateTime = engine::DateTime();
    return false;
}

// Drops what CanOverrideSaveData would accept for the same wait; an entry exactly at the limit
// stays.
void OverridedSaveDataInfo::Clean(double WaitTime) {
    engine::serial::Dictionary<std::string, engine::DateTime> kept;
    for (const auto& [name, stored] : overridedSaveData)
        if (!(WaitTime < MinutesAhead(stored))) kept.Set(name, stored);
    overridedSaveData = std::move(kept);
}

}  // namespace Quorvale::Cloud

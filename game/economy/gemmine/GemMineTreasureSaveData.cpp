/*
 * Works out on demand how many chests the mine has accrued since a stored period start. UpdateTime
 * turns whole periods into chests, moves the start forward by the same span and leaves the rest as
 * remaining time, so no running timer is needed.
 */
#include "game/economy/gemmine/GemMineTreasureSaveData.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "game/foundation/core/SerializeToString.h"
#include "game/hub/BuildingProgress.h"
#include "game/profile/save/SecurePlayerPrefs.h"

namespace Quorvale::Hub {

using Quorvale::Serialize::SerializeToString;

std::shared_ptr<GemMineTreasureSaveData> GemMineTreasureSaveData::Load() {
    const std::string text = SecurePlayerPrefs::GetString(kSaveKey, "");
    auto record = SerializeToString::XmlDeserializeFromString<GemMineTreasureSaveData>(text);
    if (record) return record;
    if (!text.empty())
        engine::Log::Warning("GemMineTreasureSaveData: unreadable saved record, new one");
    return std::make_shared<GemMineTreasureSaveData>();
}

void GemMineTreasureSaveData::Save(const GemMineTreasureSaveData* TreasureSaveData) {
    if (!TreasureSaveData) {
        const auto stored = Load();
        Save(stored.get());
        return;
    }
    const std::string text = SerializeToString::XmlSerializeToString(*TreasureSaveData);
    if (text.empty()) {
        engine::Log::Error(
            "GemMineTreasureSaveData: the record could not be written; the stored one stays");
        return;
    }
    SecurePlayerPrefs::SetString(kSaveKey, text);
    SecurePlayerPrefs::Save();
}

// Gives up the progress of the running period but keeps the chests in Amount.
void GemMineTreasureSaveData::ResetTime() {
    Time = BuildingProgress::Now();
    Save();
}

void GemMineTreasureSaveData::UpdateTime(int maxDays, int MaxTreasures) {
    const auto offset = static_cast<std::int64_t>(
        std::llround(CheatTime * static_cast<double>(engine::TimeSpan::TicksPerMinute)));
    const std::int64_t now = BuildingProgress::Now() + offset;
    if (now < Time) {
        engine::Log::Warning(kCheatedLog);
        ResetTime();
    }
    const std::int64_t period = static_cast<std::int64_t>(maxDays) * engine::TimeSpan::TicksPerDay;
    const std::int64_t elapsed = now - Time;
    // Taken before Time moves on, so it can exceed 1. With a period of 1 day and 2.5 days elapsed
    // it is 2.5; then 2 chests are added, Time moves 2 days and RemainingTime is half a day.
    NormalizedTime =
        period > 0 ? static_cast<float>(static_cast<double>(elapsed) / static_cast<double>(period))
                   : 0.0f;
    // ResetTime leaves CheatTime out, so with a negative one `elapsed` can be below 0 even after a
    // restart; that adds no chests. A period of 0 adds none either and is not divided by.
    const std::int64_t periods = period > 0 ? std::max<std::int64_t>(elapsed / period, 0) : 0;
    Time += periods * period;
    // Added and clamped in 64 bits before narrowing, since a start far in the past gives a large
    // number of periods.
    const int amount = static_cast<int>(std::clamp<std::int64_t>(
        static_cast<std::int64_t>(Amount) + periods, 0, std::max(MaxTreasures, 0)));
    if (amount != Amount) {
        Amount = amount;
        Save();
    }
    RemainingTime = engine::TimeSpan(Time + period - now);
}

}  // namespace Quorvale::Hub

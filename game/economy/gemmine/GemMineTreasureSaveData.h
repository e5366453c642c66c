#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/RecordFields.h"
#include "engine/core/TimeSpan.h"

namespace Quorvale::Hub {

// The gem mine's chest timer: one chest accrues per period up to a maximum. XML text under
// "GemMineTreasureSaveData"; times are UTC ticks of the trusted clock (BuildingProgress::Now).
struct GemMineTreasureSaveData {
    static constexpr const char* kSaveKey = "GemMineTreasureSaveData";
    static constexpr const char* kCheatedLog = "Some one cheated the time :(";

    std::int64_t Time = 0;   // start of the current period, UTC ticks
    int Amount = 0;          // chests accrued
    double CheatTime = 0.0;  // minutes added to the clock when the timer reads it

    SALTREIGN_RECORD("Quorvale.Hub.GemMineTreasureSaveData", Time, Amount, CheatTime)

    // Results of the last UpdateTime, not stored.
    engine::TimeSpan RemainingTime;
    float NormalizedTime = 0.0f;  // elapsed since the period start read, over one period

    // The stored record; a new one when missing or unreadable.
    static std::shared_ptr<GemMineTreasureSaveData> Load();
    // Writes the record and flushes the store; given none, rewrites the stored record.
    static void Save(const GemMineTreasureSaveData* TreasureSaveData);
    void Save() const { Save(this); }
    // The period starts now (the trusted clock without the offset); saved.
    void ResetTime();
    // Accrues one chest per whole `maxDays` days since the period start, at most
    // `MaxTreasures`; a clock reading before the start is logged as tampering and restarts the
    // period.
    void UpdateTime(int maxDays, int MaxTreasures);
};

}  // namespace Quorvale::Hub

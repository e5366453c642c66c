#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/RecordFields.h"

namespace Quorvale::Hub {

// The gem mine's saved cycle, XML text under "GemMineData". Times are UTC ticks of the trusted
// clock (BuildingProgress::Now). Main loop only.
struct GemMineSaveData {
    static constexpr const char* kSaveKey = "GemMineData";

    std::int64_t Time = 0;        // when the current cycle is full, UTC ticks
    bool Active = false;          // a cycle is running
    std::vector<int> Gems;        // the kind of every gem, in order of readiness
    int PushNotificationId = -1;  // kept; nothing sets it

    SALTREIGN_RECORD("Quorvale.Hub.GemMineSaveData", Time, Active, Gems, PushNotificationId)

    // The stored record; a new one (inactive, no gems) when missing or unreadable.
    static std::shared_ptr<GemMineSaveData> Load();
    // Writes the record's XML text (without flushing the store); given none, rewrites the
    // stored record.
    static void Save(const GemMineSaveData* gemMineSaveData);

    // Lays down `amount` gems of kinds 0 .. maxGemsTypes - 1. Without a list, or with `reset`,
    // every gem is drawn; a list of another length keeps its front and draws from its last old
    // entry on; a list of that length stays. No kinds: the list is emptied (logged).
    void GenerateGems(int maxGemsTypes, int amount, bool reset);
    // Starts the cycle: full `maxHours` hours from the trusted clock's now.
    void SetActive(std::int64_t maxHours);

    // The shop's gem-mine grant: a fresh list of 5 gems of 3 kinds, active for 24 hours from a
    // freshly checked trusted clock, saved; the mine's chest timer restarts.
    static void ActivateFromStore();
};

}  // namespace Quorvale::Hub

#pragma once

#include <cstdint>
#include <string>

// The stamps of the quest givers: the trusted clock's UTC time as ticks in decimal text, so
// that neither the device's zone nor its date format changes what a stamp means. A stamp
// passes one day after it was written; a missing stamp counts as passed, and so does an
// unreadable one (logged).
struct ContractStamps {
    static constexpr std::int64_t kPeriodTicks = 864'000'000'000;  // one day

    // Stores the current trusted time under `key`.
    static void Write(const std::string& key);
    static bool HasPassed(const std::string& key);
    // The UTC ticks at which the stamp under `key` passes; 0 when it has none.
    static std::int64_t PassesAt(const std::string& key);
    // "{0:0}:{1:00} {2}": the local clock time at which the stamp passes (hours modulo 12).
    static std::string PassesAtText(const std::string& key);
};

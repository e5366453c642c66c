#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/RecordFields.h"

// The device-wide registry of offer groups running until a given time, kept in the plain
// preferences ("GlobalSpecialOffers"). Expired groups are dropped at the first load of a run
// and from memory when asked for.
class GlobalSpecialOffers {
public:
    struct SpecialOfferInfo {
        std::string Id;
        std::int64_t Time = 0;  // ticks, UTC: when the group stops running
        SALTREIGN_RECORD("GlobalSpecialOffers+SpecialOfferInfo", Id, Time)
    };

    static constexpr const char* kKey = "GlobalSpecialOffers";

    static void Load();
    static void Save();
    static void Subscribe(const std::string& group, const engine::DateTime& time);
    static void Subscribe(const std::string& group, std::int64_t ticks);
    static void Unsubscribe(const std::string& group);
    static std::optional<SpecialOfferInfo> GetGroup(const std::string& group);
    static bool IsActive(const std::string& group) { return GetGroup(group).has_value(); }
    // Forgets the loaded registry (tests).
    static void ResetForTests();
};

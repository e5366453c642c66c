#pragma once

#include <vector>

#include "engine/core/JsonRecordFwd.h"
#include "game/foundation/content/DatabaseFields.h"
#include "game/hub/api/MenuTab.h"

namespace Quorvale::Hub {

// The shipyard level's rules for the flags of each category: from which building level they
// are sold and at what share of the flags' top price.
class FlagsTab : public MenuTab {
public:
    struct UnlockInfo {
        ::FlagCategory FlagCategory = ::FlagCategory::National;
        int LockedLevel = 0;  // building level from which the category is sold
        float Price = 1.0f;   // share of the top price

        SALTREIGN_RECORD("FlagsTab+UnlockInfo", FlagCategory, LockedLevel, Price)
    };

    std::vector<UnlockInfo> Unlocks;

    // The first entry of that category, else a new entry {National, 0, 1}.
    UnlockInfo GetFlagUnlockInfo(::FlagCategory category) const {
        for (const UnlockInfo& info : Unlocks)
            if (info.FlagCategory == category) return info;
        return UnlockInfo{};
    }

    SALTREIGN_RECORD_DERIVED("Quorvale.Hub.FlagsTab", MenuTab, Unlocks)
};

// The shipyard level offers the sails browser. The sails list takes its rules from the level's
// FlagsTab (a tab lookup matches the exact class, so this one is never taken for it).
class SailsTab : public FlagsTab {
public:
    SALTREIGN_RECORD_DERIVED("Quorvale.Hub.SailsTab", FlagsTab)
};

// The shipyard level offers the skins browser; the entries have the shape of the flags'.
class SkinsTab : public MenuTab {
public:
    struct UnlockInfo {
        ::FlagCategory FlagCategory = ::FlagCategory::National;
        int LockedLevel = 0;
        float Price = 1.0f;

        SALTREIGN_RECORD("SkinsTab+UnlockInfo", FlagCategory, LockedLevel, Price)
    };

    std::vector<UnlockInfo> Unlocks;

    UnlockInfo GetFlagUnlockInfo(::FlagCategory category) const {
        for (const UnlockInfo& info : Unlocks)
            if (info.FlagCategory == category) return info;
        return UnlockInfo{};
    }

    SALTREIGN_RECORD_DERIVED("Quorvale.Hub.SkinsTab", MenuTab, Unlocks)
};

}  // namespace Quorvale::Hub

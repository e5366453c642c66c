#pragma once

#include <vector>

#include "engine/core/JsonRecordFwd.h"
#include "game/hub/api/MenuTab.h"
#include "game/ships/api/ProjectileType.h"

namespace Quorvale::Hub {

// The page definition of a building level that sells ammunition: a price factor per kind.
class AmmoTab : public MenuTab {
public:
    struct UnlockInfo {
        ProjectileType Type = ProjectileType::None;
        float Price = 1.0f;  // price factor

        SALTREIGN_RECORD("UnlockInfo", Type, Price)
    };

    std::vector<UnlockInfo> Unlocks;

    // The first entry of that kind, or a new one with price factor 1.
    UnlockInfo GetFlagUnlockInfo(ProjectileType type) const {
        for (const UnlockInfo& info : Unlocks)
            if (info.Type == type) return info;
        UnlockInfo info;
        info.Type = type;
        return info;
    }

    SALTREIGN_RECORD_DERIVED("Quorvale.Hub.AmmoTab", MenuTab, Unlocks)
};

// The page definition of a building level that sells equipment cards; it has no data of its
// own.
class EquipmentTab : public MenuTab {
public:
    SALTREIGN_RECORD_DERIVED("Quorvale.Hub.EquipmentTab", MenuTab)
};

}  // namespace Quorvale::Hub

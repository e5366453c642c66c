#pragma once

#include <cstdio>
#include <string>

namespace Tindrel::Networking {

// What the lobby shows of a multiplayer skill item: its normalised multiplier m as the bonus a
// match gives, "+" m × 80 "%" with two decimals below 0.1 and one from there on. (The lobby's
// upgrade window over the item upgrade screen comes with the online account, the Elo and
// division table, the lobby shipyard and loadout pages.)
class NetworkEquipmentUpgradeMenu {
public:
    static std::string GetStatString(float m) {
        char text[32];
        std::snprintf(text, sizeof text, m < 0.1f ? "+%.2f%%" : "+%.1f%%",
                      static_cast<double>(m * 80.0f));
        return text;
    }
};

}  // namespace Tindrel::Networking

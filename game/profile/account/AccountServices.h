#pragma once

#include <functional>
#include <string>

#include "game/hub/shipyard/UpgradeSlotType.h"

// What the profile, the new-game reset and the level-up panel need of subsystems that are built
// on top of the profile: the shop menu, analytics, the hub header, statistics and
// achievements, the quest registry, the economy's formulas and the scene loader. Each of those sets
// the piece it owns at start-up; a piece left empty does nothing (or gives the neutral answer
// noted).
struct AccountServices {
    // The hub header's level text (the shown level) and its experience bar.
    std::function<void(int shownLevel)> UpdateHeaderLevel;
    std::function<void()> UpdateHeaderExp;
    // The crew factor for a crew fill fraction (negative: the current ship's); 1 when unset.
    std::function<float(float value)> CrewBonus;
    // The current commander's boost of a stat; 0 when unset.
    std::function<float(UpgradeSlotType slot)> CommanderBoost;
    // The economy's upgraded value of a crew, cargo or reload stat of the current ship; when
    // unset, cargo is the 0-based level + 20 and the others 0.
    std::function<float(UpgradeSlotType slot)> CalcUpgrade;


    static AccountServices& Current();
    static void Set(AccountServices services);
    // Back to all pieces empty (tests).
    static void Reset();
};

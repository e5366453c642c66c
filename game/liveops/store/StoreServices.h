#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/economy/chests/TreasureInfo.h"

// What the product grants need of the subsystems above the store: the treasure room, the
// shipyard and the gem mine. The start-up fills what is built; an empty piece answers
// neutrally and logs once at debug level.
struct StoreServices {
    // Hands chests to the treasure room's gateway, which opens (grants) and shows them; filled
    // at start-up.
    std::function<void(const std::vector<TreasureInfo>&)> OpenTreasure;
    // Unlocks a ship (every upgrade slot at its maximum when `fullyUpgraded`); false for an
    // unknown ship.
    std::function<bool(const std::string& shipName, bool fullyUpgraded)> UnlockShip;
    // The shipyard carousel marks the ship bought and shows it, when it is open.
    std::function<void(const std::string& shipName)> RefreshShipyard;
    // Fresh gems for the gem mine, active for 24 hours from the trusted clock's now, saved; and
    // its treasure timer reset.
    std::function<void()> ActivateGemMine;

    static StoreServices& Current();
    static void Set(StoreServices services);
    static void Reset();

    // The calls the grants make, each neutral when its piece is empty.
    static void CallOpenTreasure(const std::vector<TreasureInfo>& treasures);
    static bool CallUnlockShip(const std::string& shipName, bool fullyUpgraded);
    static void CallRefreshShipyard(const std::string& shipName);
    static void CallActivateGemMine();
};

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/core/Providers.h"
#include "game/items/api/ItemType.h"

// What the harbour answers for the subsystems below it: the profile's level-up, the store's and
// the treasures' ship grants, the gem mine's product and the developer tools' goods. Installed
// at start-up; the stub does nothing (or gives the neutral answer noted).
class IHub {
public:
    static constexpr std::string_view kName = "IHub";
    virtual ~IHub() = default;

    // The hub header's level text (the shown level, 1-based).
    virtual void UpdateHeaderLevel(int shownLevel) {
        (void)shownLevel;
        providers::Unbuilt("IHub::UpdateHeaderLevel");
    }
    // The hub header's experience bar.
    virtual void UpdateHeaderExp() { providers::Unbuilt("IHub::UpdateHeaderExp"); }
    // Adds goods to the hub inventory, one stack per kind capped at `maxAmount`.
    virtual void AddHubInventoryItem(ItemType type, int amount, int maxAmount) {
        (void)type;
        (void)amount;
        (void)maxAmount;
        providers::Unbuilt("IHub::AddHubInventoryItem");
    }
    // Unlocks a ship in its saved record (every upgrade slot at its maximum when
    // `fullyUpgraded`); false for an unknown ship (and from the stub).
    virtual bool UnlockShip(const std::string& shipName, bool fullyUpgraded) {
        (void)shipName;
        (void)fullyUpgraded;
        providers::Unbuilt("IHub::UnlockShip");
        return false;
    }
    // The shipyard carousel, when it is open, marks the ship bought, makes it current and shows
    // its new look.
    virtual void RefreshShipyard(const std::string& shipName) {
        (void)shipName;
        providers::Unbuilt("IHub::RefreshShipyard");
    }
    // Fresh gems for the gem mine, active for 24 hours from the trusted clock's now, saved; and
    // its treasure timer reset.
    virtual void ActivateGemMine() { providers::Unbuilt("IHub::ActivateGemMine"); }

    template <class P>
    static void Unbuilt(std::vector<std::string>& out) {
        SALTREIGN_UNBUILT(out, P, IHub, UpdateHeaderLevel);
        SALTREIGN_UNBUILT(out, P, IHub, UpdateHeaderExp);
        SALTREIGN_UNBUILT(out, P, IHub, AddHubInventoryItem);
        SALTREIGN_UNBUILT(out, P, IHub, UnlockShip);
        SALTREIGN_UNBUILT(out, P, IHub, RefreshShipyard);
        SALTREIGN_UNBUILT(out, P, IHub, ActivateGemMine);
    }
};

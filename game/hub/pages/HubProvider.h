#pragma once

#include <string>

#include "game/hub/api/IHub.h"

// The harbour's answers: the hub header, the hub inventory, the shipyard's ship records and
// carousel, and the gem mine.
class HubProvider : public IHub {
public:
    void UpdateHeaderLevel(int shownLevel) override;
    void UpdateHeaderExp() override;
    void AddHubInventoryItem(ItemType type, int amount, int maxAmount) override;
    bool UnlockShip(const std::string& shipName, bool fullyUpgraded) override;
    void RefreshShipyard(const std::string& shipName) override;
    void ActivateGemMine() override;
};

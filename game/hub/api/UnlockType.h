#pragma once

#include <string>

#include "engine/core/RecordFields.h"

namespace Quorvale::Garage {

// How a ship is unlocked, and what an unlock requirement asks.
enum class UnlockType : int {
    None = 0,
    Unlocked = 1,  // owned from the start
    IAPOnly = 2,
    ShipyardTierRequired = 3,
    TreasureRequired = 4,
    ShipRequired = 5,
    BossKillRequired = 6,
};

// One unlock requirement of a ship, or of a shipyard tier.
struct Requirement {
    Garage::UnlockType UnlockType = Garage::UnlockType::None;
    std::string ShipID;            // the required ship
    std::string IAPShipID;         // not read by the game
    std::string BossID;            // the required boss ship's name
    int UpgradeLevelRequired = 0;  // the shipyard tier as shown, 1-based
    std::string TreasureRequired;  // not read: the treasure check uses the model's own treasure

    SALTREIGN_RECORD("Quorvale.Garage.Requirement", UnlockType, ShipID, IAPShipID, BossID,
                     UpgradeLevelRequired, TreasureRequired)
};

}  // namespace Quorvale::Garage

SALTREIGN_ENUM(Quorvale::Garage::UnlockType, "Quorvale.Garage.UnlockType", {None, "None"},
               {Unlocked, "Unlocked"}, {IAPOnly, "IAPOnly"},
               {ShipyardTierRequired, "ShipyardTierRequired"},
               {TreasureRequired, "TreasureRequired"}, {ShipRequired, "ShipRequired"},
               {BossKillRequired, "BossKillRequired"})

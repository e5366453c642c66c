#pragma once

#include "engine/core/RecordFields.h"

namespace Quorvale::Hub {

// How a market tab keeps its stock.
enum class MarketType : int {
    DefaultMarket = 0,     // no stock kept: the amount on offer follows the player's capacity
    LimitedStackSize = 1,  // a saved stock per goods kind, used up by trades, refilled by time
};

}  // namespace Quorvale::Hub

SALTREIGN_ENUM(Quorvale::Hub::MarketType, "Quorvale.Hub.MarketType",
               {DefaultMarket, "DefaultMarket"}, {LimitedStackSize, "LimitedStackSize"})

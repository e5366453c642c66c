#pragma once

#include "game/foundation/events/EventSlot.h"
#include "game/foundation/events/HandlerTypes.h"
#include "game/foundation/events/HubMacros.h"

// The harbour market's notification that the trading achievement counts (rows as in
// EventManager.h):
//   OnSellItems             a sale at the harbour market, with its total gold, before payment
// The market's sell page raises it. The other screens whose deeds the achievements count (the
// treasure room, the ammunition page, the prize wheels, the gift tree) announce them with
// static events of their own, which the achievements hear directly.
// clang-format off
#define SALTREIGN_ECONOMY_EVENTS(EVENT) \
    EVENT(OnSellItems, SellItems, (GenericDelegate<int>), (int total), (total))
// clang-format on

// The market's event hub: static members only, built like EventManager.
class EconomyEvents {
public:
    EconomyEvents() = delete;
    SALTREIGN_ECONOMY_EVENTS(SALTREIGN_HUB_DECLARED_EVENT)
};

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/foundation/events/EventSlot.h"
#include "game/foundation/events/HandlerTypes.h"
#include "game/foundation/events/HubMacros.h"
#include "game/ships/damage/ProjectileType.h"

class TreasureItem;

using TreasureItemList = std::vector<std::shared_ptr<TreasureItem>>;

// The economy's events that the achievements count, raised by screens that sit above the
// foundation (rows as in EventManager.h):
//   OnOpenComplete          a chest closed in the treasure room, with its id and contents
//   OnBuyAmmo               a paid ammunition purchase, with the ammunition bought
//   OnSpinComplete          a spin of the free or the paid prize wheel
//   OnSellItems             a sale at the harbour market, with its total gold, before payment
//   OnClaimChristmasReward  the Christmas tree's gift was claimed
// Their raisers come with the treasure room, the chest slot screens and the chest inventory
// (the open animation), with the harbour's equipment screen and equipment shop, buy/select
// list pages, ammunition, power-ups (the ammunition page), with the prize wheels: the daily
// and premium wheels, their prizes, the wave background, the wheel screen (the wheel) and with
// daily and timed rewards: login track and screen, gift tree and gem gift, the older daily
// reward (the gift tree). The market's sell page raises OnSellItems.
// clang-format off
#define SALTREIGN_ECONOMY_EVENTS(EVENT) \
    EVENT(OnOpenComplete, OpenComplete, (GenericDoubleDelegate<std::string, TreasureItemList>), (const std::string& chestId, const TreasureItemList& currentRewards), (chestId, currentRewards)) \
    EVENT(OnBuyAmmo, BuyAmmo, (GenericDelegate<ProjectileType>), (ProjectileType type), (type)) \
    EVENT(OnSpinComplete, SpinComplete, (Event), (), ()) \
    EVENT(OnSellItems, SellItems, (GenericDelegate<int>), (int total), (total)) \
    EVENT(OnClaimChristmasReward, ClaimChristmasReward, (Event), (), ())
// clang-format on

// The economy screens' event hub: static members only, built like EventManager.
class EconomyEvents {
public:
    EconomyEvents() = delete;
    SALTREIGN_ECONOMY_EVENTS(SALTREIGN_HUB_EVENT)

    // Empties every slot, as at program start (tests).
    static void ClearAll();
};

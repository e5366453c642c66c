/*
 * Lists the hub's events as one macro table whose rows give the slot, the raiser, the handler
 * type, the raiser's parameters and the arguments it passes on. The class expands the table into
 * declarations and the hub's .cpp expands it again into definitions, so one edited row changes
 * both. Listeners add a handler to a slot; code with something to report calls the raiser, which
 * hands its arguments to that slot. Slot and raiser names do not always match: ItemChanged raises
 * OnItemAmountChanged, while ItemAmountChanged raises OnAddInventoryItem.
 */
#pragma once

#include <memory>
#include <string>

#include "game/foundation/events/EventSlot.h"
#include "game/foundation/events/HandlerTypes.h"
#include "game/foundation/events/HubMacros.h"
#include "game/hub/api/BuildingType.h"
#include "game/items/api/InventoryItem.h"
#include "game/items/api/InventoryType.h"
#include "game/items/api/ItemType.h"

// Every event of the harbour-hub hub, in one table (rows as in EventManager.h; this hub has no
// request events and no raiser that does more than raise).
// clang-format off
#define SALTREIGN_HUB_EVENTS(EVENT) \
    EVENT(OnMenuOpened, MenuOpened, (GenericDelegate<std::string>), (const std::string& ID), (ID)) \
    EVENT(OnMenuClosed, MenuClosed, (GenericDelegate<std::string>), (const std::string& ID), (ID)) \
    EVENT(OnMainQuestUpdated, MainQuestUpdated, (Event), (), ()) \
    EVENT(OnStoryQuestUpdated, StoryQuestUpdated, (Event), (), ()) \
    EVENT(OnQuestListUpdated, QuestListUpdated, (Event), (), ()) \
    EVENT(OnQuestCompleted, QuestCompleted, (Event), (), ()) \
    EVENT(OnOpenUpgradePage, OpenUpgradePage, (Event), (), ()) \
    EVENT(OnMarketScrollLockActive, MarketScrollLockActive, (Event), (), ()) \
    EVENT(OnMarketScrollLockUnactive, MarketScrollLockUnactive, (Event), (), ()) \
    EVENT(OnSailsSelected, SailsSelected, (Event), (), ()) \
    EVENT(OnGemMineActivated, GemMineActivated, (Event), (), ()) \
    EVENT(OnCrewUpdated, CrewUpdated, (Event), (), ()) \
    EVENT(OnUnlockShip, UnlockShip, (GenericDelegate<std::string>), (const std::string& shipName), (shipName)) \
    EVENT(OnBuildingUpdated, BuildingUpdated, (GenericDoubleDelegate<BuildingType, int>), (BuildingType building, int toLevel), (building, toLevel)) \
    EVENT(OnBuildingUpgraded, BuildingUpgraded, (GenericDoubleDelegate<BuildingType, int>), (BuildingType building, int toLevel), (building, toLevel)) \
    EVENT(OnItemAmountChanged, ItemChanged, (GenericDoubleDelegate<InventoryType, ItemType>), (InventoryType type, ItemType item), (type, item)) \
    EVENT(OnAddInventoryItem, ItemAmountChanged, (GenericDoubleDelegate<InventoryType, std::shared_ptr<InventoryItem>>), (InventoryType type, std::shared_ptr<InventoryItem> item), (type, item)) \
    EVENT(OnInventoryUpated, InventoryUpdated, (Event), (), ()) \
    EVENT(OnFeedbackSend, FeedbackSend, (GenericTripleDelegate<std::string, std::string, std::string>), (const std::string& message, const std::string& sender, const std::string& topic), (message, sender, topic))

// clang-format on

// The harbour hub's and the goods inventories' event hub: static members only, built like
// EventManager.
class HubEvents {
public:
    HubEvents() = delete;
    // The OnBuildingUpdated row, for example, becomes a static slot for a BuildingType and an int,
    // plus the declaration of BuildingUpdated(building, toLevel). The parentheses around a row's
    // handler type keep its comma from splitting the macro argument.
    SALTREIGN_HUB_EVENTS(SALTREIGN_HUB_DECLARED_EVENT)
};

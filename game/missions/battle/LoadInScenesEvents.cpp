/*
 * Gives the mission-flow delegates their reset actions, filed in the Events group, each emptying
 * one delegate's handler list.
 */
#include "game/missions/battle/LoadInScenesEvents.h"

#include "engine/core/StaticState.h"

GenericDelegate<int> LoadInScenesEvents::SetCampaign;
GenericDelegate<int> LoadInScenesEvents::SetMission;
// Handlers receive a SharedInt, not a plain int, because Difficulty() wraps its value before
// invoking.
GenericDelegate<engine::bt::SharedInt> LoadInScenesEvents::SetDifficulty;
Event LoadInScenesEvents::loadNextMission;
Event LoadInScenesEvents::restartMission;

// A static delegate outlives any scene, so a handler still subscribed would otherwise be carried
// past the reset.
SALTREIGN_RESET_STATIC_IN(Events, LoadInScenesEvents::SetCampaign,
                          LoadInScenesEvents::SetCampaign.Clear());
SALTREIGN_RESET_STATIC_IN(Events, LoadInScenesEvents::SetMission,
                          LoadInScenesEvents::SetMission.Clear());
SALTREIGN_RESET_STATIC_IN(Events, LoadInScenesEvents::SetDifficulty,
                          LoadInScenesEvents::SetDifficulty.Clear());
SALTREIGN_RESET_STATIC_IN(Events, LoadInScenesEvents::loadNextMission,
                          LoadInScenesEvents::loadNextMission.Clear());
SALTREIGN_RESET_STATIC_IN(Events, LoadInScenesEvents::restartMission,
                          LoadInScenesEvents::restartMission.Clear());

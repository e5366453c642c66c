/*
 * Lists the slots of the mission event hub with the signature each one carries, and registers one
 * reset per slot that empties its subscriber list.
 */
#include "game/missions/objectives/MissionEvents.h"

#include "engine/core/StaticState.h"

// Handlers get a raw pointer that does not keep the mission alive, so one that stores it has to
// track its lifetime.
EventSlot<GenericDelegate<Mission*>> MissionEvents::OnMissionInitialize;
EventSlot<Event> MissionEvents::OnMissionComplete;
EventSlot<Event> MissionEvents::OnObjectiveComplete;
EventSlot<Event> MissionEvents::OnMissionFail;
EventSlot<Event> MissionEvents::OnMissionBegin;
EventSlot<Event> MissionEvents::OnNewObjectiveBegin;
// The localisation key comes first, the fallback text second. Both are strings, so swapped
// arguments would still compile.
EventSlot<GenericDoubleDelegate<std::string, std::string>> MissionEvents::OnForceObjectiveText;
EventSlot<Event> MissionEvents::OnExternalFailMission;
EventSlot<Event> MissionEvents::OnExternalCompleteMission;
// The shared pointer lets a handler keep the record after the raise, and it works with MissionData
// only forward-declared.
EventSlot<GenericDelegate<std::shared_ptr<MissionData>>> MissionEvents::OnRegisterMissionData;
EventSlot<Event> MissionEvents::OnAbort;
EventSlot<Event> MissionEvents::OnClearEnableSceneObjectsCondition;

// A reset drops subscriptions, so a subscriber that outlives it must add itself again. A new slot
// needs its own reset here and its own line in ClearAll, since both are written out by hand.
SALTREIGN_RESET_STATIC_IN(Events, MissionEvents::OnMissionInitialize,
                          MissionEvents::OnMissionInitialize.Clear());
SALTREIGN_RESET_STATIC_IN(Events, MissionEvents::OnMissionComplete,
                          MissionEvents::OnMissionComplete.Clear());
SALTREIGN_RESET_STATIC_IN(Events, MissionEvents::OnObjectiveComplete,
                          MissionEvents::OnObjectiveComplete.Clear());
SALTREIGN_RESET_STATIC_IN(Events, MissionEvents::OnMissionFail,
                          MissionEvents::OnMissionFail.Clear());
SALTREIGN_RESET_STATIC_IN(Events, MissionEvents::OnMissionBegin,
                          MissionEvents::OnMissionBegin.Clear());
SALTREIGN_RESET_STATIC_IN(Events, MissionEvents::OnNewObjectiveBegin,
                          MissionEvents::OnNewObjectiveBegin.Clear());
SALTREIGN_RESET_STATIC_IN(Events, MissionEvents::OnForceObjectiveText,
                          MissionEvents::OnForceObjectiveText.Clear());
SALTREIGN_RESET_STATIC_IN(Events, MissionEvents::OnExternalFailMission,
                          MissionEvents::OnExternalFailMission.Clear());
SALTREIGN_RESET_STATIC_IN(Events, MissionEvents::OnExternalCompleteMission,
                          MissionEvents::OnExternalCompleteMission.Clear());
SALTREIGN_RESET_STATIC_IN(Events, MissionEvents::OnRegisterMissionData,
                          MissionEvents::OnRegisterMissionData.Clear());
SALTREIGN_RESET_STATIC_IN(Events, MissionEvents::OnAbort, MissionEvents::OnAbort.Clear());
SALTREIGN_RESET_STATIC_IN(Events, MissionEvents::OnClearEnableSceneObjectsCondition,
                          MissionEvents::OnClearEnableSceneObjectsCondition.Clear());

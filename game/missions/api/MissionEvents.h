#pragma once

#include <memory>
#include <string>

#include "game/foundation/events/EventSlot.h"
#include "game/foundation/events/HandlerTypes.h"
#include "game/foundation/events/HubMacros.h"

class Mission;
// The record a mission announces at its start (the mission's own `Mission::MissionData`).
class MissionData;

// The battle-mission event hub: how a mission tells the battle scene about its life (created,
// begun, objective started and completed, completed, failed, aborted), and how other parts ask
// the mission to fail or complete or change the objective text. Static members only; the hub
// outlives scenes. Every event has its slot (`MissionEvents::OnX.Add(...)`, `.Remove(...)`)
// and one raiser. A raise calls the handlers of the list it read, in subscription order, on
// the caller's thread; a handler added or removed during a raise counts from the next raise.
// A handler owned by a destroyed engine object is never called, so a subscriber that dies
// with its scene without unsubscribing is skipped rather than called on freed memory.
class MissionEvents {
public:
    MissionEvents() = delete;

    // The hub's own family of handler types.
    using Event = ::Event;
    template <class T>
    using GenericDelegate = ::GenericDelegate<T>;
    template <class T, class Y>
    using GenericDoubleDelegate = ::GenericDoubleDelegate<T, Y>;
    template <class T>
    using ReturnDelegate = ::ReturnDelegate<T>;

    SALTREIGN_HUB_SLOT(OnMissionInitialize, GenericDelegate<Mission*>)
    SALTREIGN_HUB_SLOT(OnMissionComplete, Event)
    SALTREIGN_HUB_SLOT(OnObjectiveComplete, Event)
    SALTREIGN_HUB_SLOT(OnMissionFail, Event)
    SALTREIGN_HUB_SLOT(OnMissionBegin, Event)
    SALTREIGN_HUB_SLOT(OnNewObjectiveBegin, Event)
    SALTREIGN_HUB_SLOT(OnForceObjectiveText, GenericDoubleDelegate<std::string, std::string>)
    SALTREIGN_HUB_SLOT(OnExternalFailMission, Event)
    SALTREIGN_HUB_SLOT(OnExternalCompleteMission, Event)
    SALTREIGN_HUB_SLOT(OnRegisterMissionData, GenericDelegate<std::shared_ptr<MissionData>>)
    SALTREIGN_HUB_SLOT(OnAbort, Event)
    SALTREIGN_HUB_SLOT(OnClearEnableSceneObjectsCondition, Event)

    static void MissionInitialize(Mission* mission) { OnMissionInitialize.Raise(mission); }
    static void MissionComplete() { OnMissionComplete.Raise(); }
    static void ObjectiveComplete() { OnObjectiveComplete.Raise(); }
    static void MissionFail() { OnMissionFail.Raise(); }
    static void MissionBegin() { OnMissionBegin.Raise(); }
    static void NewObjectiveBegin() { OnNewObjectiveBegin.Raise(); }
    // A localisation key and the text shown when the key gives none.
    static void ForceObjectiveText(const std::string& localiseID, const std::string& defaultText) {
        OnForceObjectiveText.Raise(localiseID, defaultText);
    }
    static void ExternalFailMission() { OnExternalFailMission.Raise(); }
    static void ExternalCompleteMission() { OnExternalCompleteMission.Raise(); }
    static void RegisterMissionData(const std::shared_ptr<MissionData>& missionData) {
        OnRegisterMissionData.Raise(missionData);
    }
    static void AbortMission() { OnAbort.Raise(); }
    static void ClearEnableSceneObjectsCondition() { OnClearEnableSceneObjectsCondition.Raise(); }

    // Empties every slot, as at program start (tests).
    static void ClearAll() {
        OnMissionInitialize.Clear();
        OnMissionComplete.Clear();
        OnObjectiveComplete.Clear();
        OnMissionFail.Clear();
        OnMissionBegin.Clear();
        OnNewObjectiveBegin.Clear();
        OnForceObjectiveText.Clear();
        OnExternalFailMission.Clear();
        OnExternalCompleteMission.Clear();
        OnRegisterMissionData.Clear();
        OnAbort.Clear();
        OnClearEnableSceneObjectsCondition.Clear();
    }
};

#pragma once

#include <memory>
#include <string>

#include "game/foundation/core/StaticMember.h"
#include "game/foundation/events/EventSlot.h"
#include "game/foundation/events/HandlerTypes.h"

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

    static inline EventSlot<GenericDelegate<Mission*>> OnMissionInitialize;
    SALTREIGN_RESET_MEMBER_IN(Events, OnMissionInitialize, OnMissionInitialize.Clear());
    static inline EventSlot<Event> OnMissionComplete;
    SALTREIGN_RESET_MEMBER_IN(Events, OnMissionComplete, OnMissionComplete.Clear());
    static inline EventSlot<Event> OnObjectiveComplete;
    SALTREIGN_RESET_MEMBER_IN(Events, OnObjectiveComplete, OnObjectiveComplete.Clear());
    static inline EventSlot<Event> OnMissionFail;
    SALTREIGN_RESET_MEMBER_IN(Events, OnMissionFail, OnMissionFail.Clear());
    static inline EventSlot<Event> OnMissionBegin;
    SALTREIGN_RESET_MEMBER_IN(Events, OnMissionBegin, OnMissionBegin.Clear());
    static inline EventSlot<Event> OnNewObjectiveBegin;
    SALTREIGN_RESET_MEMBER_IN(Events, OnNewObjectiveBegin, OnNewObjectiveBegin.Clear());
    static inline EventSlot<GenericDoubleDelegate<std::string, std::string>> OnForceObjectiveText;
    SALTREIGN_RESET_MEMBER_IN(Events, OnForceObjectiveText, OnForceObjectiveText.Clear());
    static inline EventSlot<Event> OnExternalFailMission;
    SALTREIGN_RESET_MEMBER_IN(Events, OnExternalFailMission, OnExternalFailMission.Clear());
    static inline EventSlot<Event> OnExternalCompleteMission;
    SALTREIGN_RESET_MEMBER_IN(Events, OnExternalCompleteMission, OnExternalCompleteMission.Clear());
    static inline EventSlot<GenericDelegate<std::shared_ptr<MissionData>>> OnRegisterMissionData;
    SALTREIGN_RESET_MEMBER_IN(Events, OnRegisterMissionData, OnRegisterMissionData.Clear());
    static inline EventSlot<Event> OnAbort;
    SALTREIGN_RESET_MEMBER_IN(Events, OnAbort, OnAbort.Clear());
    static inline EventSlot<Event> OnClearEnableSceneObjectsCondition;
    SALTREIGN_RESET_MEMBER_IN(Events, OnClearEnableSceneObjectsCondition,
                              OnClearEnableSceneObjectsCondition.Clear());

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

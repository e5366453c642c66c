/*
 * Forwards the three mission end events to the scene's own event lists while the component is
 * enabled.
 */
#include "game/missions/end/MissionEndStatusEvent.h"

#include "game/missions/api/MissionEvents.h"

void MissionEndStatusEvent::OnEnable() {
    MissionEvents::OnMissionComplete.Add(this, &MissionEndStatusEvent::Victory);
    MissionEvents::OnMissionFail.Add(this, &MissionEndStatusEvent::Fail);
    MissionEvents::OnAbort.Add(this, &MissionEndStatusEvent::Abort);
}

// Every subscription made in OnEnable is taken back here, so a disabled hook stays silent and
// enabling it again does not make its reactions run twice.
void MissionEndStatusEvent::OnDisable() {
    MissionEvents::OnMissionComplete.Remove(this, &MissionEndStatusEvent::Victory);
    MissionEvents::OnMissionFail.Remove(this, &MissionEndStatusEvent::Fail);
    MissionEvents::OnAbort.Remove(this, &MissionEndStatusEvent::Abort);
}

void MissionEndStatusEvent::Victory() {
    if (OnVictory) OnVictory->Invoke();
}

void MissionEndStatusEvent::Fail() {
    if (OnDefeat) OnDefeat->Invoke();
}

void MissionEndStatusEvent::Abort() {
    if (OnAbort) OnAbort->Invoke();
}

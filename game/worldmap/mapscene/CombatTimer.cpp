/*
 * Drives the engagement bars from the combat-timer event. Each announcement runs through the whole
 * list, so it shows one icon's bar and hides the others in the same pass.
 */
#include "game/worldmap/mapscene/CombatTimer.h"

#include "engine/core/CloneMap.h"
#include "game/worldmap/api/MissionMapEvents.h"

namespace MissionMap {

void CombatTimer::RemapReferences(const engine::CloneMap& map) {
    for (IconObject& entry : CombatTimerObjects) {
        entry.TimerObject = map.Remap(entry.TimerObject);
        entry.BarImage = map.Remap(entry.BarImage);
    }
}

void CombatTimer::OnEnable() {
    MissionMapEvents::OnUpdateCombatTimer.Add(this, &CombatTimer::OnUpdateCombatTimer);
    for (IconObject& entry : CombatTimerObjects) {
        if (entry.TimerObject) entry.TimerObject->SetActive(false);
    }
}

void CombatTimer::OnDisable() {
    MissionMapEvents::OnUpdateCombatTimer.RemoveAll(this);
}

void CombatTimer::OnUpdateCombatTimer(float fraction, ::IconType icon) {
    for (IconObject& entry : CombatTimerObjects) {
        const bool mine = entry.IconType == icon;
        if (mine && entry.BarImage) entry.BarImage->SetFillAmount(fraction);
        // Announcing 0.4 for Combat fills and shows the Combat bar; announcing 0 for it afterwards
        // empties and hides it.
        if (entry.TimerObject) entry.TimerObject->SetActive(mine && fraction > 0.0f);
    }
}

}  // namespace MissionMap

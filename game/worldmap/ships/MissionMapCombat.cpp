/*
 * Connects the start-combat event to a yes-or-no panel whose showing and hiding come from the base
 * menu. The ship sent with the event is dropped on the way to Show, so nothing here tells the
 * loader whom to fight.
 */
#include "game/worldmap/ships/MissionMapCombat.h"

#include "engine/core/Time.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/worldmap/MissionMapEvents.h"

namespace MissionMap {

void MissionMapCombat::OnEnable() {
    MissionMapEvents::OnStartCombat.Add(this,
                                        [this](engine::Transform* ship) { OnOpenMenu(ship); });
}

void MissionMapCombat::OnDisable() {
    MissionMapEvents::OnStartCombat.RemoveAll(this);
}

void MissionMapCombat::OnOpenMenu(engine::Transform*) {
    OnOpenMenu();
}

void MissionMapCombat::OnMenuYes() {
    engine::Time::SetTimeScale(1.0f);
    if (LoadInScenes* loader = LoadInScenes::Instance()) loader->LoadGameplay(CampaignMap::Default);
}

void MissionMapCombat::OnMenuNo() {
    MissionMapMenu::OnMenuNo();
}

}  // namespace MissionMap

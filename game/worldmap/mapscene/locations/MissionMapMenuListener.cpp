/*
 * Forwards the show and close events of the more-games page to the map's menu events, with
 * `paused` remembering that an open was reported and not yet closed. The listeners are added once
 * in Awake and taken off in OnDestroy, so a page that first appears after Awake is not heard.
 */
#include "game/worldmap/mapscene/locations/MissionMapMenuListener.h"

#include "engine/core/Ref.h"
#include "game/liveops/houseads/moregames/MoreGamesManager.h"
#include "game/worldmap/api/MissionMapEvents.h"

namespace MissionMap {

using Quorvale::MoreGames::MoreGamesManager;

void MissionMapMenuListener::Awake() {
    paused = false;
    MoreGamesManager* page = MoreGamesManager::UnSafeInstance();
    if (!page || !engine::IsAlive(page)) return;
    page->ShowEventHandler().AddListener(this, &MissionMapMenuListener::OpenMenu);
    page->CloseEventHandler().AddListener(this, &MissionMapMenuListener::CloseMenu);
}

void MissionMapMenuListener::OnDestroy() {
    MoreGamesManager* page = MoreGamesManager::UnSafeInstance();
    if (!page || !engine::IsAlive(page)) return;
    page->ShowEventHandler().RemoveListener(this, &MissionMapMenuListener::OpenMenu);
    page->CloseEventHandler().RemoveListener(this, &MissionMapMenuListener::CloseMenu);
}

void MissionMapMenuListener::OpenMenu() {
    if (paused) return;
    paused = true;
    MissionMapEvents::OpenMenu();
}

void MissionMapMenuListener::CloseMenu() {
    if (!paused) return;
    // `paused` is still true while this event runs, so a show raised from inside it is ignored.
    MissionMapEvents::CloseMenu();
    paused = false;
}

}  // namespace MissionMap

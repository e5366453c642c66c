/*
 * Passes a chosen faction number on to EventManager; calls before the first OnEnable are dropped.
 */
#include "game/items/harbourtown/FactionToggle.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "game/foundation/events/EventManager.h"

void FactionToggle::OnEnable() {
    // A switcher that is already assigned is kept.
    if (!switchMenu) switchMenu = GetComponent<Quorvale::UI::UISwitchMenu>();
    setUp = true;
}

void FactionToggle::ChangeFaction(int faction) {
    if (setUp) EventManager::FactionChanged(faction);
}

void FactionToggle::RemapReferences(const engine::CloneMap& map) {
    switchMenu = map.Remap(switchMenu);
}

/*
 * Sorts pointer events into single-finger drags and pinches by the number of touches down at that
 * moment, and passes them on through MissionMapEvents. The pinching flag is shared by drag and
 * release: a two-finger drag sets it, and it holds back single-finger drags until a finger lifts,
 * so the map does not jump as a pinch ends.
 */
#include "game/worldmap/mapscene/view/MissionMapTouchPanel.h"

#include "engine/input/Input.h"
#include "engine/ui/PointerEventData.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/worldmap/api/MissionMapEvents.h"

namespace {

engine::Vector3 Screen(engine::Vector2 p) {
    return {p.x, p.y, 0.0f};
}

}  // namespace

void MissionMapTouchPanel::OnEnable() {
    if (auto* menus = Quorvale::UI::MenuManager::Instance()) {
        menus->OnMenuChanged.Add(this, &MissionMapTouchPanel::OnMenuChanged);
        subscribed_ = true;
    }
}

void MissionMapTouchPanel::OnDisable() {
    if (!subscribed_) return;
    if (auto* menus = Quorvale::UI::MenuManager::Instance()) menus->OnMenuChanged.RemoveAll(this);
    subscribed_ = false;
}

void MissionMapTouchPanel::OnPointerDown(engine::PointerEventData& eventData) {
    if (disableTouchPanel) return;
    MissionMapEvents::MapTouch(Screen(eventData.position));
}

void MissionMapTouchPanel::OnDrag(engine::PointerEventData& eventData) {
    if (disableTouchPanel) return;
    const int touches = engine::Input::touchCount();
    if (touches == 2) {
        pinching = true;
        MissionMapEvents::MapPinch(engine::Input::GetTouch(0), engine::Input::GetTouch(1));
    } else if (touches <= 1 && !pinching) {
        // A count of 0 also passes, so a drag that reports no touches still moves the map. Three
        // or more touches send nothing and leave pinching as it was.
        MissionMapEvents::MapDrag(Screen(eventData.position), Screen(eventData.delta));
    }
}

void MissionMapTouchPanel::OnPointerUp(engine::PointerEventData& eventData) {
    if (disableTouchPanel) return;
    const int touches = engine::Input::touchCount();
    if (touches == 1 || touches == 2) pinching = false;
    MissionMapEvents::MapRelease(Screen(eventData.position));
}

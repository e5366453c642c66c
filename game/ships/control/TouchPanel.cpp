/*
 * Feeds touches to the event hub along two paths. Positions and raw pixel deltas go out at once,
 * while drags also add up in force, which Update decays and sends on as x and y acceleration.
 */
#include "game/ships/control/TouchPanel.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerEventData.h"
#include "game/foundation/events/EventManager.h"

void TouchPanel::Start() {
    cam = engine::Camera::main();
}

void TouchPanel::OnPointerDown(engine::PointerEventData& eventData) {
    origin = eventData.position;
    OnTouch.Invoke();
    EventManager::TouchPanelInput(
        engine::Vector3(eventData.position.x, eventData.position.y, 0.0f));
}

void TouchPanel::OnPointerUp(engine::PointerEventData& /*eventData*/) {
    OnRelease.Invoke();
}

void TouchPanel::OnDrag(engine::PointerEventData& eventData) {
    engine::Vector2 d = eventData.delta;
    if (UniformDrag && cam) {
        // The conversion is meant for points, so the converted origin is subtracted to leave a
        // pure offset.
        const engine::Vector3 v = cam->ScreenToViewportPoint(engine::Vector3(d.x, d.y, 0.0f)) -
                                  cam->ScreenToViewportPoint(engine::Vector3());
        d = engine::Vector2(v.x, v.y);
    }
    force = force + d * (engine::Time::unscaledDeltaTime() * Multiplier);
    EventManager::DragInputBattleMap(
        engine::Vector3(eventData.position.x, eventData.position.y, 0.0f),
        engine::Vector3(eventData.delta.x, eventData.delta.y, 0.0f));
}

void TouchPanel::Update() {
    // With the default Drag, a force of 10 becomes 9.8, then 9.604. It is sent only when it
    // differs from the last one sent, so a panel at rest stays quiet.
    force = force * Drag;
    if (!(force == prevDrag)) {
        EventManager::UpdateXAcceleration(force.x);
        EventManager::UpdateYAcceleration(force.y);
        prevDrag = force;
    }
}

/*
 * Turns pointer events on the wheel's rectangle into a steering value sent through one static
 * event. Press and drag both go through Steer, while release and disabling both send 0, guarded by
 * held_ so that the zero goes out once per hold.
 */
#include "game/ships/control/SteeringWheel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/StaticState.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

decltype(SteeringWheel::OnSteeringInputChanged) SteeringWheel::OnSteeringInputChanged;
SALTREIGN_RESET_STATIC_IN(Events, SteeringWheel::OnSteeringInputChanged,
                          SteeringWheel::OnSteeringInputChanged.Clear());
decltype(SteeringWheel::Held) SteeringWheel::Held = false;
SALTREIGN_RESET_STATIC(SteeringWheel::Held, SteeringWheel::Held = false);

void SteeringWheel::OnPointerDown(engine::PointerEventData& eventData) {
    held_ = true;
    Held = true;
    Steer(eventData.position);
}

void SteeringWheel::OnDrag(engine::PointerEventData& eventData) {
    if (held_) Steer(eventData.position);
}

void SteeringWheel::OnPointerUp(engine::PointerEventData& /*eventData*/) {
    if (!held_) return;
    held_ = false;
    Held = false;
    OnSteeringInputChanged.Invoke(0.0f);
}

// A wheel disabled in mid-hold must let go here as well; otherwise Held would stay true and
// listeners would keep the last steering value.
void SteeringWheel::OnDisable() {
    if (!held_) return;
    held_ = false;
    Held = false;
    OnSteeringInputChanged.Invoke(0.0f);
}

void SteeringWheel::Steer(engine::Vector2 screenPoint) {
    auto* rect = GetComponent<engine::RectTransform>();
    if (!rect) return;
    // On an overlay canvas the corners are screen points: 0 left bottom, 2 right top.
    const auto corners = rect->GetWorldCorners();
    const float half = (corners[2].x - corners[0].x) * 0.5f;
    if (half <= 0.0f) return;
    const float centre = (corners[2].x + corners[0].x) * 0.5f;
    // With the edges at x 100 and 300, half is 100 and centre 200: a finger at 250 gives 0.5, and
    // one at 350 is clamped to 1.
    OnSteeringInputChanged.Invoke(
        engine::Mathf::Clamp((screenPoint.x - centre) / half, -1.0f, 1.0f));
}

#include "game/presentation/text/DragPanel.h"

#include <cmath>
#include <limits>

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/ui/PointerEventData.h"

namespace Quorvale::UI {

void DragPanel::OnPointerDown(engine::PointerEventData&) {
    OnTouch.Invoke();
    force = 0.0f;
    isDragging = true;
}

void DragPanel::OnPointerUp(engine::PointerEventData&) {
    OnRelease.Invoke();
    isDragging = false;
}

void DragPanel::OnDrag(engine::PointerEventData& data) {
    const float delta = data.delta.x * engine::Time::unscaledDeltaTime() * Multiplier;
    if (std::fabs(prevDrag) > std::fabs(delta))
        force = delta;
    else
        force += delta;
}

void DragPanel::Update() {
    if (!isDragging) {
        force *= Drag;
        // Below the smallest normal float the decay rounds back to the same value and never
        // reaches "about 0"; such a force is 0 too.
        if (engine::Mathf::Approximately(force, 0.0f) ||
            std::fabs(force) < std::numeric_limits<float>::min())
            force = 0.0f;
    }
    if (force != prevDrag) {
        OnForceChanged.Invoke(force);
        prevDrag = force;
    }
}

}  // namespace Quorvale::UI

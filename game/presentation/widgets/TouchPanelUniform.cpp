/*
 * Drag notifications push the force, and each frame's update shrinks it and then reports it
 * through OnDragChanged.
 */
#include "game/presentation/widgets/TouchPanelUniform.h"

#include "engine/core/Time.h"
#include "engine/ui/PointerEventData.h"

namespace Quorvale::UI {

void TouchPanelUniform::OnDrag(engine::PointerEventData& data) {
    if (!cam) return;
    const engine::Vector3 moved = cam->ScreenToViewportPoint({data.delta.x, data.delta.y, 0.0f});
    dragFactor = engine::Time::unscaledDeltaTime() * Multiplier;
    force = force + engine::Vector2(moved.x, moved.y) * dragFactor;
}

// With Drag at 0.98, a force of (10, 5) becomes (9.8, 4.9) here before it is compared with
// prevDrag.
void TouchPanelUniform::Update() {
    force = force * Drag;
    if (force.x != prevDrag.x && force.y != prevDrag.y) {
        prevDrag = force;
        OnDragChanged.Invoke(force);
    }
}

}  // namespace Quorvale::UI

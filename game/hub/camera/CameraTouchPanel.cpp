#include "game/hub/camera/CameraTouchPanel.h"

#include "engine/core/Time.h"
#include "engine/ui/PointerEventData.h"

namespace Quorvale::Hub {

void CameraTouchPanel::OnBeginDrag(engine::PointerEventData&) {
    dragging_ = true;
}

void CameraTouchPanel::OnDrag(engine::PointerEventData& data) {
    dragging_ = true;
    movedThisFrame_ = true;
    DragForce = {data.delta.x * Multiplier * (InvertX ? -1.0f : 1.0f),
                 data.delta.y * Multiplier * (InvertY ? -1.0f : 1.0f)};
}

void CameraTouchPanel::OnEndDrag(engine::PointerEventData&) {
    dragging_ = false;
}

void CameraTouchPanel::Update() {
    // A finger held still gives no force; a lifted one lets the last force run out.
    if (dragging_) {
        if (!movedThisFrame_) DragForce = {};
    } else {
        DragForce = DragForce - DragForce * (Drag * engine::Time::unscaledDeltaTime());
        if (DragForce.SqrMagnitude() < 1e-8f) DragForce = {};
    }
    movedThisFrame_ = false;
}

}  // namespace Quorvale::Hub

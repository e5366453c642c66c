#pragma once

#include "engine/core/AuthoredEvent.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/EventHandlers.h"

namespace Quorvale::UI {

// Turns a vertical swipe on a handle into open (downwards past 50 units) and close (upwards
// past 50 units) events; each ends the drag.
class OpenMenuDrag : public engine::Behaviour,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler,
                     public engine::IDragHandler,
                     public engine::IPointerClickHandler {
public:
    engine::AuthoredEvent<> OnOpen, OnClose, OnClick;
    float force = 0.0f;  // screen units, upwards positive
    bool isDragging = false;

    void OnPointerDown(engine::PointerEventData&) override {
        force = 0.0f;
        isDragging = true;
    }
    void OnPointerUp(engine::PointerEventData&) override { isDragging = false; }
    void OnDrag(engine::PointerEventData& data) override { DragStep(data.delta.y); }
    void OnPointerClick(engine::PointerEventData&) override { OnClick.Invoke(); }

    // One drag step of `dy` screen units.
    void DragStep(float dy) {
        if (!isDragging) return;
        force += dy;
        if (force < -50.0f) {
            OnOpen.Invoke();
        } else if (force > 50.0f) {
            OnClose.Invoke();
        } else {
            return;
        }
        isDragging = false;
        force = 0.0f;
    }
};

}  // namespace Quorvale::UI

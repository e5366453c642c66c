#pragma once

#include "engine/core/AuthoredEvent.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/EventHandlers.h"

namespace Quorvale::UI {

using OnDragEvent = engine::AuthoredEvent<float>;

// Turns horizontal swipes over a panel into a force: while dragging each move adds the
// pointer's horizontal movement times the real frame time times Multiplier (a move smaller
// than the last reported force replaces it); after release the force keeps the share Drag per
// frame and snaps to 0 once it is about 0. Each frame in which it changed, OnForceChanged
// reports it.
class DragPanel : public engine::Behaviour,
                  public engine::IPointerDownHandler,
                  public engine::IPointerUpHandler,
                  public engine::IDragHandler {
public:
    float Drag = 0.98f;  // share kept per frame after release
    float Multiplier = 1.0f;
    float force = 0.0f;
    engine::AuthoredEvent<> OnTouch, OnRelease;
    OnDragEvent OnForceChanged;
    float prevDrag = 0.0f;  // the force last reported
    int prevSign = 1;
    bool isDragging = false;

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;

protected:
    void Update() override;
};

}  // namespace Quorvale::UI

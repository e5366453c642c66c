#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Vector2.h"
#include "engine/ui/EventHandlers.h"

namespace Quorvale::Hub {

// A screen area whose drags turn what the hub camera frames. While a drag goes on, DragForce
// is the pointer movement of the last drag event times Multiplier (each axis negated when
// inverted); without a drag it decays every frame by DragForce x Drag x frame time (real time).
class CameraTouchPanel : public engine::Behaviour,
                         public engine::IBeginDragHandler,
                         public engine::IDragHandler,
                         public engine::IEndDragHandler {
public:
    float Multiplier = 0.5f;
    float Drag = 10.0f;
    bool InvertX = false;
    bool InvertY = false;
    engine::Vector2 DragForce;

    bool Dragging() const { return dragging_; }

    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Update() override;

private:
    bool dragging_ = false;
    bool movedThisFrame_ = false;
};

}  // namespace Quorvale::Hub

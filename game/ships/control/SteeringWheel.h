#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/ui/EventHandlers.h"

// The on-screen steering wheel. A finger on it steers by how far right or left of the wheel's
// centre it is (-1 at the left edge, 1 at the right, shaped by nothing else); lifting it
// brings the wheel back to 0. Every wheel reports to the same listeners, and `Held` tells
// whether a finger holds one.
class SteeringWheel : public engine::Behaviour,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler,
                      public engine::IDragHandler {
public:
    static engine::Event<float> OnSteeringInputChanged;
    static bool Held;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void OnDisable() override;

private:
    void Steer(engine::Vector2 screenPoint);
    bool held_ = false;
};

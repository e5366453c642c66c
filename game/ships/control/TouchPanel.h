#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class Camera;
}

// The battle map's drag panel: a press announces its screen point (the mortar aims with it);
// a drag builds a force that turns the camera like tilting does and decays by 2 % per frame.
class TouchPanel : public engine::Behaviour,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler,
                   public engine::IDragHandler {
public:
    engine::Vector2 origin;  // last press position
    float Drag = 0.98f;      // share of the force kept per frame
    float Multiplier = 1.0f;
    engine::Vector2 force;
    engine::Event<> OnTouch;
    engine::Event<> OnRelease;
    bool UniformDrag = false;  // drags in fractions of the screen instead of pixels
    engine::Vector2 prevDrag;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::Camera> cam;
};

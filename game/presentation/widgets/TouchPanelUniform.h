#pragma once

#include "engine/core/AuthoredEvent.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventHandlers.h"

namespace Quorvale::UI {

// A drag area that turns finger drags into a decaying 2D force, for spinning a displayed
// object. Each drag adds the pointer's movement in viewport units times the real frame time
// times Multiplier; every frame the force keeps the share Drag (per frame, not per second).
// OnDragChanged reports the force when both of its components changed since the last report.
class TouchPanelUniform : public engine::Behaviour, public engine::IDragHandler {
public:
    float Drag = 0.98f;  // share kept per frame
    float Multiplier = 1.0f;
    engine::Vector2 force{};
    engine::Vector2 prevDrag{};  // the force last reported
    float dragFactor = 0.0f;     // of the last drag notification
    engine::AuthoredEvent<engine::Vector2> OnDragChanged;
    engine::Ref<engine::Camera> cam;

    engine::Vector2 Force() const { return force; }
    void ResetForce() { force = {}; }

    void OnDrag(engine::PointerEventData& data) override;

protected:
    void Awake() override {
        if (!cam) cam = engine::Camera::main();
    }
    void Update() override;
};

}  // namespace Quorvale::UI

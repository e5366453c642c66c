#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "game/presentation/widgets/UIButton.h"

namespace Quorvale::UI {

// A button the player drags with a finger. Pressed while interactable, its target follows the
// pointer once per frame (at the end of the frame), keeping the grab offset or, with
// SnapToCursor, with its pivot under the pointer, until the pointer is released or
// UseDragControls is cleared; then DragEnd runs in that frame and the drag is over. Pointer
// positions are screen pixels taken as world coordinates (an interface drawn in screen space).
//
// When created it sets up what it needs: target (own transform), rectangle, a 2D box collider
// the size of the rectangle (for drop zones) and an image as its graphic.
class UIDraggable : public UIButton {
public:
    bool SnapToCursor = false;
    engine::Ref<engine::BoxCollider2D> myColl;
    engine::Vector3 offset{};  // pointer minus target position at the press, pixels
    bool pointerDown = false;
    bool UseDragControls = true;
    engine::Ref<engine::Camera> uiCamera;  // kept for interfaces not drawn in screen space

    using UIButton::SetRect;
    using UIButton::SetTarget;

    virtual void AutoSetup();
    virtual void SetTarget();
    virtual void SetRect();
    virtual void SetColliders();
    virtual void SetImage();
    virtual void SetDraggedPosition(engine::PointerEventData& data);
    virtual void DragInitiate(engine::PointerEventData& data) {}
    virtual void DragStart() {}
    virtual void DragUpdate(engine::PointerEventData& data);
    virtual void DragEnd(engine::PointerEventData& data) {}

    void OnPointerClick(engine::PointerEventData& data) override;
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerEnter(engine::PointerEventData& data) override;
    void OnPointerExit(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void Reset() override;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Routine DragRoutine(std::shared_ptr<engine::PointerEventData> data);
};

}  // namespace Quorvale::UI

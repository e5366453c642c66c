#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/physics/Collider2D.h"
#include "game/presentation/widgets/UIButton.h"

namespace Quorvale::UI {

class UIDraggable;

// A drop zone: a trigger rectangle that remembers the draggable lying over it. The last
// draggable to enter is current; it stays current until that same draggable leaves (another
// one leaving does not make the zone forget it). Enter and exit notifications of the pointer
// are ignored.
//
// When created it sets up a trigger 2D box collider (sized to its rectangle with
// AutoSizeCollider), a kinematic 2D body and an image as its graphic.
class UIDroppable : public UIButton {
public:
    bool AutoSizeCollider = true;
    engine::Ref<engine::BoxCollider2D> myColl;
    engine::Ref<UIDraggable> current;

    using UIButton::SetRect;
    using UIButton::SetTarget;

    UIDraggable* Current() const { return current.Get(); }
    int Order() const { return 1; }

    virtual void AutoSetup();
    virtual void SetTarget();
    virtual void SetRect();
    virtual void SetCollider();
    virtual void SetImage();

    // Settles a dropped object under the drop zone, drawn last among its children.
    engine::Routine MoveToPosition(engine::Ref<engine::Transform> object);

    void OnPointerEnter(engine::PointerEventData&) override {}
    void OnPointerExit(engine::PointerEventData&) override {}
    void Reset() override;

protected:
    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
};

}  // namespace Quorvale::UI

/*
 * Adds dragging to the button's press and release. A press records the grab offset and starts a
 * coroutine that moves the target at the end of each frame while pointerDown and UseDragControls
 * hold. Unlike the plain button, it ignores pointer notifications completely while not
 * interactable, so neither the behaviours nor the toggle flag react.
 */
#include "game/presentation/widgets/UIDraggable.h"

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "game/foundation/devtools/debug/DebugTools.h"
#include "game/presentation/widgets/UISetup.h"

namespace Quorvale::UI {

void UIDraggable::Awake() {
    // The base hook runs first, so the behaviours are already initialised when AutoSetup goes
    // through the setup steps.
    UIButton::Awake();
    AutoSetup();
    if (!uiCamera) uiCamera = engine::Camera::main();
}

void UIDraggable::Reset() {
    UIButton::Reset();
    AutoSetup();
}

// The rectangle has to come before the colliders, whose size is taken from it.
void UIDraggable::AutoSetup() {
    SetTarget();
    SetRect();
    SetColliders();
    SetImage();
}

void UIDraggable::SetTarget() {
    UISetup::SetTarget(*this);
}

void UIDraggable::SetRect() {
    UISetup::SetRect(*this);
}

void UIDraggable::SetColliders() {
    // A collider that is already assigned keeps its size.
    if (myColl) return;
    myColl = UISetup::BoxColliderOf(*this);
    if (myColl && Rect()) myColl->SetSize(Rect()->rect().size());
}

void UIDraggable::SetImage() {
    UISetup::SetImage(*this);
}

// A fallback for a target that is unset when enabled: the button's own transform is used and the
// substitution is logged as an error.
void UIDraggable::OnEnable() {
    if (Target()) return;
    UIButton::SetTarget(transform());
    engine::Log::Error(
        DebugTools::UnsetField("UIDraggable", gameObject()->name(), "Target", transform()->name()));
}

void UIDraggable::OnPointerClick(engine::PointerEventData& data) {
    if (Interactable()) UIButton::OnPointerClick(data);
}

void UIDraggable::OnPointerEnter(engine::PointerEventData& data) {
    if (Interactable()) UIButton::OnPointerEnter(data);
}

void UIDraggable::OnPointerExit(engine::PointerEventData& data) {
    if (Interactable()) UIButton::OnPointerExit(data);
}

void UIDraggable::OnPointerUp(engine::PointerEventData& data) {
    if (!Interactable()) return;
    UIButton::OnPointerUp(data);
    pointerDown = false;
}

void UIDraggable::OnPointerDown(engine::PointerEventData& data) {
    if (!Interactable() || !Target()) return;
    UIButton::OnPointerDown(data);
    // Must be set before the drag starts, because the routine ends as soon as it finds this false.
    pointerDown = true;
    const engine::Vector3 at = Target()->position();
    // A press at (110, 60) on a target at (100, 50) stores (10, 10). When the pointer reaches
    // (150, 80), DragUpdate puts the target at (140, 70), so it does not jump at the press.
    offset = {data.position.x - at.x, data.position.y - at.y, 0.0f};
    engine::Log::Info("Down!");
    SetDraggedPosition(data);
}

void UIDraggable::SetDraggedPosition(engine::PointerEventData& data) {
    // The event system keeps its pointer data current while the pointer moves; hold it.
    std::shared_ptr<engine::PointerEventData> held = data.weak_from_this().lock();
    // Data not owned by a shared pointer is copied, because the coroutine outlives this call.
    if (!held) held = std::make_shared<engine::PointerEventData>(data);
    StartCoroutine(DragRoutine(std::move(held)));
}

engine::Routine UIDraggable::DragRoutine(std::shared_ptr<engine::PointerEventData> data) {
    DragInitiate(*data);
    for (;;) {
        co_await engine::WaitForEndOfFrame();
        // Checked after the wait and before moving, so the target stays put in the frame that ends
        // the drag.
        if (!pointerDown || !UseDragControls) break;
        DragUpdate(*data);
    }
    DragEnd(*data);
}

void UIDraggable::DragUpdate(engine::PointerEventData& data) {
    engine::Transform* target = Target();
    if (!target) return;
    // Snapping also sets z to 0, while the offset branch keeps the target's z.
    if (SnapToCursor)
        target->SetPosition({data.position.x, data.position.y, 0.0f});
    else
        target->SetPosition(
            {data.position.x - offset.x, data.position.y - offset.y, target->position().z});
}

}  // namespace Quorvale::UI

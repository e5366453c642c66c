#pragma once

#include "engine/physics/Collider2D.h"
#include "game/presentation/widgets/UIButton.h"

namespace Quorvale::UI {

// The set-up steps the drag-and-drop buttons share.
struct UISetup {
    // No target: the button's own transform.
    static void SetTarget(UIButton& button);
    // The target when it is a layout rectangle, else none.
    static void SetRect(UIButton& button);
    // The 2D box collider of the target's object, added when missing.
    static engine::BoxCollider2D* BoxColliderOf(UIButton& button);
    // No graphic: the target object's image, added when there is none.
    static void SetImage(UIButton& button);
};

}  // namespace Quorvale::UI

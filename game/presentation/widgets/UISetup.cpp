/*
 * Fills in the parts a button lacks, working on the object of its target. SetTarget has to come
 * first, because the other steps read the target.
 */
#include "game/presentation/widgets/UISetup.h"

#include "engine/ui/Image.h"

namespace Quorvale::UI {

void UISetup::SetTarget(UIButton& button) {
    if (!button.Target()) button.SetTarget(button.transform());
}

void UISetup::SetRect(UIButton& button) {
    button.SetRect(dynamic_cast<engine::RectTransform*>(button.Target()));
}

engine::BoxCollider2D* UISetup::BoxColliderOf(UIButton& button) {
    engine::Transform* target = button.Target();
    if (!target) return nullptr;
    engine::GameObject* object = target->gameObject();
    // A collider already on the object is reused, so repeated calls do not pile up colliders.
    auto* collider = object->GetComponent<engine::BoxCollider2D>();
    return collider ? collider : object->AddComponent<engine::BoxCollider2D>();
}

void UISetup::SetImage(UIButton& button) {
    // A graphic already assigned is left alone.
    if (button.Graphic() || !button.Target()) return;
    engine::GameObject* object = button.Target()->gameObject();
    auto* image = object->GetComponent<engine::Image>();
    button.SetGraphic(image ? image : object->AddComponent<engine::Image>());
}

}  // namespace Quorvale::UI

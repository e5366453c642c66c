/*
 * Moves an image with the pointer between BeginDrag and EndDrag and counts trigger overlaps on the
 * way. Disabling puts the default sprite back, so UpdateItem has to set the item's picture again
 * for the next drag.
 */
#include "game/items/equipment/fitting/DragPart.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Quorvale::Equipment {

void DragPart::RemapReferences(const engine::CloneMap& map) {
    Icon = map.Remap(Icon);
    _dragRect = map.Remap(_dragRect);
}

void DragPart::UpdateItem(const std::shared_ptr<ItemData>& item) {
    if (Icon && item && item->Icon) Icon->SetSprite(item->Icon->Sprite());
}

void DragPart::BeginDrag(engine::PointerEventData& data) {
    if (!_dragRect) _dragRect = GetComponent<engine::RectTransform>();
    // Moved before it is shown, so the icon does not appear where the last drag left it.
    Drag(data);
    gameObject()->SetActive(true);
}

void DragPart::Drag(engine::PointerEventData& data) {
    engine::Transform* t = _dragRect ? _dragRect->transform() : transform();
    t->SetPosition({data.position.x, data.position.y, t->position().z});
}

void DragPart::EndDrag(engine::PointerEventData& /*data*/) {
    // Deactivating also runs OnDisable, which restores the default sprite.
    gameObject()->SetActive(false);
}

void DragPart::OnDisable() {
    if (Icon && DefaultSprite) Icon->SetSprite(DefaultSprite);
}

void DragPart::OnTriggerEnter2D(engine::Collider2D& /*other*/) {
    ++counter;
}

void DragPart::OnTriggerExit2D(engine::Collider2D& /*other*/) {
    --counter;
}

}  // namespace Quorvale::Equipment

#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEventData.h"
#include "game/items/equipment/ItemData.h"

namespace engine {
class Collider2D;
class Image;
class RectTransform;
struct Sprite;
}  // namespace engine

namespace Quorvale::Equipment {

// The drag icon: an image that follows the pointer while an item is dragged and counts the
// slot triggers it overlaps. Its object carries a trigger box and a kinematic 2D body; hiding
// it ends its overlaps (the counter follows the trigger exits, it is never reset).
class DragPart : public engine::Behaviour {
public:
    engine::Ref<engine::Image> Icon;
    std::shared_ptr<engine::Sprite> DefaultSprite;
    engine::Ref<engine::RectTransform> _dragRect;  // looked up when not authored
    std::int32_t counter = 0;

    bool TouchingSlot() const { return counter > 0; }

    void UpdateItem(const std::shared_ptr<ItemData>& item);
    // Places the icon at the pointer (keeping its z) and shows it.
    void BeginDrag(engine::PointerEventData& data);
    void Drag(engine::PointerEventData& data);
    void EndDrag(engine::PointerEventData& data);

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnDisable() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
};

}  // namespace Quorvale::Equipment

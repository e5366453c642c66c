#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/items/equipment/ItemData.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace Quorvale::Equipment {

// One equipment slot: the item's icon (the default sprite when empty), its rarity glow and
// level badge, or the empty mark. (The shown item only; the selection, the drag and the drop
// target come with Equipment slots and dragging, the part scroll, the equipment screen
// framework.)
class ItemSlot : public engine::Behaviour {
public:
    engine::Ref<engine::Image> Icon;
    engine::Ref<engine::Image> Glow;                 // optional
    engine::Ref<engine::GameObject> EmptyIcon;       // optional
    engine::Ref<engine::GameObject> LevelContainer;  // optional
    engine::Ref<engine::Text> Level;
    std::shared_ptr<engine::Sprite> defaultSprite;
    std::shared_ptr<ItemData> CurItem;

    // Shows the item; none, or one without an icon, resets the slot.
    virtual void UpdateItem(const std::shared_ptr<ItemData>& item);
    virtual void SetComparison(bool state, const std::shared_ptr<ItemData>& item) {}
    virtual void Reset();

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
};

}  // namespace Quorvale::Equipment

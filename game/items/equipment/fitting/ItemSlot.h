#pragma once

#include <functional>
#include <memory>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PointerEventData.h"
#include "game/items/equipment/ItemData.h"
#include "game/presentation/widgets/UIButton.h"

namespace engine {
class Collider2D;
class Image;
struct Sprite;
class Text;
class Transform;
}  // namespace engine

namespace Quorvale::Equipment {

// One equipment slot button: the item's icon (the default sprite when empty), its rarity glow
// and level badge, or the empty mark; the button's selected flag is the slot's selection (slot
// templates are toggle buttons, so a click flips it). A press on a slot with an item that
// moves far enough, and lasts longer than 0.2 s of game time, becomes a drag; the back key
// during a press acts as a release. It is also a drop target: while compatible it follows the
// drag icon's 2D trigger (entered, then inside its square, then left).
class ItemSlot : public UI::UIButton {
public:
    enum class DroppableContainerState : int { None = 0, ObjectEntered = 1, ObjectInside = 2 };

    static constexpr float kDragThreshold = 30.0f;  // summed squared movement, pixels²
    static constexpr float kDragDelay = 0.2f;       // s of game time after the press
    static constexpr float kIncompatibleAlpha = 0.35f;
    static constexpr float kFadeSeconds = 0.3f;
    static constexpr int kEscapePriority = 14;

    engine::Ref<engine::GameObject> Selection;  // optional
    engine::Ref<engine::Image> Incompatible;
    engine::Ref<engine::Image> Icon;
    engine::Ref<engine::Image> Glow;                 // optional
    engine::Ref<engine::GameObject> EmptyIcon;       // optional
    engine::Ref<engine::GameObject> LevelContainer;  // optional
    engine::Ref<engine::Text> Level;
    std::function<void()> OnSelectionChanged;
    std::function<void(engine::PointerEventData&)> OnDragStarted;
    std::function<void()> OnDragEnded;
    std::function<void(engine::PointerEventData&)> OnDragging;
    std::function<void(DroppableContainerState)> OnDroppableStateChanged;
    std::shared_ptr<engine::Sprite> defaultSprite;
    std::shared_ptr<ItemData> CurItem;
    float extent = 25.0f;  // half side of the drop square, world units
    bool isCompatible = true;
    DroppableContainerState state = DroppableContainerState::None;
    engine::tween::Tween tween;
    bool pointerDown = false;
    bool dragging = false;
    float startTime = 0.0f;  // s, game time of the press
    float dragValue = 0.0f;
    engine::Ref<engine::Transform> target;

    // Shows the item; none, or one without an icon, resets the slot.
    virtual void UpdateItem(const std::shared_ptr<ItemData>& item);
    virtual void SetComparison(bool state, const std::shared_ptr<ItemData>& item) {}
    virtual void SetDraggedPosition(engine::PointerEventData& data);
    virtual void TogglePreview(bool state, bool active) {}
    // Shows the empty slot.
    void Reset() override;

    void Select();
    void Deselect();
    // Fades the incompatible overlay in (not compatible) or out; the slot follows the drag
    // icon only while compatible.
    void SetCompatible(bool state, const std::shared_ptr<ItemData>& item);
    // Ends a press without OnDragEnded.
    void ForceQuitDragging();
    // The slot's world position, read once.
    engine::Vector3 Position();
    bool BoundsContains(engine::Vector3 point);

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnPointerClick(engine::PointerEventData& data) override;

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

private:
    engine::Routine DragRoutine(std::shared_ptr<engine::PointerEventData> data);
    void Release(engine::PointerEventData* data);
    void ChangeState(DroppableContainerState next);

    engine::Vector3 position_;
    std::shared_ptr<engine::PointerEventData> held_;
};

}  // namespace Quorvale::Equipment

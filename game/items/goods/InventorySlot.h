#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/items/api/InventoryItem.h"
#include "game/items/api/ItemType.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

// One cell of a goods grid: the stack it shows (kind, amount out of the grid's stack size),
// with the kind's icon and localised name, a fill and the amount text. A tap calls `Callback`
// with the cell. Cells are also used alone, for reward lines (gold included).
class InventorySlot : public engine::Behaviour {
public:
    ItemType Type = ItemType::None;  // None when empty
    int IndexNum = 0;                // position in its grid
    int ItemNum = 0;                 // the kind as a number
    std::shared_ptr<InventoryItem> curItem;
    engine::Ref<engine::Text> Namefield;  // optional
    engine::Ref<engine::Image> Spritefield;
    engine::Ref<engine::Image> CapacitySlider;  // optional: amount / MaxAmount
    engine::Ref<engine::Text> AmountText;       // optional
    int MaxAmount = 0;                          // the grid's stack size
    std::string AmountPrefix;                   // put before the amount when not empty
    std::function<void(InventorySlot*)> Callback;
    engine::Ref<engine::CanvasGroup> CanvasGroup;  // optional
    engine::Ref<engine::GameObject> Frame;         // optional: shown while the amount is above 0

    const std::shared_ptr<InventoryItem>& CurrentItem() const { return curItem; }
    int CurrentAmount() const { return currentAmount_; }
    // Also sets the cell's alpha (0.7 below 1, else 1) and shows the frame only above 0.
    void SetCurrentAmount(int amount);

    // Shows the record; an amount of 0 takes the record's own amount. A cell that already
    // shows that kind with that amount keeps its record and only refreshes its fill.
    virtual void Initialize(const std::shared_ptr<InventoryItem>& record, int amount);
    // A gold line (kind None): the icon, the localised "Header/Gold" and the amount.
    virtual void SetGoldReward(const InventoryItem& record);
    // Adds when it fits below MaxAmount; otherwise fills the cell and gives back the rest.
    void ReceiveAmount(int amount, bool& success, int& amountLeft);
    void DeductAmount(int amount, bool& empty, int& current);
    void SetCapacity();
    void ResetSlot();
    void OnClick();

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Localize();
    void ShowKind();

    int currentAmount_ = 0;
};

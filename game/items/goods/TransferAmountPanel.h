#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/EventHandlers.h"
#include "game/items/api/ItemType.h"

namespace engine {
class Image;
class Slider;
class Text;
}  // namespace engine
class InventorySlot;

// The amount selection both transfer screens share: the panel that opens on a tapped cell
// with the cell's icon, name, amount and fill, the chosen amount as "x" + amount, buttons and
// arrows that change it within 0..remainingAmount, and arrows that repeat while held: the
// step is added first after 0.25 s, then after each wait divided by 1.3 (never below 0.01 s),
// on real time, so it runs while the game's time scale is 0.
class TransferAmountPanel : public engine::Behaviour {
public:
    engine::Ref<engine::Slider> Slider;
    engine::Ref<engine::Text> Amount;  // "x" + the chosen amount
    engine::Ref<engine::Image> CurrentSelectedIcon;
    engine::Ref<engine::Text> CurrentSelectedAmount;
    engine::Ref<engine::Image> CurrentSelectedCapacitySlider;
    engine::Ref<engine::Text> CurrentSelectedName;
    engine::Ref<engine::Text> TitleText;
    int remainingAmount = 0;  // the most that may be chosen
    int targetAmount = 0;     // step of the held arrow
    bool arrowDown = false;

    void OnArrowClick(int step) { SetChosen(chosen_ + step); }
    void OnArrowDown(int step);
    void OnArrowUp();

    void RemapReferences(const engine::CloneMap& map) override;

    // The first wait of a held arrow and the rule for the next ones (seconds).
    static constexpr float kFirstRepeat = 0.25f;
    static float NextRepeat(float wait);

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnDisable() override;

    int Chosen() const { return chosen_; }
    // Clamps to 0..remainingAmount and writes the label.
    void SetChosen(int amount);
    // Fills the panel from the cell and sets the chosen amount to 0.
    void ShowSelection(const InventorySlot& cell);
    // Re-localises the selected kind's name (and, in subclasses, the title).
    virtual void Localize();

    ItemType selectedItem = ItemType::None;

private:
    engine::Routine Repeat();
    engine::Coroutine repeat_;
    int chosen_ = 0;
};

// An arrow of the amount panel that repeats while held: pointer down starts the panel's
// repeat with `Step`, pointer up stops it.
class HeldArrow : public engine::Behaviour,
                  public engine::IPointerDownHandler,
                  public engine::IPointerUpHandler {
public:
    engine::Ref<TransferAmountPanel> Panel;
    int Step = 1;

    void OnPointerDown(engine::PointerEventData&) override {
        if (Panel) Panel->OnArrowDown(Step);
    }
    void OnPointerUp(engine::PointerEventData&) override {
        if (Panel) Panel->OnArrowUp();
    }

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override { Panel = map.Remap(Panel); }
};

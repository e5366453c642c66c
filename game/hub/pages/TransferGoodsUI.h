#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/items/api/ItemType.h"
#include "game/presentation/widgets/UIButton.h"
#include "game/worldmap/api/TreasureID.h"

namespace Quorvale::Hub {

// The upgrade page's small popup. In its treasure mode it explains that a treasure still has to
// be found. In its goods mode it unloads goods of one kind from the ship's hold into the
// harbour's warehouse: DeliverSlider picks how many (from none up to what the hold carries and
// the warehouse can take), AmountText shows that number, DeliverAmountText the warehouse's
// count after the delivery against what the next level needs, and AmountImage fills by that
// share. Deliver hands the chosen number on and closes; closing forgets both callbacks (the
// cancel one runs first when set).
class TransferGoodsUI : public engine::Behaviour {
public:
    // What the goods mode shows: the kind, the warehouse's and the hold's counts, the room left
    // in the warehouse for the kind and the next level's need.
    struct Goods {
        ItemType Type = ItemType::None;
        int Warehouse = 0;
        int Hold = 0;
        int Room = 0;
        int Required = 0;
    };

    std::vector<engine::Ref<Quorvale::UI::UIButton>> CloseButtons;
    engine::Ref<Quorvale::UI::UIButton> DeliverButton;
    engine::Ref<engine::Text> AmountText;
    engine::Ref<engine::Text> DeliverAmountText;
    engine::Ref<engine::Text> TitleText;
    engine::Ref<engine::Image> ItemImage;
    engine::Ref<engine::Slider> DeliverSlider;
    engine::Ref<engine::GameObject> TransferGoodsPanel;
    engine::Ref<engine::GameObject> TreasureRequirementPanel;
    engine::Ref<engine::Image> AmountImage;

    void TreasurePopup(TreasureID treasure);
    // Opens the goods mode; `onDeliver` gets the chosen number when Deliver is pressed.
    void TransferPopup(const Goods& goods, std::function<void(int)> onDeliver);
    virtual void OnClickClose();
    virtual void OnClickDeliver();
    TreasureID Treasure() const { return _treasure; }
    // The number the slider stands at.
    int Chosen() const;

protected:
    void Awake() override;
    void OnDisable() override;
    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void Forget();
    void OnSliderChanged(float value);
    std::function<void()> _onCancel;
    std::function<void()> _onDeliver;
    TreasureID _treasure = TreasureID::None;
    Goods _goods;
};

}  // namespace Quorvale::Hub

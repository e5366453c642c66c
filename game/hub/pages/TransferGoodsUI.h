#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/presentation/widgets/UIButton.h"
#include "game/worldmap/TreasureID.h"

namespace Quorvale::Hub {

// The upgrade page's small popup. In its treasure mode it explains that a treasure still has to
// be found; its goods-transfer panel stays hidden (nothing fills it). Closing forgets both
// callbacks (the cancel one runs first when set).
class TransferGoodsUI : public engine::Behaviour {
public:
    std::vector<engine::Ref<Quorvale::UI::UIButton>> CloseButtons;
    engine::Ref<Quorvale::UI::UIButton> DeliverButton;
    engine::Ref<engine::Text> TitleText;
    engine::Ref<engine::GameObject> TransferGoodsPanel;
    engine::Ref<engine::GameObject> TreasureRequirementPanel;

    void TreasurePopup(TreasureID treasure);
    virtual void OnClickClose();
    virtual void OnClickDeliver();
    TreasureID Treasure() const { return _treasure; }

protected:
    void Awake() override;
    void OnDisable() override;
    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void Forget();
    std::function<void()> _onCancel;
    std::function<void()> _onDeliver;
    TreasureID _treasure = TreasureID::None;
};

}  // namespace Quorvale::Hub

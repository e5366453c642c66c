#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/api/CurrencyType.h"

// The panel that tells the player how much free gold or how many free gems arrived.
class ReceivedCurrencyMessage : public engine::Behaviour {
public:
    struct CurrencyIcon {
        ::CurrencyType CurrencyType = ::CurrencyType::HardCurrency;
        std::shared_ptr<engine::Sprite> Sprite;
    };

    engine::Ref<engine::Text> CurrencyText;
    engine::Ref<engine::Text> MessageText;
    engine::Ref<engine::Text> TitleText;
    engine::Ref<engine::Image> CurrencyImage;
    std::vector<CurrencyIcon> CurrencyIcons;

    // The currency's icon (unchanged without one), its title, the message and the amount.
    void SetCurrency(::CurrencyType currencyType, int amount);

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
};

#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/economy/api/CurrencyType.h"
#include "game/ships/api/SpecialType.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

// A buy button of a special power: a click pays `Price` in `currencyType` through the profile
// and adds `PowerUpAmount` to the owned count, which the profile saves at once together with
// the spent currency. Only gold (HardCurrency) and gems (IAPCurrency) buy anything; a button
// left at SoftCurrency does nothing, so the content check reports it.
//
// The button is the engine's plain Button on the same object (see SpecialTypes).
class PurchaseSpecialPower : public engine::Behaviour {
public:
    ::SpecialType SpecialType = ::SpecialType::Dash;
    int Price = 0;
    int PowerUpAmount = 1;
    engine::Ref<engine::Text> PriceText;  // may be empty
    CurrencyType currencyType = CurrencyType::SoftCurrency;
    engine::Ref<engine::Button> UIButton;

    void OnClick();

    // The buy buttons under `root` whose currency buys nothing, one line each naming `where`.
    static std::vector<std::string> CheckCurrencies(engine::GameObject& root,
                                                    const std::string& where);

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Awake() override;
    void OnDestroy() override;
};

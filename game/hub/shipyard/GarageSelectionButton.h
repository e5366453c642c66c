#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/presentation/widgets/UIButton.h"

namespace Quorvale::Garage {

class GaragePlayer;

// A widget of the shipyard's selection panel: set up with a callback, shown and hidden, and
// refreshed for the shown ship. The base does nothing.
class GarageSelectionButton : public engine::Behaviour {
public:
    virtual void Init(std::function<void()> callback) {}
    virtual void SetActive() {}
    virtual void SetInActive() {}
    virtual void Refresh(GaragePlayer* model) {}

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
};

// A button that runs its callback when pressed, shown and hidden with its object.
class ShopSelectButton : public GarageSelectionButton {
public:
    engine::Ref<Quorvale::UI::UIButton> Button;

    void Init(std::function<void()> callback) override;
    void SetActive() override;
    void SetInActive() override;
    void OnClick();

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override { Button = map.Remap(Button); }

protected:
    std::function<void()> _callback;
    engine::GameObject* _object = nullptr;
};

// The purchase button: as the select button, and it shows the shown ship's price in gold
// (purchase cost x the balance's combined purchase cost, with thousands separators).
class ShopBuyButton : public ShopSelectButton {
public:
    engine::Ref<engine::Text> CurrencyText;

    void Refresh(GaragePlayer* model) override;

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override {
        ShopSelectButton::RemapReferences(map);
        CurrencyText = map.Remap(CurrencyText);
    }
};

}  // namespace Quorvale::Garage

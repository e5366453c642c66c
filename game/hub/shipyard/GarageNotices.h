#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace Quorvale::UI {
class UIButton;
}

namespace Quorvale::Garage {

class GarageMenu;
class GaragePlayer;

// The shipyard's tier notice: shown (Notice) while the shown ship waits on a shipyard tier the
// building has not reached, with the tier it needs ("Tier 2"). Its button opens the building's
// upgrade page (OnOpenUpgradePage).
class GarageLevelRequiredUI : public engine::Behaviour {
public:
    engine::Ref<engine::Text> LevelRequiredText;
    engine::Ref<Quorvale::Garage::GarageMenu> GarageMenu;
    engine::Ref<engine::GameObject> Notice;

    void OnItemPurchased(GaragePlayer* model);
    void OnItemChanged();
    void OnOpenUpgradePage();

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool subscribed_ = false;
};

// The shipyard's treasure notice: shown while the shown ship waits on a treasure the player
// has not collected.
class GarageTreasureRequiredUI : public engine::Behaviour {
public:
    engine::Ref<Quorvale::Garage::GarageMenu> GarageMenu;
    engine::Ref<engine::GameObject> Notice;

    void OnItemPurchased(GaragePlayer* model);
    void OnItemChanged();

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool subscribed_ = false;
};

// A button of the shipyard that opens the shipyard building's own upgrade page
// (GarageMenu::HubMenuUpgrade) as a menu, with its open hooks.
class UpgradeGarageButton : public engine::Behaviour {
public:
    engine::Ref<Quorvale::Garage::GarageMenu> GarageMenu;

    void OnClick();

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;

private:
    engine::Ref<Quorvale::UI::UIButton> _button;
};

// A coming-soon overlay over one ship (ShipID) of the shipyard: it fades in, at one alpha unit
// per second of real time, while that ship is shown and not released, and out otherwise.
class ComingSoonShipYard : public engine::Behaviour {
public:
    static constexpr float kFadeSpeed = 1.0f;  // alpha per second, real time

    engine::Ref<Quorvale::Garage::GarageMenu> GarageMenu;
    std::string ShipID;
    engine::Ref<engine::CanvasGroup> Overlay;

    void OnItemChanged();

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnDisable() override;
    void Update() override;

private:
    float target_ = 0.0f;
    bool subscribed_ = false;
};

}  // namespace Quorvale::Garage

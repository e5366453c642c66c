#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
}

// The battle panel with the orders to the allies (attack, follow, stay, take command). It
// slides in on EventManager::ShowAllyCommandScreen and out on HideAllyCommandScreen, each over
// 1 s; a request for the state it is already in does nothing. The order buttons call
// GiveCommand, which raises the order's event for the allies' trees.
//
// The panel is authored at its hidden place (startPos); shown, it stands MoveDistance further
// along x (endPos).
class AllyOrders : public engine::Behaviour {
public:
    enum class AllyOrder : int { Attack = 0, Follow = 1, Stay = 2, Take_Command = 3 };

    float MoveDistance = 0.0f;  // along x between the two places, units
    std::vector<engine::Ref<engine::GameObject>> Buttons;
    AllyOrder lastOrder = AllyOrder::Attack;
    bool screenIsVisible = false;
    engine::Vector2 startPos;  // hidden (local)
    engine::Vector2 endPos;    // shown (local)

    // `order` is an AllyOrder value; any other value is stored and raises nothing.
    void GiveCommand(int order);
    void ToggleScreen(bool show);
    void OnShowAllyCommandScreen();
    void OnHideAllyCommandScreen();

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::tween::Tween slide_;
};

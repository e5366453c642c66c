#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/presentation/widgets/UISwitchMenu.h"

// Beside a tab switcher whose tabs are the nations: a control of the scene calls ChangeFaction
// with the nation's number, which is announced (EventManager's FactionChanged) once the toggle
// has found its switcher.
class FactionToggle : public engine::Behaviour {
public:
    engine::Ref<Quorvale::UI::UISwitchMenu> switchMenu;
    bool setUp = false;

    void ChangeFaction(int faction);

protected:
    void OnEnable() override;
    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;
};

#pragma once

#include <string>

#include "game/presentation/menus/MenuButton.h"

namespace Quorvale::MiniGames::Treasury {

// The button of the chest menus. A firm press on a pressure-sensitive screen opens a second
// menu (`_menuToOpenOnForcePress`); an ordinary press opens the button's own menu. Screens
// here report no pressure, so in the game it acts as a plain menu button.
class TreasureMenuButton : public UI::MenuButton {
public:
    enum class ForcePress { None = 0, Hard = 1, Light = 2 };

    std::string _menuToOpenOnForcePress;
    bool _isShowingShortMenu = false;

    const std::string& MenuToOpenOnRegularPress() const { return _menuToOpenOnRegularPress; }

    void OnPointerClick() override;
    void OnForceTouch(ForcePress press);

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Awake() override;

private:
    std::string _menuToOpenOnRegularPress;
};

}  // namespace Quorvale::MiniGames::Treasury

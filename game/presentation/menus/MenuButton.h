#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "game/presentation/widgets/ButtonState.h"
#include "game/presentation/widgets/UIButton.h"

namespace Quorvale::UI {

class MenuInfo;

// Opens, closes or steps back through menus by id when its button is clicked, and can mirror
// whether its menu is current in the button's look. With OpenOnEscapeButton the back key
// presses it too, through the back-key table (at EscapePriority, just above the menu
// manager's history step), so one press never runs two handlers.
class MenuButton : public engine::Behaviour {
public:
    enum class ButtonType { OpenMenu = 0, CloseMenu = 1, CloseAllMenus = 2, CloseCurrentMenu = 3 };
    static constexpr int EscapePriority = 19;

    std::string MenuId;
    ButtonType Type = ButtonType::OpenMenu;
    bool CloseParentMenu = true;
    bool SaveMenuToHistory = true;
    bool CloseStartupMenu = false;
    bool OpenOnEscapeButton = false;
    ButtonState ButtonActiveState = ButtonState::None;
    Quorvale::UI::UIButton* UIButton = nullptr;

    virtual void OnPointerClick();
    virtual void OnMenuChanged(MenuInfo* menu);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The shared step of every type; the returned record is the opened menu, if any.
    MenuInfo* Act();

private:
    bool subscribed_ = false;
};

// A menu button that also picks the page of the paged menu it opens.
class SwitchMenuButton : public MenuButton {
public:
    int SelectionIndex = 0;
    void OnPointerClick() override;
};

}  // namespace Quorvale::UI

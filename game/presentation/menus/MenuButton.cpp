/*
 * Turns a click or a back-key press into one menu manager call, and feeds the manager's menu
 * changes back into the button's look. Act performs the call chosen by Type and is shared with
 * SwitchMenuButton, which uses the returned record to select a page.
 */
#include "game/presentation/menus/MenuButton.h"

#include "game/presentation/menus/EscapeHandler.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/presentation/widgets/UISwitchMenu.h"

namespace Quorvale::UI {

void MenuButton::Awake() {
    UIButton = gameObject()->GetComponent<Quorvale::UI::UIButton>();
    MenuManager* manager = MenuManager::Instance();
    if (manager && ButtonActiveState != ButtonState::None) {
        manager->OnMenuChanged.Add(this, &MenuButton::OnMenuChanged);
        subscribed_ = true;
        // The event reports later changes, so the look for the menu that is already current has to
        // be set by hand.
        OnMenuChanged(manager->CurrentMenu());
    }
}

void MenuButton::OnDestroy() {
    if (!subscribed_) return;
    if (MenuManager* manager = MenuManager::Instance())
        manager->OnMenuChanged.Remove(this, &MenuButton::OnMenuChanged);
}

void MenuButton::OnEnable() {
    if (UIButton) UIButton->onClick.AddListener(this, &MenuButton::OnPointerClick);
    // The callback goes through the virtual OnPointerClick, so a SwitchMenuButton also selects its
    // page on the back key.
    if (OpenOnEscapeButton)
        EscapeHandler::Instance()->Register(
            EscapePriority, [this] { OnPointerClick(); }, this);
}

void MenuButton::OnDisable() {
    // The button component may already be destroyed when this one is disabled, hence the liveness
    // test.
    if (UIButton && engine::IsAlive(UIButton))
        UIButton->onClick.RemoveListener(this, &MenuButton::OnPointerClick);
    if (EscapeHandler* handler = EscapeHandler::UnSafeInstance();
        handler && engine::IsAlive(handler))
        handler->UnRegister(EscapePriority, this);
}

MenuInfo* MenuButton::Act() {
    MenuManager* manager = MenuManager::Instance();
    if (!manager) return nullptr;
    switch (Type) {
        case ButtonType::OpenMenu:
            return manager->OpenMenu(MenuId, CloseParentMenu, SaveMenuToHistory);
        case ButtonType::CloseMenu:
            manager->CloseMenu(MenuId);
            break;
        case ButtonType::CloseAllMenus:
            manager->CloseAllMenus(CloseStartupMenu);
            break;
        case ButtonType::CloseCurrentMenu:
            manager->CloseCurrentMenu(CloseStartupMenu);
            break;
    }
    return nullptr;
}

void MenuButton::OnPointerClick() {
    Act();
}

void MenuButton::OnMenuChanged(MenuInfo* menu) {
    MenuManager* manager = MenuManager::Instance();
    bool value = false;
    if (Type == ButtonType::CloseCurrentMenu) {
        // With one menu left, the button counts as active unless that menu is the startup menu and
        // CloseStartupMenu is off.
        if (manager && manager->HistoryCount() == 1)
            value = menu && (menu->Id != manager->StartupMenu || CloseStartupMenu);
        else
            value = menu != nullptr;
    } else {
        value = menu && menu->Id == MenuId;
    }
    if (UIButton) UIButton->SetButtonState(ButtonActiveState, value);
}

void SwitchMenuButton::OnPointerClick() {
    MenuInfo* opened = Act();
    // Act returns null for the closing types, so a page is selected just after an open.
    if (!opened || !opened->MenuRect) return;
    if (auto* pages = opened->MenuRect->GetComponent<UISwitchMenu>())
        pages->SetSelection(SelectionIndex);
}

}  // namespace Quorvale::UI

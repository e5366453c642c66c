/*
 * Ties an effect to a menu record. The record found in Awake is kept as a shared pointer, so
 * OnDestroy detaches from that same record without asking the manager again.
 */
#include "game/presentation/menus/MenuEffectBase.h"

#include "game/presentation/menus/MenuInfo.h"
#include "game/presentation/menus/MenuManager.h"

namespace Quorvale::UI {

void MenuEffectBase::Awake() {
    myTransform = gameObject();
    if (MenuManager* manager = MenuManager::Instance())
        Menu = manager->GetMenuInfo(MenuId, true, true);
    if (Menu) IniEffect();
}

void MenuEffectBase::IniEffect() {
    if (Menu) Menu->AddEffect(this);
}

void MenuEffectBase::OnDestroy() {
    if (Menu) Menu->RemoveEffect(this);
}

// ActiveState::None matches neither test and leaves the object as it is.
void MenuEffectBase::SetActiveState(ActiveState state) {
    if (state == ActiveState::Disable)
        gameObject()->SetActive(false);
    else if (state == ActiveState::Enable)
        gameObject()->SetActive(true);
}

}  // namespace Quorvale::UI

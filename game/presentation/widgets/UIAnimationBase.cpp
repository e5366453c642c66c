/*
 * Connects menu events to the slide methods that subclasses override. AddListeners resolves the
 * entries in _menus to menus and binds them, and RemoveListeners undoes exactly what was recorded
 * in _bindings. A subclass's slide stores its tween in _tween and then applies its settings, which
 * route the tween's start and completion back to OnStart and OnComplete. This base does not call
 * AddListeners or RemoveListeners from its own enable and disable hooks, so a subclass has to.
 */
#include "game/presentation/widgets/UIAnimationBase.h"

#include "game/presentation/menus/MenuInfo.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/presentation/menus/MenuUtilitys.h"

namespace Quorvale::UI {

// Works on owner._tween, so the caller must store the new tween there first.
void UIAnimationBase::TweenSettings::SetTweenSettings(UIAnimationBase& owner) const {
    engine::tween::Tween tween(owner._tween);
    // The callbacks run after this call returns, so they hold a copy of the settings and a Ref to
    // the owner that is tested before use.
    const TweenSettings settings = *this;
    engine::Ref<UIAnimationBase> self(&owner);
    tween.SetEase(Ease)
        .SetUpdate(IgnoreTimeScale)
        .SetDelay(Delay)
        .OnStart([self, settings] {
            if (self) self->OnStart(settings);
        })
        .OnComplete([self, settings] {
            if (self) self->OnComplete(settings);
        });
}

const UIAnimationBase::MenuNameInfo* UIAnimationBase::GetMenu(const std::string& id) const {
    for (const MenuNameInfo& entry : _menus)
        if (entry.Name == id) return &entry;
    return nullptr;
}

// Adding and removing go through the same mapping, so _animationEventType must not change while
// bindings exist, or the removal would look for a different disable handler. The slides are
// virtual, so these pointers reach the subclass's overrides.
void UIAnimationBase::Bind(const Binding& binding, bool add) {
    MenuInfo& menu = *binding.menu;
    using Slide = void (UIAnimationBase::*)();
    Slide opened = &UIAnimationBase::OpenMenu;
    Slide closed = &UIAnimationBase::CloseMenu;
    // For an inverted entry, MenuOpen runs CloseMenu and MenuClosed runs OpenMenu. MenuDisable
    // then runs OpenMenu too under OpenClose, but DisableMenu under OpenCloseDisable.
    if (binding.invert) std::swap(opened, closed);
    // Covered: like closed, or its own slide; an inverted OpenClose entry slides in.
    const Slide disabled = _animationEventType == AnimationEventType::OpenCloseDisable
                               ? &UIAnimationBase::DisableMenu
                               : closed;
    if (add) {
        menu.MenuOpen.AddListener(this, opened);
        menu.MenuClosed.AddListener(this, closed);
        menu.MenuDisable.AddListener(this, disabled);
    } else {
        menu.MenuOpen.RemoveListener(this, opened);
        menu.MenuClosed.RemoveListener(this, closed);
        menu.MenuDisable.RemoveListener(this, disabled);
    }
}

void UIAnimationBase::AddListeners(const TweenSettings&, const TweenSettings&,
                                   const TweenSettings&) {
    MenuManager* manager = MenuManager::Instance();
    for (const MenuNameInfo& entry : _menus) {
        if (entry.Name.empty()) {
            // With several empty names, the last one is kept.
            _emptyMenu = std::make_shared<MenuNameInfo>(entry);
            continue;
        }
        if (!manager) continue;
        std::shared_ptr<MenuInfo> menu = manager->GetMenuInfo(entry.Name, true, false);
        if (!menu) continue;
        // The binding copies Invert, so editing _menus later does not upset the removal.
        Binding binding{menu, entry.Invert};
        Bind(binding, true);
        _bindings.push_back(std::move(binding));
    }
    if (_emptyMenu && manager && !_boundToMenuChange) {
        manager->OnMenuChanged.Add(this, &UIAnimationBase::OnMenuChanged);
        _boundToMenuChange = true;
    }
}

void UIAnimationBase::RemoveListeners(const TweenSettings&, const TweenSettings&,
                                      const TweenSettings&) {
    for (const Binding& binding : _bindings) Bind(binding, false);
    _bindings.clear();
    if (_boundToMenuChange) {
        if (MenuManager* manager = MenuManager::Instance())
            manager->OnMenuChanged.Remove(this, &UIAnimationBase::OnMenuChanged);
        _boundToMenuChange = false;
    }
}

void UIAnimationBase::OnMenuChanged(MenuInfo* menu) {
    if (!_emptyMenu) return;
    // No menu with Invert off gives true != false, so it slides in; an open menu with Invert on
    // gives false != true and slides in as well. The other two cases slide out.
    const bool slideIn = (menu == nullptr) != _emptyMenu->Invert;
    if (slideIn)
        OpenMenu();
    else
        CloseMenu();
}

void UIAnimationBase::OnStart(const TweenSettings& settings) {
    MenuUtilitys::SetMenuActive(Target(), settings.BeginState);
}

void UIAnimationBase::OnComplete(const TweenSettings& settings) {
    MenuUtilitys::SetMenuActive(Target(), settings.EndState);
}

void UIAnimationBase::OnEnable() {
    MenuManager* manager = MenuManager::Instance();
    if (!manager) return;
    engine::Ref<UIAnimationBase> self(this);
    // The manager may finish initialising later, when this component could already be destroyed or
    // disabled, so both are checked before the first slide.
    manager->WaitForInitialise([self] {
        if (self && self->isActiveAndEnabled()) self->InitialiseEnable();
    });
}

void UIAnimationBase::OnDisable() {
    _tween.Kill(false);
}

}  // namespace Quorvale::UI

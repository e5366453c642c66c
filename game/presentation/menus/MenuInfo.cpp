/*
 * Carries out a menu's state change and tells listeners when it is finished. Without effects
 * SetMenuState switches the object, runs hooks and events and reports at once. With effects it
 * starts them and returns, and the report comes later through EffectFinish, once a waited-for
 * effect is done.
 */
#include "game/presentation/menus/MenuInfo.h"

#include <algorithm>

#include "game/presentation/menus/MenuManager.h"
#include "game/presentation/menus/MenuUtilitys.h"

namespace Quorvale::UI {

MenuInfo::~MenuInfo() {
    // The entries are raw, non-owning pointers that are used here, so an effect has to leave
    // through RemoveEffect before it dies.
    for (EffectsInfo& entry : effects) {
        if (entry.Effect) entry.Effect->OnEffectFinish().RemoveAll(this);
    }
}

void MenuInfo::SetMenuState(Quorvale::UI::MenuState state, MenuManager* manager) {
    engine::GameObject* object = MenuRect.Get();
    if (object) MenuUtilitys::SetMenuInfo(object, this);

    if (!effects.empty()) {
        // Hiding is left to the effects and their finish states.
        if (object) object->SetActive(true);
        // Hooks and events may attach or detach effects during the loop, so it walks a copy and
        // keeps the live list out of the iteration.
        const std::vector<EffectsInfo> entries = effects;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            IMenuEffect* effect = entries[i].Effect;
            if (!effect) continue;
            switch (state) {
                case Quorvale::UI::MenuState::Close:
                    effect->MenuClose();
                    MenuUtilitys::InterfaceFunctionCall(object, state);
                    InvokeMenuState(MenuClosed);
                    break;
                case Quorvale::UI::MenuState::Disable:
                    effect->MenuDisable();
                    MenuUtilitys::InterfaceFunctionCall(object, state);
                    InvokeMenuState(MenuDisable);
                    break;
                case Quorvale::UI::MenuState::Open:
                    effect->MenuOpen();
                    MenuUtilitys::InterfaceFunctionCall(object, state);
                    InvokeMenuState(MenuOpen);
                    SiblingIndex->SetSibling(object);
                    break;
            }
            // The entry is looked up again by pointer because its place in the live list may have
            // changed. The wait flag is read after the effect has started, since starting can set
            // it.
            for (EffectsInfo& live : effects) {
                if (live.Effect == effect)
                    live.WaitForEffectFinish = effect->WaitforEffectToFinish();
            }
        }
        _isPlayingEffect = std::any_of(effects.begin(), effects.end(),
                                       [](const EffectsInfo& e) { return e.WaitForEffectFinish; });
        _menuState = state;
        // No finish is reported here; EffectFinish does that when an effect completes.
        return;
    }

    // Close and Disable both deactivate the object; they differ in the hooks and event that run.
    if (object) object->SetActive(state == Quorvale::UI::MenuState::Open);
    switch (state) {
        case Quorvale::UI::MenuState::Close:
            MenuUtilitys::InterfaceFunctionCall(object, state);
            InvokeMenuState(MenuClosed);
            break;
        case Quorvale::UI::MenuState::Disable:
            MenuUtilitys::InterfaceFunctionCall(object, state);
            InvokeMenuState(MenuDisable);
            break;
        case Quorvale::UI::MenuState::Open:
            MenuUtilitys::InterfaceFunctionCall(object, state);
            InvokeMenuState(MenuOpen);
            SiblingIndex->SetSibling(object);
            if (manager) CanvasSorting->SetCanvasSorting(manager->Canvas());
            break;
    }
    // Both fields are set before the callback, because the manager may start a waiting menu change
    // from inside it.
    _isPlayingEffect = false;
    _menuState = state;
    EffectFinishCallback();
}

void MenuInfo::AddEffect(IMenuEffect* effect) {
    if (!effect) return;
    for (const EffectsInfo& entry : effects) {
        // A second entry would also subscribe twice, and one finish would then be handled twice.
        if (entry.Effect == effect) return;
    }
    effect->OnEffectFinish().Add(this, &MenuInfo::EffectFinish);
    effects.push_back({effect, false});
}

void MenuInfo::RemoveEffect(IMenuEffect* effect) {
    if (!effect) return;
    effect->OnEffectFinish().Remove(this, &MenuInfo::EffectFinish);
    std::erase_if(effects, [&](const EffectsInfo& e) { return e.Effect == effect; });
}

// The record has finished once a waited-for effect completes. Effects that are not waited for
// never hold it back (a record mixing both kinds would otherwise never finish), and a record
// with no waited-for effect was never playing and reports nothing.
void MenuInfo::EffectFinish(IMenuEffect* effect) {
    bool anyWaited = false;
    for (EffectsInfo& entry : effects) {
        if (entry.Effect == effect) entry.WaitForEffectFinish = effect->WaitforEffectToFinish();
        anyWaited = anyWaited || entry.WaitForEffectFinish;
    }
    if (!anyWaited) return;
    _isPlayingEffect = false;
    EffectFinishCallback();
}

}  // namespace Quorvale::UI

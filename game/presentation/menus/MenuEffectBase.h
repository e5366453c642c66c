#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "game/presentation/menus/MenuHooks.h"
#include "game/presentation/menus/MenuState.h"

namespace Quorvale::UI {

class MenuInfo;

// The base of menu effects: attaches itself, when created, to the record of its MenuId (a
// catalogue menu is made by that lookup when needed) and detaches when destroyed. An effect
// whose id finds no record at creation stays detached.
class MenuEffectBase : public engine::Behaviour, public IMenuEffect {
public:
    std::string MenuId;
    std::shared_ptr<MenuInfo> Menu;

    engine::Event<IMenuEffect*>& OnEffectFinish() override { return onEffectFinish_; }
    bool WaitforEffectToFinish() const override { return false; }

    virtual void IniEffect();
    virtual void EffectFinish() { onEffectFinish_.Invoke(this); }
    virtual void SetActiveState(ActiveState state);

protected:
    void Awake() override;
    void OnDestroy() override;

    engine::GameObject* myTransform = nullptr;

private:
    engine::Event<IMenuEffect*> onEffectFinish_;
};

}  // namespace Quorvale::UI

#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/ships/api/SpecialType.h"
#include "game/ships/control/InputManagerBase.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

// The single-player input manager: the base layer plus the reload display of the current
// weapon, the loot button, the layout switch and full sail on a dash.
class InputManager : public InputManagerBase {
public:
    engine::Ref<engine::Button> ControlToggleBtn;  // switches the steering layout; may be empty
    engine::Ref<engine::GameObject> LootButton;    // its Button's click shows the loot
    engine::Ref<engine::Transform> LootScale;      // scaled to show the loot button; may be empty
    engine::Ref<engine::Image> Cooldown;           // filled image of the reload
    engine::tween::TweenHandle cdFill;
    engine::tween::TweenHandle _lootTween;

    void ShowLoot();
    void OnToggle();

    void EventManager_OnCooldownChanged(float start, float duration);
    void EventManager_OnPlayerLootEnter();
    void EventManager_OnPlayerLootExit();
    void EventManager_OnPlayerDied();
    void EventManager_OnSpecialUsed(SpecialType type);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

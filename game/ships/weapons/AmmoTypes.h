#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "game/ships/api/ProjectileType.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

// The battle screen's ammunition selector and main fire button. A slot with no ammunition
// left cannot be chosen (cannonballs always can, fire shots too while they are unlimited);
// when the chosen kind runs dry the selector goes back to cannonballs.
class AmmoTypes : public engine::Behaviour {
public:
    // One selector button.
    struct Ammo {
        ::ProjectileType Type = ::ProjectileType::None;
        engine::Ref<engine::Button> Button;
        engine::Ref<engine::GameObject> AmountObject;  // holds the count
        engine::Ref<engine::Image> Icon;
        engine::Ref<engine::Text> Label;
        engine::Ref<engine::GameObject> Infinite;  // shown for unlimited fire shots
        engine::Ref<engine::Image> _buttonImage;   // found on first use
        int Amount = 0;                            // -1 = unlimited
    };

    engine::Color NormalColor = engine::Color::White();
    engine::Color EmptyColor = engine::Color::Red();
    std::vector<Ammo> AmmoSlots;
    int ammoSlotCount = 0;
    Ammo MainFireButton;
    bool unlimitedFireballs = false;

    void OnClick(int index);
    void SetAmmoAmount(::ProjectileType type, int amount);
    // Asks the profile for every amount again (also after the tutorial hands out shots).
    void RefreshAmounts();
    void EventManager_OnAmmoUsed(::ProjectileType type, int count);
    void Fire();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void SetLabels(Ammo& slot);
    engine::Image* ButtonImage(Ammo& slot);
};

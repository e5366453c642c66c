#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "game/ships/api/SpecialType.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// The counters of owned special powers: each label shows the profile's count of its power,
// white while at least one is owned, red otherwise. Redrawn whenever the profile announces a
// change while enabled, and once on enable.
class SpecialPowers : public engine::Behaviour {
public:
    struct Power {
        SpecialType Type = SpecialType::Dash;
        engine::Ref<engine::Button> Button;
        engine::Ref<engine::Text> Label;
        int Amount = 0;
    };

    engine::Color NormalColor = engine::Color::White();
    engine::Color EmptyColor = engine::Color::Red();
    std::vector<Power> Specials;

    void OnChanged();
    // Sets one counter directly, then has every counter redrawn from the profile.
    void OnSpecialAmountReceived(SpecialType type, int amount);
    // Bound to every power button; a press does nothing (yet).
    void Onclick(SpecialType type) {}

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;
};

// The count badge of one special power, drawn like a SpecialPowers counter.
class SpecialPowerNotification : public engine::Behaviour {
public:
    engine::Ref<engine::Text> NotificationText;  // may be empty
    ::SpecialType SpecialType = ::SpecialType::Dash;
    engine::Color NormalColor = engine::Color::White();
    engine::Color EmptyColor = engine::Color::Red();

    void OnChanged();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

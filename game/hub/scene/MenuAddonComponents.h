#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "game/hub/api/IMenuAddon.h"
#include "game/hub/api/MusicAddon.h"

namespace Quorvale::Hub {

// On a building menu: plays the building's own music while the menu is open (a cross-fade of
// 0.5 s each way) and returns to the scene's music when the menu closes.
class MusicAddonComponent : public engine::Behaviour, public IMenuAddon {
public:
    static constexpr float kFade = 0.5f;  // seconds

    void UpdateAddon(const std::shared_ptr<MenuAddon>& addon) override;
    bool HasMusic() const { return _hasMusic; }

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void OnDisable() override;

private:
    bool _hasMusic = false;
};

// On a building menu: moves a mixer level while the menu is open (1 s fades). On a channel
// that carries the player's volume, the add-on's levels are decibels below the player's own
// level, which stays the ceiling and is never written: the fade lowers the channel while the
// menu is open and brings it back to the player's level when it closes. Any other mixer
// parameter takes the levels as they are.
class SoundFadeComponent : public engine::Behaviour, public IMenuAddon {
public:
    static constexpr float kFade = 1.0f;  // seconds

    void UpdateAddon(const std::shared_ptr<MenuAddon>& addon) override;
    // The mixer level (dB) that `level` of the add-on stands for on the parameter `name`.
    static float Target(const std::string& name, float level);

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void OnDisable() override;

private:
    std::shared_ptr<SoundFadeAddon> _soundFadeAddon;
};

}  // namespace Quorvale::Hub

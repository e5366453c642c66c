#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "game/hub/IMenuAddon.h"
#include "game/hub/MusicAddon.h"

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

// On a building menu: moves a mixer level while the menu is open (1 s fades).
class SoundFadeComponent : public engine::Behaviour, public IMenuAddon {
public:
    static constexpr float kFade = 1.0f;  // seconds

    void UpdateAddon(const std::shared_ptr<MenuAddon>& addon) override;

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void OnDisable() override;

private:
    std::shared_ptr<SoundFadeAddon> _soundFadeAddon;
};

}  // namespace Quorvale::Hub

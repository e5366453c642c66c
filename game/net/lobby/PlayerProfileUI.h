#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/net/library/AuthType.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
namespace Quorvale::UI {
class UIButton;
}

namespace Tindrel::Networking {

// The lobby's profile panel: the player's name, the division tier of the account's current
// division, the rating with the progress toward the next threshold, and the account's flag,
// whose button opens the flag page. It follows the account while active.
class PlayerProfileUI : public engine::Behaviour {
public:
    engine::Ref<engine::Text> PlayerName;
    engine::Ref<engine::Text> Rank;
    engine::Ref<engine::Image> EloBar;
    engine::Ref<engine::Text> CurElo, NextElo;
    engine::Ref<Quorvale::UI::UIButton> FlagButton;
    engine::Ref<engine::Image> Flag;
    std::string FlagSelect;

    void OnNetworkAccountChanged();
    void OnClick();

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnAuthenticated(AuthType type, bool isSuccess);
    bool bound_ = false;
};

}  // namespace Tindrel::Networking

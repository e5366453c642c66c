#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Quorvale::UI {
class UIButton;
}

namespace Quorvale::MoreGames {

// Opens the more-games page from the game's own button on the same object. When destroyed it
// removes every listener added to that button's click event.
class MoreGamesButtonQVUI : public engine::Behaviour {
public:
    void OnClick();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<Quorvale::UI::UIButton> button_;
};

}  // namespace Quorvale::MoreGames

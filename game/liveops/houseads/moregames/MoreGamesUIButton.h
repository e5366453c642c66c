#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace Quorvale::MoreGames {

// Opens the more-games page from the interface toolkit's plain button `UIButton`.
class MoreGamesUIButton : public engine::Behaviour {
public:
    engine::Ref<engine::Button> UIButton;

    void OnClick();

protected:
    void Awake() override;
};

}  // namespace Quorvale::MoreGames

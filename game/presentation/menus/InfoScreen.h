#pragma once

#include "engine/core/Behaviour.h"
#include "game/presentation/api/IScreen.h"

namespace Quorvale::InfoScreens {

// One page of an information overlay: showing it activates its object, hiding deactivates it.
class InfoScreen : public engine::Behaviour, public Api::IScreen {
public:
    bool IsShowing() const override { return _isShowing; }
    void Show() override;
    void Hide() override;

private:
    bool _isShowing = false;
};

}  // namespace Quorvale::InfoScreens

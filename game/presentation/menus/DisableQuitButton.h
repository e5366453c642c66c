#pragma once

#include "engine/core/Behaviour.h"

namespace Quorvale::UI {

// A scene marker read by the battle's quit button: with Active clear the quit button hides.
class DisableQuitButton : public engine::Behaviour {
public:
    bool Active = false;
};

}  // namespace Quorvale::UI

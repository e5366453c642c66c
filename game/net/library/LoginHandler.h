#pragma once

#include <functional>

#include "engine/core/Behaviour.h"

namespace Tindrel::Networking {

// Signs the player in to the backend through the match handler: silently when it starts, and
// interactively from the play button it is bound to (OnPlayClicked). The outcome is logged; the
// match handler announces a successful sign-in on NetworkEvents (once: this component raises
// nothing of its own).
class LoginHandler : public engine::Behaviour {
public:
    void Authorize(bool silent);
    void OnPlayClicked() { Authorize(false); }

    std::function<void(bool)> mAuthCallback;

protected:
    void Start() override;
};

}  // namespace Tindrel::Networking

/*
 * Signs the player in by device through the match handler, with a callback that logs the outcome.
 */
#include "game/net/library/LoginHandler.h"

#include "engine/core/Log.h"
#include "game/net/library/NetworkGameHandler.h"

namespace Tindrel::Networking {

void LoginHandler::Start() {
    // Set before Authorize, which hands over whatever mAuthCallback holds at that moment.
    mAuthCallback = [](bool success) {
        engine::Log::Info(std::string("In Auth callback, success = ") +
                          (success ? "True" : "False"));
        if (!success) engine::Log::Info("Auth failed!!");
    };
    Authorize(true);
}

void LoginHandler::Authorize(bool silent) {
    NetworkGameHandler::Instance()->Authorize(silent, mAuthCallback, "", AuthType::Device);
}

}  // namespace Tindrel::Networking

#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/foundation/core/Singleton.h"
#include "game/liveops/push/PluginFacebook.h"
#include "game/profile/social/User.h"

// The game-wide social login service: owns the one `PluginFacebook` (initialised at set-up),
// stores the player's social profile in the save store ("FB_id", "FB_name", "FB_surname",
// "FB_avatarUrl") and forwards sign-in and sign-out to the platform game service.
class AuthenticateUser : public Singleton<AuthenticateUser> {
public:
    std::shared_ptr<PluginFacebook> Facebook;
    std::optional<User> user;  // none until a profile arrives

    void LoginIn();
    void SignOut();
    void AuthFacebook(const std::string& uid, const std::string& firstName,
                      const std::string& lastName, const std::string& avatar);

protected:
    void Ini() override;
};

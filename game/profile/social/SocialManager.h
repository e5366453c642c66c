#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "game/foundation/core/Singleton.h"
#include "game/profile/social/SocialInfo.h"

namespace Quorvale::SocialPlatforms {

// The sign-in service of the platform's game service: the sign-in state and its events, and the
// platform ids of achievements and leaderboards from "Quorvale/Social". Sign-in and sign-out,
// the avatar and the store links come with the sign-in screens.
class SocialManager : public Singleton<SocialManager> {
public:
    // The sign-in state was set up (true: signed in); the player signed out.
    static inline engine::Event<bool> OnAuthenticated;
    static inline engine::Event<> OnLogOut;

    // The active platform's local user is signed in.
    static bool Authenticated();
    // The id table; a new, empty one when the content has none.
    static std::shared_ptr<SocialInfo> LoadSocialInfo();

    std::shared_ptr<SocialInfo> socialInfo() const { return socialInfo_; }
    void SetSocialInfo(std::shared_ptr<SocialInfo> info) { socialInfo_ = std::move(info); }

    // The current platform's id of a game-wide id, and back; empty text when there is none.
    virtual std::string GetID(const std::string& globalID);
    virtual std::string GetGlobalID(const std::string& id);

protected:
    void Ini() override;

private:
    std::shared_ptr<SocialInfo> socialInfo_;
};

}  // namespace Quorvale::SocialPlatforms

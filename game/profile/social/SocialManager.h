#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/Texture2D.h"
#include "game/foundation/core/Singleton.h"
#include "game/profile/social/SocialInfo.h"

namespace Quorvale::SocialPlatforms {

// Signs the player in to the platform's game service and out again, and answers the sign-in
// state, the player's name and avatar, platform ids and the game's links.
//
// `OnAuthenticated` is the one notification of the sign-in state: a successful sign-in raises
// it twice with true (before and after the caller's callback), a failed one or a sign-out once
// with false; `OnLogOut` follows every sign-out. The plain preference "PromptGoogleLogin"
// (default 1) allows automatic attempts: a sign-out, and a failed sign-in while the device has
// network, store 0; a manual attempt stores 1 again. Listeners and avatar callbacks given with
// an owner object are skipped once that object is destroyed. Main loop only.
class SocialManager : public Singleton<SocialManager> {
public:
    using Picture = std::shared_ptr<engine::Texture2D>;
    static constexpr const char* kPromptPreference = "PromptGoogleLogin";

    std::shared_ptr<SocialInfo> socialInfo;
    Picture AvatarImage;
    engine::Event<Picture> OnAvatarImageLoaded;
    bool loadingAvatarImage = false;

    static inline engine::Event<bool> OnAuthenticated;
    static inline engine::Event<> OnLogOut;

    static bool Authenticated();
    static std::string UserName();
    static void SignIn(bool automatic, std::function<void(bool)> callback = {});
    static void SignOut(std::function<void(bool)> callback = {});
    static void GetAvatarImage(std::function<void(Picture)> loaded, bool refresh,
                               const engine::Object* owner = nullptr);
    static std::shared_ptr<SocialInfo> LoadSocialInfo();

    // The code of the platform the game runs on (8 iOS, 11 Android).
    static int PlatformCode();

    std::string WebsiteURL() const;
    std::string FacebookURL() const;
    std::string FacebookAppURL() const;
    std::string TwitterURL() const;
    std::string InstagramURL() const;
    std::string MoreGamesURL() const;
    std::string RateMeURL() const;

    virtual std::string GetID(const std::string& globalID) const;
    virtual std::string GetGlobalID(const std::string& id) const;
    void InitializeAuthenticated(bool succeeded);

    // Forgets the instance and the listeners (tests).
    static void ResetForTests();

protected:
    void Ini() override;

private:
    static void SignInAnswered(bool succeeded, const std::function<void(bool)>& callback);
    engine::Routine DownloadAvatar();
    std::string StoreLink(const SocialLinkID* entry, bool rateMe) const;
};

}  // namespace Quorvale::SocialPlatforms

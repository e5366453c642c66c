/*
 * Builds the Facebook plug-in at set-up and passes platform sign-in and sign-out straight to
 * `SocialManager`. A profile that arrives replaces the one in memory and is written to the save
 * store field by field.
 */
#include "game/liveops/push/AuthenticateUser.h"

#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/profile/social/SocialManager.h"

void AuthenticateUser::Ini() {
    // The plug-in needs its shared owner before `Init` runs, because its callbacks reach it
    // through `weak_from_this`.
    Facebook = std::make_shared<PluginFacebook>();
    Facebook->Init();
}

void AuthenticateUser::LoginIn() {
    Quorvale::SocialPlatforms::SocialManager::SignIn(false);
}

void AuthenticateUser::SignOut() {
    Quorvale::SocialPlatforms::SocialManager::SignOut();
}

void AuthenticateUser::AuthFacebook(const std::string& uid, const std::string& firstName,
                                    const std::string& lastName, const std::string& avatar) {
    user.emplace(uid, firstName, lastName, avatar);
    SecurePlayerPrefs::SetString("FB_id", uid);
    SecurePlayerPrefs::SetString("FB_name", firstName);
    SecurePlayerPrefs::SetString("FB_surname", lastName);
    SecurePlayerPrefs::SetString("FB_avatarUrl", avatar);
}

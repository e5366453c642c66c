#include "game/profile/social/SocialManager.h"

#include "engine/core/Resources.h"
#include "game/profile/social/ISocialPlatform.h"
#include "game/profile/social/PlatformIdHelper.h"

namespace Quorvale::SocialPlatforms {

bool SocialManager::Authenticated() {
    auto platform = Social::Active();
    if (!platform) return false;
    auto user = platform->localUser();
    return user && user->authenticated();
}

std::shared_ptr<SocialInfo> SocialManager::LoadSocialInfo() {
    return engine::Resources::Load<SocialInfo>("Quorvale/Social");
}

void SocialManager::Ini() {
    socialInfo_ = LoadSocialInfo();
    if (!socialInfo_) socialInfo_ = std::make_shared<SocialInfo>();
}

std::string SocialManager::GetID(const std::string& globalID) {
    if (!socialInfo_) return {};
    return socialInfo_->GetID(globalID, PlatformIdHelper::CurrentPlatformCode());
}

std::string SocialManager::GetGlobalID(const std::string& id) {
    if (!socialInfo_) return {};
    return socialInfo_->GetGlobalID(id, PlatformIdHelper::CurrentPlatformCode());
}

}  // namespace Quorvale::SocialPlatforms

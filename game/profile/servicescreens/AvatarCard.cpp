/*
 * Fills the card once at Start() and writes the name again at each authentication event. The card
 * registers itself as the owner of its listeners, which is how OnDestroy() finds and removes them.
 */
#include "game/profile/servicescreens/AvatarCard.h"

#include <string>

#include "game/profile/account/Account.h"
#include "game/profile/social/SocialManager.h"

namespace Quorvale::SocialPlatforms::UI {

void AvatarCard::ShowUserName() {
    if (auto* text = UserNameTekst.Get()) text->SetText(SocialManager::UserName());
}

void AvatarCard::Start() {
    ShowUserName();
    SocialManager::GetAvatarImage(
        [this](SocialManager::Picture picture) { OnAvatarImageLoaded(picture); }, false, this);
    SocialManager::OnAuthenticated.Add(this, [this](bool success) { OnAuthenticated(success); });
    // Counted from 1, as the header and every other screen show the captain's level.
    if (auto* text = PlayerLevel.Get())
        if (auto* account = Account::Instance())
            text->SetText(std::to_string(account->Level() + 1));
}

void AvatarCard::OnDestroy() {
    SocialManager::OnAuthenticated.RemoveAll(this);
    // The manager may already be gone when the card is destroyed, hence the null check.
    if (auto* manager = SocialManager::UnSafeInstance())
        manager->OnAvatarImageLoaded.RemoveAll(this);
}

void AvatarCard::OnAvatarImageLoaded(const std::shared_ptr<engine::Texture2D>& picture) {
    // A null picture means there is none to show, and the default avatar takes its place.
    if (auto* image = Avatar.Get()) image->SetTexture(picture ? picture : DefaultAvatar);
}

// The result is ignored because the name is read afresh either way.
void AvatarCard::OnAuthenticated(bool /*success*/) {
    ShowUserName();
}

}  // namespace Quorvale::SocialPlatforms::UI

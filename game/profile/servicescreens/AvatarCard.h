#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace Quorvale::SocialPlatforms::UI {

// The signed-in player's name, avatar picture and level.
class AvatarCard : public engine::Behaviour {
public:
    std::shared_ptr<engine::Texture2D> DefaultAvatar;
    engine::Ref<engine::Text> UserNameTekst;
    engine::Ref<engine::RawImage> Avatar;
    engine::Ref<engine::Text> PlayerLevel;

    void OnAvatarImageLoaded(const std::shared_ptr<engine::Texture2D>& picture);
    void OnAuthenticated(bool success);

protected:
    void Start() override;
    // The registrations with the sign-in service go with the card.
    void OnDestroy() override;

private:
    void ShowUserName();
};

}  // namespace Quorvale::SocialPlatforms::UI

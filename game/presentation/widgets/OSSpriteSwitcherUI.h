#pragma once

#include <memory>

#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Sprite.h"
#include "engine/ui/Image.h"

namespace Quorvale::UI {

// Shows the sprite meant for the running platform on the image of its object when created:
// the IOS sprite on an iPhone (when set), the Android sprite everywhere else.
class OSSpriteSwitcherUI : public engine::Behaviour {
public:
    std::shared_ptr<engine::Sprite> IOS;
    std::shared_ptr<engine::Sprite> Android;

protected:
    void Awake() override {
        auto* image = gameObject()->GetComponent<engine::Image>();
        if (!image) return;
        const bool iPhone =
            engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer;
        image->SetSprite(iPhone && IOS ? IOS : Android);
    }
};

}  // namespace Quorvale::UI

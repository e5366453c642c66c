#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "game/presentation/widgets/UIButton.h"
#include "platform/services/PlatformServices.h"

namespace Quorvale::UI {

// Opens a configured link through the platform's link opener when its button is clicked.
class URLButton : public engine::Behaviour {
public:
    std::string URL;

protected:
    void Awake() override {
        if (auto* button = gameObject()->GetComponent<UIButton>()) {
            button->onClick.AddListener(this, [this] {
                if (auto& android = platform::PlatformServices::Shared().android)
                    android->OpenURL(URL);
            });
        }
    }
};

}  // namespace Quorvale::UI

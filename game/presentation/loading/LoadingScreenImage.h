#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Texture2D.h"
#include "engine/ui/RawImage.h"

namespace Quorvale::LoadingScreen {

// The background picture: each time it is shown it takes the next of its pictures, in order.
class LoadingScreenImage : public engine::Behaviour {
public:
    std::vector<std::shared_ptr<engine::Texture2D>> Screens;
    int lastIndex = 0;
    engine::RawImage* image = nullptr;

protected:
    void Awake() override { image = gameObject()->GetComponent<engine::RawImage>(); }
    void OnEnable() override {
        if (Screens.empty() || !image) return;
        if (lastIndex >= static_cast<int>(Screens.size())) lastIndex = 0;
        image->SetTexture(Screens[lastIndex]);
        lastIndex = (lastIndex + 1) % static_cast<int>(Screens.size());
    }
};

}  // namespace Quorvale::LoadingScreen

#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Quorvale::LoadingScreen {
class LoadingScreen;
}

// Shows the loading screen's progress (its own load's, or what the scene loader reports) on the
// bar's filled image, which nothing else writes, and as a whole percentage.
class ProgressBar : public engine::Behaviour {
public:
    engine::Ref<engine::Image> Bar;
    engine::Ref<engine::Text> Text;

    // The progress as a whole percentage, cut down: 0.999 reads "99%".
    static std::string PercentText(float progress);

    void Start() override;
    void Update() override;

private:
    Quorvale::LoadingScreen::LoadingScreen* screen_ = nullptr;
    engine::Ref<engine::Behaviour> screenRef_;
};

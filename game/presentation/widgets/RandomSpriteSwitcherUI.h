#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Sprite.h"
#include "engine/ui/Image.h"

namespace Quorvale::UI {

// Shows a random sprite of its list on the image of its object each time it is enabled (with
// RandomImageOnEnable). An empty list leaves the image as it is.
class RandomSpriteSwitcherUI : public engine::Behaviour {
public:
    std::vector<std::shared_ptr<engine::Sprite>> Sprites;
    bool RandomImageOnEnable = true;

    void SetRandomImage() {
        if (Sprites.empty() || !_image) return;
        const int index = engine::Random::Range(0, static_cast<int>(Sprites.size()));
        _image->SetSprite(Sprites[static_cast<std::size_t>(index)]);
    }

protected:
    void Awake() override { _image = gameObject()->GetComponent<engine::Image>(); }
    void OnEnable() override {
        if (RandomImageOnEnable) SetRandomImage();
    }

private:
    engine::Ref<engine::Image> _image;
};

}  // namespace Quorvale::UI

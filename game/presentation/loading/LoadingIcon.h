#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/Sprite.h"
#include "engine/ui/Image.h"

namespace Quorvale::LoadingScreen {

// The spinner: shows its sprites in turn, one every 0.25 s of game time, while enabled.
class LoadingIcon : public engine::Behaviour {
public:
    std::vector<std::shared_ptr<engine::Sprite>> Sprites;
    engine::Image* image = nullptr;  // the one on this object when empty
    int spriteCount = 0;
    int index = 0;

protected:
    void Awake() override {
        if (!image) image = gameObject()->GetComponent<engine::Image>();
    }
    void OnEnable() override {
        spriteCount = static_cast<int>(Sprites.size());
        index = 0;
        if (spriteCount == 0 || !image) return;
        image->SetSprite(Sprites[0]);
        StartCoroutine(Spin());
    }

private:
    engine::Routine Spin() {
        while (true) {
            co_await engine::WaitForSeconds(0.25f);
            index = (index + 1) % spriteCount;
            image->SetSprite(Sprites[index]);
        }
    }
};

}  // namespace Quorvale::LoadingScreen

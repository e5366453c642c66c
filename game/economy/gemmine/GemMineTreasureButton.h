#pragma once

#include <functional>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/foundation/content/SpriteAsset.h"
#include "game/presentation/widgets/UIButton.h"

namespace Quorvale::Hub {

// The chest button of the mine's chest timer: an active and an inactive look, the time fill
// and a one-time pulse. The mine's screens do not place it. Animations run on real time.
class GemMineTreasureButton : public engine::Behaviour {
public:
    struct TreasureInfo {
        std::shared_ptr<SpriteAsset> BackGroundSprite;
        std::shared_ptr<SpriteAsset> TreasureSprite;
    };

    engine::Ref<Quorvale::UI::UIButton> UIButton;
    engine::Ref<engine::Image> BackGroundImage, TreasureImage, TimeImage, PulseImage;
    TreasureInfo Active, InActive;
    std::shared_ptr<engine::AudioClip> PulseSound;
    std::function<void()> OnClick;
    bool IsActive = false;
    bool Pulsed = false;

    // The active look, or the inactive one with the time fill at 0.
    void SetActive(bool value);
    void SetTime(float value);
    // Once: the pulse image grows to twice its size over 1 s after `delay`, with its sound,
    // and fades out.
    void DoPulse(float delay);

    engine::Component* CloneInto(engine::GameObject& target) const override;
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnButtonClick();
    void Look(const TreasureInfo& look);

    engine::tween::Tween _pulse;
    bool _listening = false;
};

}  // namespace Quorvale::Hub

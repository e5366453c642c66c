#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace Quorvale::Hub {

// One gem kind's widget on the mine page: its image, how many gems one gem of the kind pays,
// and the sound of its jump into the cart. Copies of it are the cycle's gem icons; they pop in
// and jump on real time.
class GemItemUI : public engine::Behaviour {
public:
    engine::Ref<engine::Image> GemImage;
    int Value = 1;  // gems paid for one gem of this kind
    std::shared_ptr<engine::AudioClip> BlinkSound;

    // Shows the image, popping it in from scale 0 over 1 s after `delay`, or hides it.
    void SetActive(bool value, float delay);
    // Jumps the image into `endPos` over `duration` seconds on a high arc (the target is read
    // at every step), with the blink sound; the image hides when it lands.
    engine::tween::Tween DoJumpFx(engine::Transform* endPos, float duration);
    bool IsPlaying() const { return _jump.IsPlaying(); }
    // Shown, at the default scale and position, both animations stopped.
    void ResetGem();

    engine::Component* CloneInto(engine::GameObject& target) const override;
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Vector3 _defaultScale{1.0f, 1.0f, 1.0f};
    engine::Vector3 _defaultPosition;
    engine::tween::Tween _popIn;
    engine::tween::Tween _jump;
};

}  // namespace Quorvale::Hub

/*
 * Pops a gem icon in and flies it to a target, using two tweens that ignore the time scale. Awake
 * records the resting scale and position; the pop-in grows to that scale, and ResetGem returns to
 * both. A landed jump hides the icon through SetActive but leaves it where it landed, so ResetGem
 * is needed to bring it back to its place.
 */
#include "game/economy/gemmine/GemItemUI.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/core/Math3D.h"
#include "game/presentation/audio/AudioManager.h"

namespace Quorvale::Hub {

using engine::tween::Tweens;

engine::Component* GemItemUI::CloneInto(engine::GameObject& target) const {
    auto* copy = CloneComponent(*this, target);
    // The copy gets empty handles, so its Kill calls act on its own animations and not on those of
    // the source.
    copy->_popIn = {};
    copy->_jump = {};
    return copy;
}

void GemItemUI::RemapReferences(const engine::CloneMap& map) {
    GemImage = map.Remap(GemImage);
}

void GemItemUI::Awake() {
    if (engine::Image* image = GemImage.Get()) {
        _defaultScale = image->transform()->localScale();
        _defaultPosition = image->transform()->position();
    }
}

void GemItemUI::OnDestroy() {
    _popIn.Kill();
    _jump.Kill();
}

void GemItemUI::SetActive(bool value, float delay) {
    engine::Image* image = GemImage.Get();
    if (!image) return;
    _popIn.Kill();
    image->SetEnabled(value);
    if (!value) return;
    engine::Transform* at = image->transform();
    // The image is already enabled during the delay; scale 0 keeps it unseen until the pop-in
    // starts.
    at->SetLocalScale(engine::Vector3());
    _popIn = engine::tween::Scale(at, _defaultScale, 1.0f)
                 .SetEase(engine::tween::Ease::OutBounce)
                 .SetDelay(delay)
                 .SetUpdate(true);
}

engine::tween::Tween GemItemUI::DoJumpFx(engine::Transform* endPos, float duration) {
    engine::Image* image = GemImage.Get();
    if (!image) return {};
    // Starts from where the image is now, so a jump begun during another carries on from that
    // point in the air.
    const engine::Vector3 start = image->transform()->position();
    _jump.Kill();
    if (auto* audio = Quorvale::Audio::AudioManager::Instance())
        audio->PlayOneShot(BlinkSound, 1.0f, Quorvale::Audio::SoundType::UI, 1.0f);
    const engine::Ref<engine::Image> gem(image);
    const engine::Ref<engine::Transform> target(endPos);
    _jump =
        Tweens::Float(0.0f, 1.0f, duration,
                      [gem, target, start](float t) {
                          engine::Image* shown = gem.Get();
                          if (!shown) return;
                          const engine::Vector3 end =
                              target ? target->position() : shown->transform()->position();
                          shown->transform()->SetPosition(
                              {engine::Mathf::LerpUnclamped(start.x, end.x, t),
                               Math3D::CubicInterpolate(start.y, start.y + 130.0f, end.y, end.y, t),
                               engine::Mathf::LerpUnclamped(start.z, end.z, t)});
                      })
            .SetEase(engine::tween::Ease::Linear)
            .SetUpdate(true);
    const engine::Ref<GemItemUI> self(this);
    _jump.OnComplete([self] {
        if (auto* gemItem = self.Get()) gemItem->SetActive(false, 0.0f);
    });
    return _jump;
}

void GemItemUI::ResetGem() {
    _popIn.Kill();
    _jump.Kill();
    SetActive(true, 0.0f);
    // SetActive has just set the scale to 0 and started a new pop-in; it is killed before the
    // scale is restored, or it would go on overwriting it.
    _popIn.Kill();
    if (engine::Image* image = GemImage.Get()) {
        image->transform()->SetLocalScale(_defaultScale);
        image->transform()->SetPosition(_defaultPosition);
    }
}

}  // namespace Quorvale::Hub

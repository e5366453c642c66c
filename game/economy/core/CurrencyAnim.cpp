/*
 * Flies an icon by tweening one number from 0 to 1 and turning it into a point on a cubic Bezier
 * curve. Play fixes the end points and two random offsets, UpdatePos reads them on each step, and
 * the tween's start and completion callbacks show and hide the icon.
 */
#include "game/economy/core/CurrencyAnim.h"

#include <algorithm>
#include <utility>

#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "game/presentation/audio/AudioManager.h"

namespace {

// Every component uniform between the two vectors' components.
engine::Vector3 RandomBetween(engine::Vector3 a, engine::Vector3 b) {
    // Three independent draws, so the result lies in the box between the two vectors and not
    // necessarily on the line joining them.
    return {engine::Random::Range(a.x, b.x), engine::Random::Range(a.y, b.y),
            engine::Random::Range(a.z, b.z)};
}

}  // namespace

engine::tween::Tween CurrencyAnim::Play(engine::Vector3 startPos, engine::Vector3 endPos,
                                        bool invertOffsets, std::function<void()> onComplete) {
    // The old tween would go on moving the icon along the new path's fields.
    Tween.Kill();
    _startPos = startPos;
    _endPos = endPos;
    this->onComplete = std::move(onComplete);
    transform()->SetPosition(startPos);

    const float d = engine::Vector3::Distance(startPos, endPos);
    // With equal end points the direction is zero, which avoids a division by zero and makes both
    // offsets zero.
    const engine::Vector3 dir = d > 0.0f ? (endPos - startPos) / d : engine::Vector3::Zero();
    const float u = engine::Mathf::Clamp01(engine::Vector3::Dot(dir, engine::Vector3::Up()));
    const engine::Vector3 a = engine::Vector3::Cross(dir, engine::Vector3::Forward());
    const engine::Vector3 b = engine::Vector3::Cross(dir, -engine::Vector3::Forward());
    // A level or falling flight has u = 0 and bows towards a; one straight up has u = 1 and bows
    // towards b, the opposite side.
    const engine::Vector3 side = a + (b - a) * u;
    // For a level flight of 300 units the bow is 60 to 100 units, and the lengthwise stretch 0 to
    // 30.
    const engine::Vector3 sideways = RandomBetween(side * (d / 5.0f), side * (d / 3.0f));
    const engine::Vector3 lengthwise = RandomBetween(engine::Vector3::Zero(), dir * (d / 10.0f));
    _offset1 = invertOffsets ? lengthwise : sideways;
    _offset2 = invertOffsets ? sideways : lengthwise;

    Tween = engine::tween::Tweens::Float(0.0f, 1.0f, Duration, [this](float t) { UpdatePos(t); });
    Tween.SetEase(Ease)
        .SetUpdate(true)
        .SetTarget(this)
        .OnStart([this] { OnStart(); })
        .OnComplete([this] { OnComplete(); });
    return Tween;
}

engine::tween::Tween CurrencyAnim::Play() {
    const engine::Vector3 end = EndPos ? EndPos->position() : transform()->position();
    return Play(transform()->position(), end, false, nullptr);
}

void CurrencyAnim::OnStart() {
    if (!AudioClip.empty()) {
        if (auto* audio = Quorvale::Audio::AudioManager::UnSafeInstance()) {
            const auto& clip = AudioClip[static_cast<std::size_t>(
                engine::Random::Range(0, static_cast<int>(AudioClip.size())))];
            audio->PlayOneShot(clip, 1.0f, Quorvale::Audio::SoundType::UI);
        }
    }
    gameObject()->SetActive(true);
}

void CurrencyAnim::OnComplete() {
    gameObject()->SetActive(false);
    // Taken out and cleared before the call, because the callback may start a new flight that
    // stores its own. Hiding also comes first: done afterwards, it would disable the icon and kill
    // that new flight.
    if (auto done = std::move(onComplete)) {
        onComplete = nullptr;
        done();
    }
}

void CurrencyAnim::UpdatePos(float value) {
    const float t = value;
    const float s = 1.0f - t;
    // The offsets shift the inner control points from the start and the end. The curve still meets
    // both ends exactly; at t = 0.5 the four weights are 1/8, 3/8, 3/8 and 1/8.
    const engine::Vector3 p1 = _startPos + _offset1;
    const engine::Vector3 p2 = _endPos + _offset2;
    transform()->SetPosition(_startPos * (s * s * s) + p1 * (3.0f * s * s * t) +
                             p2 * (3.0f * s * t * t) + _endPos * (t * t * t));
}

void CurrencyAnim::OnDisable() {
    Tween.Kill();
}

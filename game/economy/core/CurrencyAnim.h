#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {
class AudioClip;
}

// One flying currency icon. Play flies it along a cubic curve from one world point to
// another over Duration on real time (so it flies while a menu holds the game at time scale
// 0): the curve bows sideways by a fifth to a third of the distance and stretches lengthwise by
// up to a tenth, drawn anew for every flight. At take-off it plays one of its clips on the
// interface channel and shows itself; on landing it hides itself and calls back. Disabling the
// icon stops its flight.
class CurrencyAnim : public engine::Behaviour {
public:
    float Duration = 1.0f;  // s
    engine::tween::Ease Ease = engine::tween::Ease::Linear;
    std::vector<std::shared_ptr<engine::AudioClip>> AudioClip;
    engine::Ref<engine::Transform> EndPos;  // target of the parameterless Play

    // Starts a flight (stopping a running one) and hands back its tween, to which callers add
    // a start delay. With invertOffsets the sideways and lengthwise bows swap ends.
    virtual engine::tween::Tween Play(engine::Vector3 startPos, engine::Vector3 endPos,
                                      bool invertOffsets, std::function<void()> onComplete);
    // From where the icon is to EndPos, without inverted offsets or callback.
    virtual engine::tween::Tween Play();
    // A flight exists and is running.
    virtual bool IsPlaying() const { return Tween.IsActive() && !Tween.IsComplete(); }

    engine::tween::Tween Tween;

    void OnDisable() override;
    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    virtual void OnStart();
    virtual void OnComplete();
    // Places the icon at `value` (0..1) along the curve.
    virtual void UpdatePos(float value);

private:
    engine::Vector3 _startPos;
    engine::Vector3 _endPos;
    engine::Vector3 _offset1;
    engine::Vector3 _offset2;
    std::function<void()> onComplete;
};

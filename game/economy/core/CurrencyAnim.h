#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"

// A flying currency icon: Play moves it from one world point to another over Duration on real
// time and calls back on arrival. The icon is shown while it flies.
class CurrencyAnim : public engine::Behaviour {
public:
    float Duration = 1.0f;  // s
    engine::tween::Ease Ease = engine::tween::Ease::Linear;

    // `invertOffsets` is kept for the callers' form; the flight is a straight line.
    engine::tween::Tween Play(engine::Vector3 start, engine::Vector3 end, bool invertOffsets,
                              std::function<void()> onComplete) {
        gameObject()->SetActive(true);
        transform()->SetPosition(start);
        engine::tween::Tween tween = engine::tween::Move(transform(), end, Duration);
        tween.SetEase(Ease).SetUpdate(true).SetTarget(this).OnComplete(
            [this, done = std::move(onComplete)] {
                gameObject()->SetActive(false);
                if (done) done();
            });
        return tween;
    }

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
};

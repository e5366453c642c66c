/*
 * Shows short-lived numbers at the screen position of a world point. The integer ShowText formats
 * the number and hands it to the string version, which takes a hidden object from the pool or
 * copies the template, resets it and starts its motion and fade. The end of the fade hides the
 * object, and being hidden is what marks it as free for the next call.
 */
#include "game/ships/damage/FloatingText.h"

#include <cstdlib>

#include "engine/core/Mathf.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/StaticState.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"

decltype(FloatingText::instance) FloatingText::instance = nullptr;
SALTREIGN_RESET_STATIC(FloatingText::instance, FloatingText::instance = nullptr);

void FloatingText::Awake() {
    instance = this;
}

void FloatingText::OnDestroy() {
    // A newer FloatingText may have taken over instance in its Awake; destroying the older one
    // must not clear that.
    if (instance != this) return;
    instance = nullptr;
}

// The cast drops the fraction. With fontSize 60, distance 175 gives 0.75 * 60 = 45, and distance
// 399 gives 0.2, which becomes size 0.
int FloatingText::SizeAtDistance(int fontSize, float distance) {
    return static_cast<int>(engine::Mathf::InverseLerp(400.0f, 100.0f, distance) *
                            static_cast<float>(fontSize));
}

void FloatingText::ShowText(int number, engine::Vector3 position, engine::Color colour,
                            FloatingTextMotion motion) {
    if (number == 0) return;
    ShowText(std::to_string(std::abs(number)), position, colour, 60, motion);
}

// Returns null when there is no template or the copy fails. The object stays in the pool and is
// hidden again after 0.8 s, so a caller should not hold on to it as its own.
engine::GameObject* FloatingText::ShowText(const std::string& text, engine::Vector3 position,
                                           engine::Color colour, int fontSize,
                                           FloatingTextMotion motion) {
    engine::GameObject* item = nullptr;
    for (auto& pooled : TextPool) {
        if (pooled && !pooled->activeSelf()) {
            item = pooled.Get();
            break;
        }
    }
    if (!item) {
        // The template needs a Text: the fade that sends an item back to the pool runs on that
        // label.
        if (!textTemplate) return nullptr;
        item = engine::Object::Instantiate(textTemplate, transform());
        if (!item) return nullptr;
        TextPool.emplace_back(item);
    }
    item->SetActive(true);
    auto* label = item->GetComponent<engine::Text>();
    if (label) {
        label->SetText(text);
        label->SetColor(colour);
    }
    engine::Camera* cam = engine::Camera::main();
    const float distance = cam ? (cam->transform()->position() - position).Magnitude() : 0.0f;
    if (label) label->SetFontSize(SizeAtDistance(fontSize, distance));
    const engine::Vector3 screen = cam ? cam->WorldToScreenPoint(position) : position;
    engine::Transform* t = item->transform();
    // The motion lasts 1 s but the fade hides the item after 0.5 + 0.3 = 0.8 s, so an item reused
    // at once can still have 0.2 s of its old motion left, which would pull it away from the new
    // position.
    engine::tween::Tweens::Kill(t);
    if (label) engine::tween::Tweens::Kill(label);
    t->SetPosition({screen.x, screen.y, 0.0f});
    t->SetLocalScale({1.0f, 1.0f, 1.0f});
    if (motion == FloatingTextMotion::Up) {
        engine::tween::MoveY(t, screen.y + 100.0f, 1.0f).SetUpdate(true);
    } else {
        const engine::Vector3 end{screen.x + static_cast<float>(engine::Random::Range(-50, 50)),
                                  screen.y + static_cast<float>(engine::Random::Range(-49, 1)),
                                  0.0f};
        engine::tween::Jump(t, end, static_cast<float>(engine::Random::Range(50, 100)), 1, 1.0f)
            .SetUpdate(true);
        engine::tween::Scale(t, 0.2f, 1.0f).SetUpdate(true);
    }
    if (label) {
        engine::Ref<engine::GameObject> held(item);
        engine::tween::Fade(label, 0.0f, 0.3f)
            .SetDelay(0.5f)
            .SetUpdate(true)
            .OnComplete([held, label] {
                // The object may have been destroyed during the fade. The label is a plain pointer
                // to a component of that object, so it is touched only after this check.
                if (!held) return;
                held->SetActive(false);
                engine::Color opaque = label->color();
                opaque.a = 1.0f;
                label->SetColor(opaque);
            });
    }
    return item;
}

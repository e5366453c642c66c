#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Vector3.h"
#include "engine/ui/Text.h"

// The damage numbers that pop up over a hit, one colour per damage kind, from a pool of text
// objects (copies of the template, reused once hidden). The size falls with the distance from
// the main camera (full at 100 units, none at 400); a number rises 100 pixels over 1 s, or
// jumps aside while shrinking to 0.2; after 0.5 s it fades over 0.3 s and is hidden. Its tweens
// run on real time. While it exists it shows the numbers of the hits on every Health.
class FloatingText : public engine::Behaviour {
public:
    enum class FloatingTextMotion { Jumping = 0, Up = 1 };

    static FloatingText* instance;
    static constexpr engine::Color Red{234 / 255.0f, 47 / 255.0f, 82 / 255.0f, 1.0f};
    static constexpr engine::Color Yellow{240 / 255.0f, 208 / 255.0f, 74 / 255.0f, 1.0f};
    static constexpr engine::Color Blue{88 / 255.0f, 113 / 255.0f, 234 / 255.0f, 1.0f};
    static constexpr engine::Color Violet{171 / 255.0f, 57 / 255.0f, 255 / 255.0f, 1.0f};
    static constexpr engine::Color Green{80 / 255.0f, 240 / 255.0f, 74 / 255.0f, 1.0f};

    engine::Template textTemplate;  // a text object
    std::vector<engine::Ref<engine::GameObject>> TextPool;

    // |number| at font size 60; nothing for 0.
    void ShowText(int number, engine::Vector3 position, engine::Color colour,
                  FloatingTextMotion motion);
    engine::GameObject* ShowText(const std::string& text, engine::Vector3 position,
                                 engine::Color colour, int fontSize, FloatingTextMotion motion);

    // The font size at a distance from the camera.
    static int SizeAtDistance(int fontSize, float distance);

    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }

protected:
    void Awake() override;
    void OnDestroy() override;
};

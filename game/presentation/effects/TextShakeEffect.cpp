/*
 * Jitters a group of texts around stored rest positions. Awake records one position per entry of
 * TextObjects, and Update matches the two lists by index.
 */
#include "game/presentation/effects/TextShakeEffect.h"

#include "engine/core/Random.h"

namespace Quorvale::Effects {

void TextShakeEffect::Awake() {
    // An empty entry still stores a zero vector, which keeps the indices of later texts aligned.
    TextPositions.clear();
    for (const engine::Ref<engine::Text>& text : TextObjects)
        TextPositions.push_back(text ? text->transform()->localPosition() : engine::Vector3{});
}

void TextShakeEffect::Update() {
    const std::size_t n = std::min(TextObjects.size(), TextPositions.size());
    for (std::size_t i = 0; i < n; ++i) {
        engine::Text* text = TextObjects[i].Get();
        if (!text) continue;
        const engine::Vector3 shake{engine::Random::Range(0.0f, MaxScakeX),
                                    engine::Random::Range(0.0f, MaxScakeY), 0.0f};
        // Added to the rest position, not the current one, so the texts don't drift: with a rest x
        // of 10 and MaxScakeX of 1, x stays between 10 and 11.
        text->transform()->SetLocalPosition(TextPositions[i] + shake);
    }
}

void TextShakeEffect::SetTextValue(const std::string& value) {
    for (const engine::Ref<engine::Text>& text : TextObjects)
        if (text) text->SetText(value);
}

}  // namespace Quorvale::Effects

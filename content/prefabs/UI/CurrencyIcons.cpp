// The coin and gem icons that fly between a reward and the gold or gem counter.
#include "content/prefabs/UI/CurrencyIcons.h"

#include "engine/core/Template.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/core/CurrencyAnim.h"

namespace {

void Icon(engine::GameObject& root, engine::Color colour, engine::Vector2 size) {
    root.AddComponent<engine::RectTransform>()->SetSizeDelta(size);
    root.AddComponent<engine::Image>()->SetColor(colour);
    auto* flight = root.AddComponent<CurrencyAnim>();
    flight->Duration = 1.0f;
    flight->Ease = engine::tween::Ease::InOutSine;
}

const engine::RegisterTemplate kCoin(content::ui::kCoinIcon, [](engine::GameObject& root) {
    Icon(root, {1.0f, 0.82f, 0.2f, 1.0f}, {36, 36});
});
const engine::RegisterTemplate kGem(content::ui::kGemIcon, [](engine::GameObject& root) {
    Icon(root, {0.3f, 0.85f, 0.4f, 1.0f}, {32, 32});
});

}  // namespace

// The coin and gem icons that fly between a reward and the gold or gem counter, and the
// counters themselves.
#include "content/prefabs/UI/CurrencyIcons.h"

#include "content/prefabs/UI/UiParts.h"
#include "engine/core/Template.h"
#include "engine/i18n/Localize.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/core/CurrencyAnim.h"
#include "game/economy/core/CurrencyUI.h"

namespace {

// The flying icons and the counters' own icons share these colours, so a flight visibly belongs to
// its counter.
const engine::Color kCoin{1.0f, 0.82f, 0.2f, 1.0f};
const engine::Color kGem{0.3f, 0.85f, 0.4f, 1.0f};

// Both templates are built here and differ only in colour and size. The flight takes one second,
// with a slow start and a slow end.
void Icon(engine::GameObject& root, engine::Color colour, engine::Vector2 size) {
    root.AddComponent<engine::RectTransform>()->SetSizeDelta(size);
    auto* image = root.AddComponent<engine::Image>();
    image->SetColor(colour);
    image->SetRaycastTarget(false);  // a flight never takes the touch meant for what it passes
    auto* flight = root.AddComponent<CurrencyAnim>();
    flight->Duration = 1.0f;
    flight->Ease = engine::tween::Ease::InOutSine;
}

const engine::RegisterTemplate kCoinTemplate(content::ui::kCoinIcon, [](engine::GameObject& root) {
    Icon(root, kCoin, {36, 36});
});
const engine::RegisterTemplate kGemTemplate(content::ui::kGemIcon, [](engine::GameObject& root) {
    Icon(root, kGem, {32, 32});
});

}  // namespace

namespace content::ui {

CurrencyUI* CurrencyCounters::Counter(engine::Transform* parent, const char* name,
                                      ::CurrencyType type, engine::Vector2 position, float width) {
    // This flag picks the icon's colour, the caption's term and the flying icon, so they always
    // agree. Any type other than IAPCurrency gets the gold look.
    const bool gems = type == ::CurrencyType::IAPCurrency;
    const float h = kRowHeight;
    engine::GameObject* holder = Box(name, parent, position, {width, h});
    Panel("Backing", holder->transform(), {0, 0}, {width, h}, {0.08f, 0.07f, 0.06f, 0.8f})
        ->SetRaycastTarget(false);
    // The icon at the left, the caption beside it, the number right-aligned at the right.
    const float left = -width * 0.5f;
    // The icon is 26 wide and centred 17 from the left edge, which leaves a margin of 4, the same
    // as the number has at the right.
    engine::Image* icon =
        Panel("Icon", holder->transform(), {left + 17.0f, 0}, {26, 26}, gems ? kGem : kCoin);
    icon->SetRaycastTarget(false);
    engine::Text* caption = TextBox("Caption", holder->transform(), {left + 66.0f, 0}, {60, h}, 20);
    caption->SetAlignment(engine::TextAnchor::MiddleLeft);
    caption->SetRaycastTarget(false);
    caption->gameObject()->AddComponent<engine::Localize>()->SetTerm(gems ? "Header/Gems"
                                                                          : "Header/Gold");
    // The number gets what is left between the caption and the right margin, which works out as
    // the width less 102. For a width of 200 it starts at -2, is 98 wide and ends at 96, 4 short
    // of the edge. A counter of 102 or less would have no room for it.
    const float amountLeft = left + 98.0f;
    const float amountWidth = width * 0.5f - 4.0f - amountLeft;
    engine::Text* amount = TextBox("Amount", holder->transform(),
                                   {amountLeft + amountWidth * 0.5f, 0}, {amountWidth, h}, 28);
    amount->SetAlignment(engine::TextAnchor::MiddleRight);
    amount->SetRaycastTarget(false);

    auto* counter = holder->AddComponent<CurrencyUI>();
    counter->Currency = type;
    counter->CurrencyText = amount;
    counter->CurrencyFXPrefab = engine::Templates::Find(gems ? kGemIcon : kCoinIcon);
    // The position handed over is the icon's and not the holder's, so flights are tied to the coin
    // or gem and not to the middle of the counter.
    counter->CurrencyFXPosition = icon->transform();
    return counter;
}

engine::GameObject* CurrencyCounters::PlacePurse(engine::Transform* parent,
                                                 engine::Vector2 position) {
    engine::GameObject* purse =
        Box("Purse", parent, position, {kPurseWidth, 2.0f * kRowHeight + 4.0f});
    // Each row's centre is half a row plus 2 from the middle, which gives the gap of 4 counted in
    // the purse's height. With rows of 40 the centres would be at 22 and -22 and the purse 84
    // high.
    const float step = kRowHeight * 0.5f + 2.0f;
    Counter(purse->transform(), "GoldCounter", ::CurrencyType::HardCurrency, {0, step},
            kPurseWidth);
    Counter(purse->transform(), "GemCounter", ::CurrencyType::IAPCurrency, {0, -step}, kPurseWidth);
    return purse;
}

}  // namespace content::ui

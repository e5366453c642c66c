// The rewards for a watched advert: the shop pages' free-money buttons with the menu that tells
// how much arrived, and the one-time notice that the game shows adverts.
#include "content/prefabs/UI/VideoRewards.h"

#include <string>

#include "content/prefabs/UI/UiParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/core/ReceivedCurrencyMessage.h"
#include "game/liveops/ads/AdvertisingPermissionHandler.h"
#include "game/liveops/ads/FreeMoneyButton.h"
#include "game/presentation/menus/MenuButton.h"

namespace content {
namespace {

using ui::Label;
using ui::Panel;

constexpr engine::Color kVideoFace{0.3f, 0.45f, 0.3f, 1.0f};
constexpr engine::Color kWindow{0.14f, 0.11f, 0.08f, 0.97f};
// The gems a free-gems video pays.
constexpr int kFreeGems = 10;

// A pressable face: the engine button that the free-money button drives.
engine::Button* Pressable(engine::Image* face) {
    // An engine button, unlike the UIButton that LabelledButton makes, because the timer reference
    // of FreeMoneyButton takes this type. The face is its own target graphic, so the press
    // feedback shows on the panel itself.
    auto* press = face->gameObject()->AddComponent<engine::Button>();
    press->SetTargetGraphic(face);
    return press;
}

// Closes whichever menu is current rather than a named one, which is why both menus below can
// share it.
void CloseButton(engine::Transform* window, const char* name, engine::Vector2 position) {
    auto* close =
        ui::LabelledButton(name, window, position, {240, 80}, "OK", {0.41f, 0.62f, 0.22f, 1}, 32);
    ui::ClosesCurrentMenu(*close->gameObject());
}

// Registered when the program's static objects are set up; the function runs later, on the root of
// the object being built. PlaceFreeMoney puts the same path together from "Global/" and
// kReceivedMenu, so the two must stay in step.
const engine::RegisterTemplate kReceived("Global/FreeCurrencyReceived", [](engine::GameObject&
                                                                               root) {
    engine::Transform* window = ui::MenuWindow(root, "Window", {640, 420}, kWindow)->transform();
    auto* message = root.AddComponent<ReceivedCurrencyMessage>();
    // The three labels are created without text: ReceivedCurrencyMessage reaches them through
    // these references, since the amount differs from one reward to the next.
    message->TitleText =
        engine::Ref<engine::Text>(Label("ReceivedTitle", window, {0, 140}, {600, 70}, 40));
    message->MessageText =
        engine::Ref<engine::Text>(Label("ReceivedMessage", window, {0, 60}, {600, 60}, 30));
    message->CurrencyText =
        engine::Ref<engine::Text>(Label("ReceivedAmount", window, {0, -20}, {600, 80}, 48));
    CloseButton(window, "ReceivedClose", {0, -140});
});

// The wording is fixed, so no message component is needed here. The opener below names this menu
// through kNoticeMenu, which has to match the path.
const engine::RegisterTemplate kNotice("Global/AdsNotice", [](engine::GameObject& root) {
    engine::Transform* window = ui::MenuWindow(root, "Window", {900, 420}, kWindow)->transform();
    Label("AdsNoticeTitle", window, {0, 130}, {840, 70}, 40, "ADVERTS");
    Label("AdsNoticeText", window, {0, 20}, {840, 120}, 28,
          "Saltreign shows adverts now and then. Free videos in the shop pay gems and gold.");
    CloseButton(window, "AdsNoticeOkay", {0, -130});
});

// Opens the notice when it starts, once per profile, never for an ad-free captain.
const engine::RegisterTemplate kNoticeOpener(
    VideoRewards::kNoticeOpener, [](engine::GameObject& root) {
        root.AddComponent<Quorvale::Ads::AdsEnabledPopup>()->PopupName =
            std::string("Global/") + VideoRewards::kNoticeMenu;
    });

}  // namespace

void VideoRewards::PlaceFreeMoney(engine::Transform* page, ::CurrencyType currency,
                                  engine::Vector2 position) {
    // Everything that is not IAPCurrency gets the gold look, while the button still receives the
    // currency exactly as passed in.
    const bool gems = currency == ::CurrencyType::IAPCurrency;
    // The button reads its settings when it is created: they go on while it is inactive.
    engine::Image* face =
        Panel(gems ? "FreeGemsButton" : "FreeGoldButton", page, position, {300, 80}, kVideoFace);
    face->gameObject()->SetActive(false);
    Pressable(face);
    auto* button = face->gameObject()->AddComponent<Quorvale::Ads::FreeMoneyButton>();
    button->currencyType = currency;
    button->Amount = kFreeGems;
    button->MessageMenu = std::string("Global/") + kReceivedMenu;
    if (gems) {
        Label("Label", face->transform(), {0, 0}, {300, 80}, 28, "FREE GEMS VIDEO");
        // Counter and timer are children of the page, not of the face, so switching the face off
        // does not hide them and their places are worked out from `position`. The face reaches 150
        // to each side: the counter, 120 wide at +220, starts at 160, and the timer, 260 wide at
        // -290, ends at -160, leaving a gap of 10 on both sides.
        button->counter = engine::Ref<engine::Text>(
            Label("FreeGemsCounter", page, {position.x + 220, position.y}, {120, 60}, 28));
        engine::Image* timer = Panel("FreeGemsTimer", page, {position.x - 290, position.y},
                                     {260, 60}, {0.2f, 0.2f, 0.25f, 1.0f});
        button->timerButton = engine::Ref<engine::Button>(Pressable(timer));
        button->timer = engine::Ref<engine::Text>(
            Label("FreeGemsTimerText", timer->transform(), {0, 0}, {260, 60}, 26, "Resets in 23h"));
        // Starts hidden together with its text, which is its child. The button holds references to
        // both.
        timer->gameObject()->SetActive(false);
    } else {
        // Label and amount share the 300 wide face: the label is moved left and spans -150 to 50,
        // and the amount ends at 150, the right edge.
        Label("Label", face->transform(), {-50, 0}, {200, 80}, 28, "FREE GOLD");
        // Gold sets only AmountText, gems only the counter and the two timer references; the rest
        // keep their defaults, so code in FreeMoneyButton has to allow for unset ones.
        button->AmountText = engine::Ref<engine::Text>(
            Label("FreeGoldAmount", face->transform(), {95, 0}, {110, 80}, 28));
    }
    // Must stay last, after both branches have handed over their references.
    face->gameObject()->SetActive(true);
}

}  // namespace content

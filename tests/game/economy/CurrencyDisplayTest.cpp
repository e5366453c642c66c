// The gold and gem counters of the screens: the number with its pulse, and the coins and gems
// that fly from a reward to the counter out of one shared pool of icons.
#include <gtest/gtest.h>

#include <string>

#include "content/prefabs/UI/CurrencyIcons.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/core/CurrencyAnim.h"
#include "game/economy/core/CurrencyUI.h"
#include "game/economy/core/ReceivedCurrencyMessage.h"
#include "tests/game/economy/EconomyFixture.h"

namespace currency_display_test {
namespace {

// Puts live counters on a canvas, changes the account's balances and checks what the screen shows
// at once and after the flights. Counter() builds the objects, Flying() counts moving icons and
// Land() runs frames until they are back. The balance has to change through the account's
// properties, because the counters follow those, and a counter must exist before a change for its
// icons to fly. Icons belong to the pool of the counter that CurrentCurrencyUI() returns, so
// counters of the same currency can affect each other.
class CurrencyDisplayTest : public economy_test::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
    }
    void TearDown() override { EconomyTest::TearDown(); }

    // Builds a counter in code: the text is a child object, and the counter's own transform is
    // where the icons land. The component is added before its fields are known, hence the switch
    // off and on at the end.
    CurrencyUI* Counter(CurrencyType type, const char* name = "Counter") {
        engine::GameObject* go = engine::GameObject::Create(name, canvas->transform());
        go->AddComponent<engine::RectTransform>();
        engine::GameObject* text = engine::GameObject::Create("Text", go->transform());
        text->AddComponent<engine::RectTransform>();
        auto* counter = go->AddComponent<CurrencyUI>();
        counter->Currency = type;
        counter->CurrencyText = text->AddComponent<engine::Text>();
        // Gem icons go to the IAP currency, coins to whatever other type is passed.
        counter->CurrencyFXPrefab = engine::Templates::Find(
            type == CurrencyType::IAPCurrency ? content::ui::kGemIcon : content::ui::kCoinIcon);
        counter->CurrencyFXPosition = go->transform();
        // Enabling again subscribes with the fields set.
        go->SetActive(false);
        go->SetActive(true);
        return counter;
    }
    // Looks in the shared pool, so for a second counter of a currency it counts the flights of
    // both. Empty slots are skipped, and each playing icon adds 1.
    static int Flying(const CurrencyUI* counter) {
        int n = 0;
        for (const auto& icon : counter->CurrentCurrencyUI()->Pool())
            n += icon && icon->IsPlaying();
        return n;
    }
    // 40 frames of 0.1 s give 4 s, enough for flights and pulses to end and for the icons to be
    // free again.
    void Land() {
        for (int i = 0; i < 40; ++i) engine::Engine::Frame(0.1f);
    }

    engine::GameObject* canvas = nullptr;
};

TEST_F(CurrencyDisplayTest, EachRewardFliesItsShareOfIcons) {
    struct Case {
        CurrencyType type;
        int amount;
        int icons;
    };
    // The number of icons grows much more slowly than the amount: 149 and 300 gold both fly 2
    // coins and 1000 flies 7. A small gem reward flies one icon per gem, as 3 does, but 20 gems
    // fly 7.
    const Case cases[] = {
        {CurrencyType::HardCurrency, 149, 2},  {CurrencyType::HardCurrency, 300, 2},
        {CurrencyType::HardCurrency, 1000, 7}, {CurrencyType::IAPCurrency, 3, 3},
        {CurrencyType::IAPCurrency, 20, 7},
    };
    CurrencyUI* gold = Counter(CurrencyType::HardCurrency, "Gold");
    CurrencyUI* gems = Counter(CurrencyType::IAPCurrency, "Gems");
    for (const Case& c : cases) {
        CurrencyUI* counter = c.type == CurrencyType::IAPCurrency ? gems : gold;
        CurrencyProperty& property = c.type == CurrencyType::IAPCurrency
                                         ? account->IapCurrencyProperty
                                         : account->HardCurrencyProperty;
        // The position is what makes icons fly; the form without one changes just the number.
        property.AddCurrency(c.amount, engine::Vector3{100, 50, 0});
        EXPECT_EQ(Flying(counter), c.icons) << c.amount;
        // Icons must be back before the next case. The three gold cases need 2 + 2 + 7 = 11, more
        // than the ten of a pool, and the last would come up short.
        Land();
        EXPECT_EQ(Flying(counter), 0);
    }
    // An icon lands on the counter and hides itself.
    account->HardCurrencyProperty.AddCurrency(149, engine::Vector3{100, 50, 0});
    Land();
    // Goes through the whole pool, so icons that did not fly this time must be hidden at the
    // counter too.
    for (const auto& icon : gold->Pool()) {
        EXPECT_FALSE(icon->gameObject()->activeSelf());
        EXPECT_NEAR(icon->transform()->position().x, gold->transform()->position().x, 1e-3f);
    }
    // Without a screen position the number changes but nothing flies.
    account->HardCurrencyProperty.AddCurrency(1000);
    EXPECT_EQ(Flying(gold), 0);
    // A balance of this size is written out in full; the pulse test shows a larger one shortened.
    EXPECT_EQ(gold->CurrencyText->text(), std::to_string(account->HardCurrency()));
}

TEST_F(CurrencyDisplayTest, ABusyPoolFliesWhatItHasLeft) {
    CurrencyUI* gold = Counter(CurrencyType::HardCurrency);
    account->HardCurrencyProperty.AddCurrency(1000, engine::Vector3{1, 1, 0});
    EXPECT_EQ(Flying(gold), 7);
    account->HardCurrencyProperty.AddCurrency(1000, engine::Vector3{1, 1, 0});
    // A reward of 1000 wants 7 icons, but 7 of the ten are in the air, so the remaining 3 fly. The
    // reward after it finds none and flies nothing more.
    EXPECT_EQ(Flying(gold), 10);
    account->HardCurrencyProperty.AddCurrency(1000, engine::Vector3{1, 1, 0});
    EXPECT_EQ(Flying(gold), 10) << "all ten are flying";
    // The pool does not grow to meet the demand.
    EXPECT_EQ(gold->Pool().size(), 10u);
    Land();
    // 300 flies 2 icons for a payment just as for a reward, which shows that landed icons can be
    // used again.
    account->HardCurrencyProperty.SubtractCurrency(300, engine::Vector3{1, 1, 0});
    EXPECT_EQ(Flying(gold), 2) << "a payment flies off the counter once icons are back";
}

TEST_F(CurrencyDisplayTest, TheNumberPulsesOnChangesButNotAtFirst) {
    // Set before the counter exists, so the counter meets 1234 as its first value and not as a
    // change.
    account->HardCurrencyProperty.SetHardSetProperty(1234);
    CurrencyUI* gold = Counter(CurrencyType::HardCurrency);
    engine::Transform* text = gold->CurrencyText->transform();
    EXPECT_EQ(gold->CurrencyText->text(), "1234");
    EXPECT_FLOAT_EQ(text->localScale().x, 1.0f) << "the first value shows without a pulse";

    // Setting an equal value must not start a pulse, or a mere refresh would look like income.
    account->HardCurrencyProperty.SetProperty(1234);
    EXPECT_FLOAT_EQ(text->localScale().x, 1.0f) << "the same value neither pulses nor rewrites";

    account->HardCurrencyProperty.AddCurrency(20000);
    // 1234 + 20000 = 21234, which the counter shortens to thousands.
    EXPECT_EQ(gold->CurrencyText->text(), "21K");
    // No frame has run yet: the pulse starts at its largest, 1.7, and shrinks back to 1 as time
    // passes.
    EXPECT_FLOAT_EQ(text->localScale().x, 1.7f);
    Land();
    EXPECT_FLOAT_EQ(text->localScale().x, 1.0f);
}

TEST_F(CurrencyDisplayTest, TwoCountersShareThePoolOfTheFirst) {
    CurrencyUI* first = Counter(CurrencyType::HardCurrency, "Header");
    CurrencyUI* second = Counter(CurrencyType::HardCurrency, "Panel");
    // The counter made first is the one registered for the currency, and the second uses its pool
    // instead of filling one of its own.
    EXPECT_EQ(CurrencyUI::GetCurrency(CurrencyType::HardCurrency), first);
    EXPECT_EQ(second->CurrentCurrencyUI(), first);
    account->HardCurrencyProperty.AddCurrency(300, engine::Vector3{5, 5, 0});
    EXPECT_EQ(first->Pool().size(), 10u);
    EXPECT_TRUE(second->Pool().empty());
    // 300 gold is worth 2 coins, and both counters react to the same change: 2 + 2 = 4 from the
    // first counter's pool, while both numbers pulse.
    EXPECT_EQ(Flying(first), 4) << "each counter flies its two coins from the one pool";
    EXPECT_FLOAT_EQ(first->CurrencyText->transform()->localScale().x, 1.7f);
    EXPECT_FLOAT_EQ(second->CurrencyText->transform()->localScale().x, 1.7f);

    // Once the first is gone, a new counter keeps its own pool.
    engine::Object::DestroyImmediate(first->gameObject());
    CurrencyUI* third = Counter(CurrencyType::HardCurrency, "Later");
    EXPECT_EQ(third->CurrentCurrencyUI(), third);
    // The third counter works on its own pool but does not take the place of the first, so the
    // lookup by currency gives null and callers must allow for that.
    EXPECT_EQ(CurrencyUI::GetCurrency(CurrencyType::HardCurrency), nullptr);
}

TEST_F(CurrencyDisplayTest, TheGiftMessageNamesTheCurrency) {
    engine::GameObject* go = engine::GameObject::Create("Gift", canvas->transform());
    auto* message = go->AddComponent<ReceivedCurrencyMessage>();
    message->CurrencyText =
        engine::GameObject::Create("Amount", go->transform())->AddComponent<engine::Text>();
    message->TitleText =
        engine::GameObject::Create("Title", go->transform())->AddComponent<engine::Text>();
    // The fields are plain references to the labels and have to be set before this call writes to
    // them.
    message->SetCurrency(CurrencyType::HardCurrency, 250);
    EXPECT_EQ(message->CurrencyText->text(), "250");
    // The expected title is looked up by the same key, so the test holds in whichever language is
    // active.
    EXPECT_EQ(message->TitleText->text(),
              engine::LocalizationManager::GetTranslation("SpecialReward/Free Gold"));
    // A currency without a title of its own clears the text, so the gold title from the call
    // before does not stay on screen.
    message->SetCurrency(CurrencyType::SoftCurrency, 5);
    EXPECT_TRUE(message->TitleText->text().empty());
}

}  // namespace
}  // namespace currency_display_test

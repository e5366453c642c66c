/*
 * Drives the market's widgets without a whole scene: a trade panel, a sell row and the sound on
 * the trade button. The panel tests set limits, invoke the buttons' events and step the engine at
 * 30 frames a second, because holding a button depends on elapsed frames. They then read back the
 * amount, the button states and the texts. The sound test uses a full buy page, since the click
 * depends on the cart's price and the account's gold.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/hub/market/MarketBuySound.h"
#include "game/hub/market/MarketCurrentItem.h"
#include "game/hub/market/MarketResourceItem.h"
#include "game/presentation/widgets/ButtonSoundOutput.h"
#include "game/presentation/widgets/Sound.h"
#include "game/presentation/widgets/UIButton.h"
#include "game/profile/account/Account.h"
#include "tests/game/hub/market/MarketPageFixture.h"

namespace market_test::market_widgets_test {
namespace {

using Quorvale::Hub::MarketSellResourceItem;
using Quorvale::UI::MarketBuySound;

// A trade panel with its four buttons and texts, the steps it reports.
class MarketPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::GameObject* go = engine::GameObject::Create("Panel");
        // The object stays inactive until the buttons and texts are assigned, so whatever the
        // panel does on activation finds them set.
        go->SetActive(false);
        go->AddComponent<engine::RectTransform>();
        panel = go->AddComponent<MarketCurrentItem>();
        panel->AddButton = MakeButton("AmountUp", go->transform());
        panel->SubtractButton = MakeButton("AmountDown", go->transform());
        panel->AddAll = MakeButton("AddAll", go->transform());
        panel->RemoveAll = MakeButton("RemoveAll", go->transform());
        panel->OwendText = MakeText("Owned", go->transform());
        panel->CapacityText = MakeText("Capacity", go->transform());
        panel->AmountText = MakeText("Amount", go->transform());
        go->SetActive(true);
        panel->OnChange.Add([this](int step, ItemType) { steps.push_back(step); });
    }
    // The amount goes last, so it is set against the new limits and not those of the previous
    // case.
    void Limits(int shop, int player, int owned, int amount) {
        panel->SetMaxShopAmount(shop);
        panel->SetMaxPlayerAmount(player);
        panel->SetOwnedAmount(owned);
        panel->SetAmount(amount);
    }

    engine::EngineTestHarness engine{1.0f / 30.0f};
    MarketCurrentItem* panel = nullptr;
    std::vector<int> steps;
};

TEST_F(MarketPanelTest, AddAllAndRemoveAllMoveAtMostAHundred) {
    struct Case {
        const char* name;
        int shop, player, owned, amount;
        std::vector<bool> clicks;  // true: add all, false: remove all
        std::vector<int> amounts;  // after each click
        bool addButtonsAfter;
    };
    // A click moves the smallest of 100, what the shop has left and the player's room. In the
    // first row the room is 250 - 230 = 20, below the shop's 40. In the last row SetAmount has
    // kept 150 although the shop offers 20; removing 100 would leave 50, still too many, so the
    // click goes down to 20.
    const Case cases[] = {
        {"the player's room left", 40, 250, 230, 0, {true}, {20}, false},
        {"a hundred a click", 300, 250, 0, 0, {true, true, true}, {100, 200, 250}, false},
        {"the shop's limit", 120, 1000, 0, 0, {true, true}, {100, 120}, false},
        {"remove a hundred, then the rest", 300, 250, 0, 150, {false, false}, {50, 0}, true},
        {"down to a shop limit that dropped", 20, 250, 0, 150, {false}, {20}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Limits(c.shop, c.player, c.owned, c.amount);
        for (std::size_t i = 0; i < c.clicks.size(); ++i) {
            (c.clicks[i] ? panel->AddAll : panel->RemoveAll)->onClick.Invoke();
            EXPECT_EQ(panel->Amount(), c.amounts[i]) << "click " << i;
        }
        EXPECT_EQ(panel->AddButton->Interactable(), c.addButtonsAfter);
        EXPECT_EQ(panel->AddAll->Interactable(), c.addButtonsAfter);
        // Removing stays possible at the limits and depends on the amount alone.
        EXPECT_EQ(panel->RemoveAll->Interactable(), panel->Amount() > 0);
    }
}

TEST_F(MarketPanelTest, AHeldButtonRepeatsAfterAboutASecond) {
    Limits(1000, 1000, 0, 0);
    panel->AddButton->onDown.Invoke();
    EXPECT_EQ(panel->Amount(), 1) << "the press itself";
    engine.StepSeconds(0.5f);
    EXPECT_EQ(panel->Amount(), 1) << "half a second of holding adds nothing more";
    engine.StepSeconds(0.6f);
    // The count is read here instead of being fixed, because the exact frame on which repeating
    // starts is not part of the rule. From then on 10 frames must add exactly 10.
    const int afterASecond = panel->Amount();
    EXPECT_GT(afterASecond, 1);
    engine.Step(10);
    EXPECT_EQ(panel->Amount(), afterASecond + 10) << "one unit a frame";
    panel->AddButton->onUp.Invoke();
    engine.Step(10);
    EXPECT_EQ(panel->Amount(), afterASecond + 10);

    // Holding stops where owned plus amount would pass the limit; taps still reach it.
    Limits(30, 1000, 25, 0);
    panel->AddButton->onDown.Invoke();
    engine.StepSeconds(3.0f);
    // Owned 25 plus 5 makes 30, the shop's limit, where holding ends. Taps compare the amount
    // alone with that limit, so 25 of the 40 taps below lift it from 5 to 30 and the others change
    // nothing.
    EXPECT_EQ(panel->Amount(), 5);
    panel->AddButton->onUp.Invoke();
    for (int tap = 0; tap < 40; ++tap) {
        panel->AddButton->onDown.Invoke();
        panel->AddButton->onUp.Invoke();
    }
    EXPECT_EQ(panel->Amount(), 30);

    // The subtract button holds down to 0 and no further.
    Limits(1000, 1000, 0, 30);
    panel->SubtractButton->onDown.Invoke();
    // Four seconds cover the initial wait and the 30 units at one a frame, with frames to spare
    // that must not push the amount below 0.
    engine.StepSeconds(4.0f);
    EXPECT_EQ(panel->Amount(), 0);
    EXPECT_EQ(steps.back(), -1);
}

TEST_F(MarketPanelTest, TextsTurnYellowAtTheLimitAndRedWithoutOne) {
    // The owned text counts the cart as well: 60 + 40 reaches the limit of 100 and turns yellow,
    // while 40 of 50 keeps the capacity text plain.
    Limits(50, 100, 60, 40);
    EXPECT_EQ(panel->OwendText->text(), "<Color=#FFDB44FF>Owned 100/100</Color>");
    EXPECT_EQ(panel->CapacityText->text(), "Capacity: 40/50");
    // An amount of 0 also equals a limit of 0, so red has to win over yellow here.
    Limits(0, 0, 0, 0);
    EXPECT_EQ(panel->OwendText->text(), "<Color=#D40000FF>Owned 0/0</Color>");
    EXPECT_EQ(panel->CapacityText->text(), "<Color=#D40000FF>Capacity: 0/0</Color>");
    Limits(50, 100, 10, 20);
    EXPECT_EQ(panel->OwendText->text(), "Owned 30/100");

    // An inactive panel turns every button off whatever the limits.
    panel->SetActive(false);
    EXPECT_FALSE(panel->AddButton->Interactable());
    EXPECT_FALSE(panel->SubtractButton->Interactable());
    panel->SetActive(true);
    EXPECT_TRUE(panel->AddButton->Interactable());
}

TEST_F(MarketPanelTest, ASellRowShowsItsCartAmountOnlyWhenItHasOneOrIsSelected) {
    engine::GameObject* go = engine::GameObject::Create("Row");
    go->AddComponent<engine::RectTransform>();
    auto* row = go->AddComponent<MarketSellResourceItem>();
    row->CurrentAmountText = MakeText("CartAmount", go->transform());
    row->SetMaxAmount(100);
    row->SetAddAmount(0, false);
    EXPECT_FALSE(row->CurrentAmountText->gameObject()->activeSelf());
    row->SetState(MarketResourceItem::StateType::Selected);
    EXPECT_TRUE(row->CurrentAmountText->gameObject()->activeSelf());
    // Leaving the selected state first makes the amount of 12 the sole reason for the text to
    // show.
    row->SetState(MarketResourceItem::StateType::UnLocked);
    row->SetAddAmount(12, false);
    EXPECT_TRUE(row->CurrentAmountText->gameObject()->activeSelf());
    EXPECT_EQ(row->CurrentAmountText->text(), "12");
}

TEST_F(MarketPageTest, TheTradeButtonClicksOnlyWhenTheGoldCoversTheCart) {
    std::vector<std::string> played;
    // Replaces the shared output with a recorder, so the test can tell a click from silence
    // without playing audio.
    Quorvale::UI::ButtonSoundOutput::PlayOneShot =
        [&played](const std::shared_ptr<engine::AudioClip>& clip, float, float) {
            played.push_back(clip->name());
        };
    BuyPage* buy = MakeBuyPage();
    UIButton* trade = buy->BuyButton.Get();
    auto* plain = trade->gameObject()->AddComponent<Quorvale::UI::Sound>();
    (void)plain;
    auto* sound = trade->gameObject()->AddComponent<MarketBuySound>();
    sound->UIButton = trade;
    sound->market = buy;
    sound->OnClick = std::make_shared<engine::AudioClip>();
    sound->OnClick->SetName("click");
    // The steps give the market sound time to start and the plain sound time to be removed; if
    // both stayed, the plain one could click whatever the gold.
    engine.Step(2);
    EXPECT_EQ(trade->gameObject()->GetComponent<Quorvale::UI::Sound>(), nullptr)
        << "the plain sound makes way";

    // Ten cloth at 8 gold make 80. With 50 gold the click is silent, and with exactly 80 it
    // sounds, so the comparison includes equality.
    PutInCart(buy, ItemType::Cloth, 10);  // 80 gold
    account->SetHardCurrency(50);
    engine::PointerEventData data;
    sound->OnPointerClick(data);
    EXPECT_TRUE(played.empty()) << "too little gold: silent";
    account->SetHardCurrency(80);
    sound->OnPointerClick(data);
    EXPECT_EQ(played, std::vector<std::string>{"click"});
    // The recorder holds a reference to the local list, so it has to be removed before the list
    // goes out of scope.
    Quorvale::UI::ButtonSoundOutput::PlayOneShot = nullptr;
}

}  // namespace
}  // namespace market_test::market_widgets_test

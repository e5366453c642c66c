// The prize wheels: the daily spin on a fake trusted clock, the advance draw by weight, the
// pending pick across interrupted spins and across the two wheels, the spin packs, the prizes,
// the wave background and the wheel screen's controls.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/prefabs/UI/SpinTheWheel.h"
#include "engine/core/DateTime.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/TimeSpan.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/render/Material.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/chests/TreasureSceneLoaderUI.h"
#include "game/economy/core/WaveFx.h"
#include "game/economy/wheel/ChangeSpinType.h"
#include "game/economy/wheel/DailySpin.h"
#include "game/economy/wheel/DailySpinReward.h"
#include "game/economy/wheel/PaidSpin.h"
#include "game/economy/wheel/SpinWheelNotification.h"
#include "game/economy/wheel/VideoAdFreeSpinButton.h"
#include "game/economy/wheel/WheelItems.h"
#include "game/foundation/events/EventManager.h"
#include "game/liveops/ads/VideoAdHandler.h"
#include "game/liveops/store/DefaultProduct.h"
#include "game/liveops/store/IAPInfo.h"
#include "game/liveops/store/IAPManager.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "tests/game/economy/RewardsFixture.h"

namespace wheel_test {
namespace {

using namespace Quorvale::SpinTheWheel;
using engine::GameObject;

// A prize that counts its grants; with opensChest each grant opens a normal chest through
// the treasure room's gateway.
class CountingItem : public WheelItemBase {
public:
    // Counts the calls and not a value, so a test can tell a prize that was never paid from one
    // that was paid twice.
    int granted = 0;
    bool opensChest = false;
    void GetReward() override {
        ++granted;
        if (opensChest) TreasureSceneLoaderUI::OpenTreasure(std::optional(TreasureInfo{}), nullptr);
    }
    engine::Component* CloneInto(engine::GameObject& target) const override {
        return CloneComponent(*this, target);
    }
};

// A day in ticks of 100 ns: 86,400 s x 10,000,000.
constexpr std::int64_t kDay = 864'000'000'000LL;

class WheelTest : public economy_test::RewardsTest {
protected:
    void SetUp() override {
        RewardsTest::SetUp();
        // The clock reads the member now whenever it is asked, so a test moves time by changing
        // that number; frames do not advance it. Spins and tweens run on frame time, the daily
        // spin and the video window on this clock.
        SpinTheWheelBase::SetClock([this] { return engine::DateTime(now); });
    }
    void TearDown() override {
        // Tweens and the product list are global. They are cleared while the scene still exists,
        // so that no tween goes on writing to destroyed objects and no catalogue reaches the next
        // test.
        engine::tween::Tweens::KillAll();
        IAPManager::SetIAPProductsData(nullptr);
        RewardsTest::TearDown();
    }

    // A wheel of counting prizes with these weights, its object active.
    template <class Wheel = DailySpin>
    Wheel* MakeWheel(std::vector<std::uint32_t> weights, bool enabled = true) {
        GameObject* go = GameObject::Create("Wheel");
        // The wheel must not wake before its disc, button and prizes are attached, because it
        // reads the saved counter and judges its weights when it is enabled. That is why the
        // object becomes active last.
        go->SetActive(false);
        auto* wheel = go->template AddComponent<Wheel>();
        wheel->Wheel = GameObject::Create("Disc", go->transform());
        GameObject* spin = GameObject::Create("Spin", go->transform());
        wheel->SpinButton = spin->AddComponent<Quorvale::UI::UIButton>();
        // The spin time which the frame counts in the tests refer to: 0.5 s is in the middle of a
        // spin, 2.05 s and 2.5 s are after the stop.
        wheel->duration = 2.0f;
        wheel->totalSpins = 3;
        for (std::uint32_t w : weights) {
            auto* item = GameObject::Create("Prize", wheel->Wheel->transform())
                             ->template AddComponent<CountingItem>();
            item->ChancesOfWinning = w;
            wheel->WheelItems.emplace_back(item);
        }
        // Set before the object becomes active. With false the object is active but the wheel
        // itself has not been enabled yet.
        wheel->SetEnabled(enabled);
        go->SetActive(true);
        return wheel;
    }
    CountingItem* Prize(SpinTheWheelBase* wheel, int i) {
        // The cast is unchecked. It holds for wheels from MakeWheel, where each prize is a
        // CountingItem, and needs an index below the number of weights.
        return static_cast<CountingItem*>(wheel->WheelItems[static_cast<std::size_t>(i)].Get());
    }

    std::int64_t now = 638'000'000'000'000'000;
};

TEST_F(WheelTest, TheDailySpinComesOnceADayHoweverLongThePlayerWasAway) {
    DailySpin* wheel = MakeWheel({1, 1});
    EXPECT_EQ(wheel->SpinCount(), 3) << "a new profile's 2 spins and the day's free one";
    EXPECT_EQ(wheel->NextFreeSpin(), now + kDay);
    // The due time is saved as decimal text, since a tick count is too large for a 32-bit int.
    EXPECT_EQ(SecurePlayerPrefs::GetString(SpinTheWheelBase::kNextFreeSpinKey, ""),
              std::to_string(now + kDay));

    wheel->TryToAddFreeDailySpin();
    EXPECT_EQ(wheel->SpinCount(), 3) << "not due yet";
    // One tick past the due moment, the smallest step that is surely late enough.
    now += kDay + 1;
    wheel->TryToAddFreeDailySpin();
    EXPECT_EQ(wheel->SpinCount(), 4);
    now += 5 * kDay;
    wheel->TryToAddFreeDailySpin();
    EXPECT_EQ(wheel->SpinCount(), 5) << "five days away give one spin";
    // The next spin is counted from the moment of this grant and not from the missed date.
    // Otherwise the four other days would still be due and would come in on the following calls.
    EXPECT_EQ(wheel->NextFreeSpin(), now + kDay);
    EXPECT_EQ(SecurePlayerPrefs::GetInt(SpinTheWheelBase::kSpinCountKey, 0), 5);
}

TEST_F(WheelTest, TheDrawFallsOnThePrizeWhoseRunningWeightPassesTheRandomValue) {
    DailySpin* wheel = MakeWheel({1, 1, 2});
    // The running sums are 1, 2 and 4, and the first one greater than r wins. 0 gives the first
    // prize, 1 the second, 2 and 3 the third, so a prize of weight 2 has twice the chance.
    const int expected[] = {0, 1, 2, 2};
    for (int r = 0; r < 4; ++r) EXPECT_EQ(wheel->PickByWeight(r), expected[r]) << r;
    EXPECT_TRUE(wheel->CanDraw());

    // Weights adding up to 0: no prize, no spin, no spin button.
    engine::LogCapture log(false);
    DailySpin* empty = MakeWheel({0, 0});
    EXPECT_FALSE(empty->CanDraw());
    EXPECT_EQ(empty->GetGenerateItem(), -1);
    EXPECT_FALSE(empty->SpinButton->Interactable());
    empty->SpinWheel();
    EXPECT_FALSE(empty->Spinning());
    // Still 3: the first wheel already took the day's spin into the saved counter, and the refused
    // spin costs nothing.
    EXPECT_EQ(empty->SpinCount(), 3);
    EXPECT_GE(log.Count(engine::LogLevel::Error), 1);
}

TEST_F(WheelTest, AnInterruptedSpinCostsNothingAndTheNextSpinStopsOnTheSamePrize) {
    DailySpin* wheel = MakeWheel({1, 1, 1, 1, 1});
    wheel->SpinWheel();
    ASSERT_TRUE(wheel->Spinning());
    // The prize is settled when the spin starts and not when it stops. It is noted here because
    // the saved pick, the later stop and the grant are all compared with it.
    const int pick = wheel->PendingPick();
    ASSERT_GE(pick, 0);
    EXPECT_FALSE(wheel->SpinButton->Interactable()) << "no second spin while it turns";
    Frames(0.5f);
    wheel->SetEnabled(false);  // the screen is left
    // Longer than the whole spin, so a spin that went on in the background would have paid its
    // prize by now.
    Frames(3.0f);
    EXPECT_EQ(Prize(wheel, pick)->granted, 0);
    // The spin is taken off at the stop. Leaving before that keeps the counter at 3, while the
    // pick stays saved, so leaving and coming back cannot be used to get another draw.
    EXPECT_EQ(SecurePlayerPrefs::GetInt(SpinTheWheelBase::kSpinCountKey, 0), 3);
    EXPECT_EQ(SecurePlayerPrefs::GetInt(SpinTheWheelBase::kGenerateItemKey, -1), pick);

    wheel->SetEnabled(true);
    wheel->SpinWheel();
    Frames(2.5f);
    EXPECT_FALSE(wheel->Spinning());
    EXPECT_EQ(wheel->CurrentItem, pick);
    EXPECT_EQ(Prize(wheel, pick)->granted, 1);
    EXPECT_EQ(wheel->SpinCount(), 2);
    // Cleared once the prize is paid, so that the next spin draws again.
    EXPECT_EQ(wheel->PendingPick(), -1);
}

TEST_F(WheelTest, TheSpinButtonFollowsTheCounterAndReloadsOnlyUpdateTheBadge) {
    // Both keys are written before the wheel exists. With the next free spin a day away, the wheel
    // adds nothing on waking and really starts at 0.
    SecurePlayerPrefs::SetInt(SpinTheWheelBase::kSpinCountKey, 0);
    SecurePlayerPrefs::SetString(SpinTheWheelBase::kNextFreeSpinKey, std::to_string(now + kDay));
    DailySpin* wheel = MakeWheel({1, 1});
    EXPECT_EQ(wheel->SpinCount(), 0);
    EXPECT_FALSE(wheel->SpinButton->Interactable());
    wheel->SetSpinCount(1);
    EXPECT_TRUE(wheel->SpinButton->Interactable()) << "a grant through SpinCount";

    wheel->SetSpinCount(0);
    int changes = 0;
    wheel->OnSpinChanged.Add([&] { ++changes; });
    // Written past the wheel, as a changed save would be. The wheel keeps its own count until
    // ReloadLiveWheel makes it read the key; that raises OnSpinChanged once but leaves the button
    // as it was.
    SecurePlayerPrefs::SetInt(SpinTheWheelBase::kSpinCountKey, 2);
    SpinTheWheelBase::ReloadLiveWheel(false);
    EXPECT_EQ(wheel->SpinCount(), 2);
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(wheel->SpinButton->Interactable()) << "until the wheel is enabled again";
    // Enabling judges the button anew, now with 2 spins.
    wheel->SetEnabled(false);
    wheel->SetEnabled(true);
    EXPECT_TRUE(wheel->SpinButton->Interactable());
}

TEST_F(WheelTest, SpinPacksAddTheirSpinsAndOtherAmountsBuyNothing) {
    auto catalogue = std::make_shared<IAPInfo>();
    catalogue->TestMode = true;
    for (const char* id : {"IAPSpinPack1", "IAPSpinPack2", "IAPSpinPack3"}) {
        auto product = std::make_shared<DefaultProduct>();
        product->ProductId = id;
        catalogue->IAPProducts.push_back(product);
    }
    IAPManager::SetIAPProductsData(catalogue);
    PaidSpin* wheel = MakeWheel<PaidSpin>({1, 1});
    const int before = wheel->SpinCount();
    // The packs are for 1, 3 and 5 spins. An amount between them matches no product, so nothing
    // may be bought or added.
    wheel->BuySpins(2);
    EXPECT_EQ(wheel->SpinCount(), before);
    struct Case {
        int amount;
        int after;
    };
    int expected = before;
    // The second number is what the pack adds, not the resulting count. The packs add up in the
    // course of the loop: 1, then 4, then 9 above the start.
    for (Case c : {Case{1, 1}, Case{3, 3}, Case{5, 5}}) {
        wheel->BuySpins(c.amount);
        expected += c.after;
        EXPECT_EQ(wheel->SpinCount(), expected) << c.amount;
        EXPECT_EQ(SecurePlayerPrefs::GetInt(SpinTheWheelBase::kIAPSpinsKey, -1), expected);
    }
    // The default of -1 comes back when the key was never written. The paid wheel keeps its
    // counter under its own key and leaves the daily one alone.
    EXPECT_EQ(SecurePlayerPrefs::GetInt(SpinTheWheelBase::kSpinCountKey, -1), -1)
        << "the daily counter is untouched";
}

// The premium chest is paid at the stop, in the write that takes its spin; only its treasure
// room waits 1.5 s for the wheel to be still.
TEST_F(WheelTest, ThePremiumChestIsPaidWithItsSpinAndItsRoomOpensOnceTheWheelIsStill) {
    // The chest prize opens the treasure room, so the room's loader has to be there before the
    // spin.
    MakeLoader();
    // A pick saved by the daily wheel of eight prizes is no prize of a premium wheel of three.
    SecurePlayerPrefs::SetInt(SpinTheWheelBase::kGenerateItemKey, 7);
    SecurePlayerPrefs::SetInt(SpinTheWheelBase::kIAPSpinsKey, 2);
    PaidSpin* wheel = MakeWheel<PaidSpin>({1, 1, 1});
    // Every prize is made the chest, because the draw is random and the test needs the chest's
    // path whichever prize comes up.
    for (int i = 0; i < 3; ++i) {
        Prize(wheel, i)->singleItemName = PaidSpin::kTreasureChest;
        Prize(wheel, i)->opensChest = true;
    }
    // Both wheels use the same key for the pick. 7 is no index in a wheel of three, so it is
    // thrown away and a new pick is drawn. The spin below has to use this pick.
    const int pick = wheel->GetGenerateItem();
    EXPECT_GE(pick, 0);
    EXPECT_LT(pick, 3);

    const int cards = Cards();
    int writes = 0;
    // Set after the pick has been drawn, so the count covers just the spin and its stop. It is
    // taken off again before the room opens, as it writes to a local variable.
    SecurePlayerPrefs::SetWriteObserverForTests([&writes] { ++writes; });
    wheel->SpinWheel();
    // Ends one step of 0.05 s after the stop at 2 s. The following waits add up from there: about
    // 1.05 s after the stop the room is still closed, at about 1.65 s it has opened.
    Frames(2.05f, 0.05f);
    SecurePlayerPrefs::SetWriteObserverForTests({});
    ASSERT_FALSE(wheel->Spinning());
    EXPECT_EQ(Prize(wheel, pick)->granted, 1) << "at the stop";
    EXPECT_GT(Cards(), cards);
    EXPECT_EQ(wheel->SpinCount(), 2 + 1 - 1) << "the day's spin, one spent";
    EXPECT_EQ(writes, 1) << "the chest and the spin it took reach the file together";
    EXPECT_EQ(started, 0) << "the room waits for the wheel to be still";
    Frames(1.0f, 0.05f);
    EXPECT_EQ(started, 0);
    Frames(0.6f, 0.05f);
    EXPECT_EQ(started, 1) << "1.5 s after the stop";
    // Opening the room shows a chest that has been paid already, so it must not grant it a second
    // time.
    EXPECT_EQ(Prize(wheel, pick)->granted, 1);
}

TEST_F(WheelTest, FreeSpinPrizesGrantOneToThreeSpinsWithTheirMessage) {
    engine::LocalizationManager::SetCurrentLanguage("English");
    DailySpin* wheel = MakeWheel({1});
    auto* item = GameObject::Create("Spins")->AddComponent<FreeSpinWheelItem>();
    item->SpinTheWheelObject = wheel;
    std::vector<bool> seen(4, false);
    // Fixed seeds make the run repeatable. Thirty-nine of them are meant to be enough for each of
    // the amounts 1, 2 and 3 to appear, which is checked after the loop.
    for (unsigned seed = 1; seed < 40; ++seed) {
        engine::Random::InitState(seed);
        const int before = wheel->SpinCount();
        item->GetReward();
        ASSERT_GE(item->randomItem, 1);
        ASSERT_LE(item->randomItem, 3);
        seen[static_cast<std::size_t>(item->randomItem)] = true;
        EXPECT_EQ(wheel->SpinCount(), before + item->randomItem);
        // A single spin uses a message of its own; 2 and 3 share the other one. Both begin with
        // the number.
        const std::string key =
            item->randomItem < 2 ? "Daily Spins/Free spins" : "Daily Spins/Free Spin Reward";
        EXPECT_EQ(item->PopupMessage(), std::to_string(item->randomItem) + " " +
                                            engine::LocalizationManager::GetTranslation(key));
    }
    EXPECT_TRUE(seen[1] && seen[2] && seen[3]);
    item->UseRandomAmount = false;
    item->GetReward();
    EXPECT_EQ(item->randomItem, 3);

    engine::LogCapture log(false);
    // Without a wheel there is nothing to add the spins to: the item logs one error and does not
    // crash.
    item->SpinTheWheelObject = nullptr;
    item->GetReward();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

TEST_F(WheelTest, GoldGrowsWithTheLevelUpToItsMaximum) {
    struct Case {
        int amount, max;
        float modifier;
        int level, expected;
    };
    // The results fit amount + (max - amount) x modifier x level: 100 + 900 x 0.01 x 10 = 190.
    // Level 0 counts as level 1 and gives 109, level 100 just reaches 1000, and level 250 is held
    // there.
    for (Case c : {Case{100, 1000, 0.01f, 10, 190}, Case{100, 1000, 0.01f, 100, 1000},
                   Case{100, 1000, 0.01f, 250, 1000}, Case{100, 1000, 0.01f, 0, 109},
                   Case{50, 50, 1.0f, 7, 50}}) {
        EXPECT_EQ(WheelCurrencyAmount(c.amount, static_cast<float>(c.max), c.modifier, c.level),
                  c.expected)
            << c.level;
    }
    account->SetLevel(10);
    auto* gold = GameObject::Create("Gold")->AddComponent<HardCurrencyWheelItem>();
    gold->Amount = 100;
    gold->MaxAmount = 1000;
    gold->Modifier = 0.01f;
    // Works out the amount for the account's level, so the level is set before it. The name on the
    // wheel and the payout then have to agree on 190.
    gold->SetValue(0.0f);
    EXPECT_EQ(gold->ItemName(), "190 x");
    const int before = account->HardCurrency();
    gold->GetReward();
    EXPECT_EQ(account->HardCurrency(), before + 190);
}

TEST_F(WheelTest, OnlyASegmentWithAHighlightGrowsItsIcon) {
    // The growth to 1.2 depends on the overlay being set. The same call on a segment without one
    // must run through and leave the icon at its own size.
    for (bool highlight : {false, true}) {
        auto* item = GameObject::Create("Prize")->AddComponent<NoLuckWheelItem>();
        item->WinningItem =
            GameObject::Create("Icon", item->transform())->AddComponent<engine::Image>();
        if (highlight)
            item->Overlay =
                GameObject::Create("Glow", item->transform())->AddComponent<engine::Image>();
        // The parts are set as a template would, before the segment wakes.
        item->gameObject()->SetActive(false);
        item->gameObject()->SetActive(true);
        item->PlayWinningEffect();
        Frames(1.5f);
        const float scale = item->WinningItem->transform()->localScale().x;
        EXPECT_FLOAT_EQ(scale, highlight ? 1.2f : 1.0f) << highlight;
    }
}

TEST_F(WheelTest, ADailySpinRewardWithoutAWheelGoesToTheSavedCounter) {
    DailySpinReward reward;
    reward._amount = 2;
    bool done = false;
    reward.ClaimReward({}, [&] { done = true; });
    // With no wheel alive the reward adds to the saved counter itself. The key does not exist yet,
    // so it starts from a new profile's 2 spins: 2 + 2 = 4.
    EXPECT_EQ(SecurePlayerPrefs::GetInt(SpinTheWheelBase::kSpinCountKey, 0), 4);
    // The callback comes some frames later and not inside ClaimReward, so a caller must not expect
    // it on return. The second claim below shows that it may also be null.
    EXPECT_FALSE(done);
    Frames(0.6f);
    EXPECT_TRUE(done);

    DailySpin* wheel = MakeWheel({1});
    const int before = wheel->SpinCount();
    reward.ClaimReward({}, nullptr);
    EXPECT_EQ(wheel->SpinCount(), before + 2) << "a live wheel counts them at once";
}

TEST_F(WheelTest, AWonProductIsRecordedOnceAsAnOfflinePurchase) {
    auto catalogue = std::make_shared<IAPInfo>();
    catalogue->TestMode = true;
    auto product = std::make_shared<DefaultProduct>();
    product->ProductId = "GoldenChest";
    product->Titel = "Golden Chest";
    catalogue->IAPProducts.push_back(product);
    IAPManager::SetIAPProductsData(catalogue);
    GameObject* go = GameObject::Create("Prize");
    go->SetActive(false);
    auto* item = go->AddComponent<IAPObjectWheelItem>();
    // Assigned while the object is inactive, so the item knows its product when it wakes; its name
    // is then the product's title.
    item->ProductId = "GoldenChest";
    go->SetActive(true);
    EXPECT_EQ(item->ItemName(), "Golden Chest");
    int purchases = 0;
    product->OnPurchase.Add([&] { ++purchases; });
    // The save list is compared by its growth, so records that were there before do not matter.
    // One win must raise the product's event once and add one record.
    const auto before = SecurePlayerPrefs::GetSaveData()->OfflinePurchases.size();
    item->GetReward();
    EXPECT_EQ(purchases, 1);
    EXPECT_EQ(SecurePlayerPrefs::GetSaveData()->OfflinePurchases.size(), before + 1);
}

TEST_F(WheelTest, TheWavesWriteTheirMaterialAndATweenGoesOnFromTheReachedValue) {
    auto* bare = GameObject::Create("Bare")->AddComponent<Quorvale::ShaderFx::WaveFx>();
    bare->SetAlpha(0.7f);
    EXPECT_FLOAT_EQ(bare->WaveAlpha(), 0.0f) << "no material: nothing changes";
    // Even without a material a tween is returned, so callers can go on chaining settings, and
    // running it to the end must do no harm.
    bare->TweenScale(1.0f, 0.5f).SetUpdate(true);
    Frames(1.0f);

    GameObject* go = GameObject::Create("Waves");
    go->SetActive(false);
    auto* fx = go->AddComponent<Quorvale::ShaderFx::WaveFx>();
    fx->WaveMaterial = std::make_shared<engine::Material>("Saltreign/Waves");
    fx->DefaultWaveColor = {0.5f, 1.0f, 0.25f};
    fx->DefaultAlpha = 0.5f;
    go->SetActive(true);
    const engine::Vector4 settings = fx->WaveMaterial->GetVector("_wave_Settings");
    // The first three components are the colour times the alpha: 0.5 x 0.5, 1.0 x 0.5 and 0.25 x
    // 0.5. A change to either default therefore moves all of them.
    EXPECT_FLOAT_EQ(settings.x, 0.25f);
    EXPECT_FLOAT_EQ(settings.y, 0.5f);
    EXPECT_FLOAT_EQ(settings.z, 0.125f);
    EXPECT_FLOAT_EQ(settings.w, 0.0f);
    EXPECT_FLOAT_EQ(fx->WaveMaterial->GetFloat("_timeSpeed"), 15.0f);

    fx->TweenScale(1.0f, 1.0f).SetUpdate(true).SetEase(engine::tween::Ease::Linear);
    Frames(0.5f, 0.05f);
    const float reached = fx->WaveMaterial->GetFloat("_scale");
    EXPECT_GT(reached, 0.3f);
    fx->TweenScale(0.0f, 1.0f).SetUpdate(true).SetEase(engine::tween::Ease::Linear);
    // A frame so short that the new tween has hardly moved. If it started from a fixed value, the
    // scale would jump here by far more than 0.01.
    engine::Engine::Frame(0.0001f);
    EXPECT_NEAR(fx->WaveMaterial->GetFloat("_scale"), reached, 0.01f)
        << "the new tween starts where the first stopped";
    // The first tween would have needed another 0.5 s to reach 1. Ending at exactly 0 shows that
    // it no longer writes to the scale.
    Frames(1.5f);
    EXPECT_FLOAT_EQ(fx->WaveMaterial->GetFloat("_scale"), 0.0f);
}

// The screen as the harbour places it.
class WheelScreenTest : public WheelTest {
protected:
    void Open(int premiumSpins) {
        // Saved before the screen is placed, because the premium wheel reads its counter when it
        // wakes.
        SecurePlayerPrefs::SetInt(SpinTheWheelBase::kIAPSpinsKey, premiumSpins);
        screen = content::SpinTheWheelScreen::Place(GameObject::Create("Canvas")->transform());
        screen->SetActive(true);
        controller = screen->GetComponent<ChangeSpinType>();
        // The premium wheel is a DailySpin too, so this search finds both and the cast tells them
        // apart. The argument true takes in inactive objects, which is needed as the premium side
        // is hidden at first.
        for (DailySpin* w : screen->GetComponentsInChildren<DailySpin>(true))
            (dynamic_cast<PaidSpin*>(w) ? paid : daily) = w;
        Frames(0.2f);
    }
    // One button serves both wheels, so its state has to follow whichever wheel is in use.
    Quorvale::UI::UIButton* Spin() { return controller->SpinBtn.Get(); }

    GameObject* screen = nullptr;
    ChangeSpinType* controller = nullptr;
    DailySpin* daily = nullptr;
    DailySpin* paid = nullptr;
};

TEST_F(WheelScreenTest, TheSpinButtonAnswersThePremiumCounterOnceTheFlipHasEnded) {
    for (int spins : {0, 2}) {
        Open(spins);
        EXPECT_TRUE(Spin()->Interactable()) << "the daily wheel's 3 spins";
        controller->OnChangeSpinType(true);
        EXPECT_EQ(controller->Mode(), WheelMode::IAP);
        // The two wheels change places at once, before the flip has turned the disc. What the
        // player sees and whether the button answers follow later.
        EXPECT_FALSE(daily->enabled());
        EXPECT_TRUE(paid->enabled());
        Frames(0.5f, 0.05f);
        EXPECT_TRUE(controller->Flipping());
        EXPECT_FALSE(Spin()->Interactable()) << "not during the flip";
        Frames(1.5f, 0.05f);
        EXPECT_FALSE(controller->Flipping());
        // With 0 saved spins the premium wheel stays empty, since the day's free spin is already
        // among the daily wheel's 3.
        EXPECT_EQ(Spin()->Interactable(), spins > 0) << spins;
        EXPECT_TRUE(controller->IAPWheel->activeSelf());
        EXPECT_FALSE(controller->FreeWheel->activeSelf());
        // Destroys the canvas with the screen on it, so the second pass does not run with two
        // screens and four wheels alive.
        engine::Object::DestroyImmediate(screen->transform()->parent()->gameObject());
    }
}

TEST_F(WheelScreenTest, LeavingOnThePremiumWheelComesBackToTheDailyWheelFaceOn) {
    Open(2);
    controller->OnChangeSpinType(true);
    Frames(3.0f, 0.05f);
    // The checks below run without a frame in between, so going back has to restore everything
    // inside the click: mode, wheels, rotation and the places of the spin packs.
    controller->BackBtn->onClick.Invoke();
    EXPECT_EQ(controller->Mode(), WheelMode::Free);
    EXPECT_TRUE(daily->enabled());
    EXPECT_FALSE(paid->enabled());
    EXPECT_TRUE(controller->FreeWheel->activeSelf());
    EXPECT_FALSE(controller->IAPWheel->activeSelf());
    // The flip turns the wheels about the y axis. A rotation left over would show the daily wheel
    // edge-on or from behind the next time.
    EXPECT_NEAR(controller->FreeWheel->transform()->eulerAngles().y, 0.0f, 0.01f);
    for (auto& pack : controller->IAPBuyButtons)
        EXPECT_FLOAT_EQ(pack->transform()->position().x, controller->TweenStartPos->position().x);
}

TEST_F(WheelScreenTest, TenVideosWithALimitOfTenGiveTenSpinsAndThenWaitForTheWindow) {
    Open(0);
    auto* video = screen->GetComponentInChildren<VideoAdFreeSpinButton>(true);
    ASSERT_NE(video, nullptr);
    EXPECT_EQ(video->SpinsAvailable(), 10);
    const int before = daily->SpinCount();
    // The ten rewards come without a frame between them, and each of them must count. The last
    // uses up the limit, which turns the button off and leaves a window that ends a day from now.
    for (int i = 0; i < 10; ++i) video->AddFreeSpin();
    EXPECT_EQ(daily->SpinCount(), before + 10);
    auto* button = video->GetComponent<Quorvale::UI::UIButton>();
    EXPECT_FALSE(button->Interactable());
    EXPECT_EQ(SecurePlayerPrefs::GetString(VideoAdFreeSpinButton::kResetKey, ""),
              std::to_string(now + kDay));
    // Switching the component off and on makes it check the window again. Before the end this must
    // not give new videos; one tick after it, the full ten are back.
    video->SetEnabled(false);
    video->SetEnabled(true);
    EXPECT_FALSE(button->Interactable()) << "the window has not run out";
    now += kDay + 1;
    video->SetEnabled(false);
    video->SetEnabled(true);
    EXPECT_TRUE(button->Interactable());
    EXPECT_EQ(video->SpinsAvailable(), 10);
}

TEST_F(WheelScreenTest, ABadgeThatHidesAtZeroShowsAgainOnAGrant) {
    SecurePlayerPrefs::SetInt(SpinTheWheelBase::kSpinCountKey, 0);
    SecurePlayerPrefs::SetString(SpinTheWheelBase::kNextFreeSpinKey, std::to_string(now + kDay));
    Open(0);
    GameObject* go = GameObject::Create("Badge");
    go->SetActive(false);
    auto* badge = go->AddComponent<SpinWheelNotification>();
    badge->SpinTheWheelObject = daily;
    badge->NotificationObject = GameObject::Create("Dot", go->transform());
    badge->NotificationText =
        GameObject::Create("Count", go->transform())->AddComponent<engine::Text>();
    // At zero the dot is hidden, but the text is still kept up to date and reads \"0\".
    badge->HideIfZero = true;
    go->SetActive(true);
    EXPECT_FALSE(badge->NotificationObject->activeSelf());
    EXPECT_EQ(badge->NotificationText->text(), "0");
    SecurePlayerPrefs::SetInt(SpinTheWheelBase::kSpinCountKey, 2);
    // The badge has to hear of a change by either way: a reload from the save here, and a direct
    // SetSpinCount on the wheel below.
    SpinTheWheelBase::ReloadLiveWheel(false);
    EXPECT_TRUE(badge->NotificationObject->activeSelf());
    EXPECT_EQ(badge->NotificationText->text(), "2");
    daily->SetSpinCount(0);
    EXPECT_FALSE(badge->NotificationObject->activeSelf());
}

TEST_F(WheelScreenTest, ALanguageChangeOnThePremiumWheelShowsTheDailyHeader) {
    engine::LocalizationManager::SetCurrentLanguage("English");
    Open(1);
    // The argument does not name the wheel to go to: true in the tests above and false here both
    // lead from the daily wheel to the premium one. The texts have changed by the time the call
    // returns.
    controller->OnChangeSpinType(false);
    EXPECT_EQ(controller->HeaderSpinText->text(), "Premium Spins");
    EXPECT_EQ(controller->IAPSpinBtnText->text(), "Daily Spins");
    EventManager::LanguageChanged();
    EXPECT_EQ(controller->HeaderSpinText->text(), "Daily Spins");
    EXPECT_EQ(controller->IAPSpinBtnText->text(), "PREMIUM SPINS");
}

}  // namespace
}  // namespace wheel_test

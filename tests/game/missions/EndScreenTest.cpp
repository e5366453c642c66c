/*
 * Runs the battle end screens against a test profile, from the moment a screen is shown to the
 * claim that pays the reward. Showing a screen works out its offer from PlayerData::CurrentEnemy,
 * settles quests, streak and loot, and stops game time; frames then count the amounts up, and a
 * claim pays and drains them. Rules, shop, quests and clock are replaced by test versions, so the
 * encounter has to be set before the screen is shown. The legendary and boss screens follow the
 * same path with a reward list of their own.
 */
#include "game/missions/end/MissionFinishUI.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/prefabs/Battle/EndScreens.h"
#include "content/prefabs/Battle/Essentials.h"
#include "content/prefabs/Enemies/Enemies.h"
#include "content/scenes/TestSea.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "game/economy/api/IEconomyRules.h"
#include "game/economy/api/QuestReward.h"
#include "game/economy/rewards/MoneyReward.h"
#include "game/foundation/content/ContentTypes.h"
#include "game/foundation/content/Database.h"
#include "game/foundation/core/Providers.h"
#include "game/foundation/events/EventManager.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/liveops/api/IShop.h"
#include "game/missions/end/MissionCompleteBossShipUI.h"
#include "game/missions/end/MissionCompleteLegendaryShipUI.h"
#include "game/presentation/menus/EscapeHandler.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/presentation/widgets/UIButton.h"
#include "game/profile/account/LevelUpAnim.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/quests/api/IQuestLines.h"
#include "game/ships/core/BattleLayers.h"
#include "game/ships/damage/PlayerHealth.h"
#include "game/worldmap/legendary/EngageCombatLootUI.h"
#include "game/worldmap/legendary/LegendaryEnemyShipData.h"
#include "game/worldmap/legendary/LegendaryShipSaveDataHelper.h"
#include "tests/game/profile/account/AccountFixture.h"

namespace end_screen_test {
namespace {

using engine::DateTime;
using engine::TimeSpan;
using Form = MissionFinishUI::eFailType;

// The crew bonus of the fixture's economy.
class CrewOf1125 : public IEconomyRules {
public:
    // The argument is ignored, so the bonus is the same whatever is passed in. 1.125 is exact in
    // binary, which makes products such as 4.5 and 13.5 true halves for the rounding checks.
    float CrewBonus(float) override { return 1.125f; }
};

// Exposes the video completions the screen's buttons reach through a watched video.
class TestScreen : public MissionFinishUI {
public:
    using MissionFinishUI::GoToPort;
    using MissionFinishUI::KeepCargo;
};

// A shop whose premium status the test sets.
class PremiumShop : public IShop {
public:
    // Takes a reference to the test's flag, so that premium can change while the shop is already
    // installed. The flag must outlive the shop.
    explicit PremiumShop(const bool& premium) : premium_(premium) {}
    bool IsPremium() override { return premium_; }

private:
    const bool& premium_;
};

// The end screen over a fresh profile: level 0, no gold, a crew bonus of 1.125 (so a base of 4
// gives 4.5 and 12 gives 13.5: halves to the even integer), a fake trusted clock and the quest
// side answered by the test.
class EndScreenTest : public account_test::AccountTest {
protected:
    // The base set-up comes first because it provides the profile used below. The rest replaces
    // global state: stored preferences, clock, escape handler, time scale and providers.
    void SetUp() override {
        account_test::AccountTest::SetUp();
        engine::PlayerPrefs::DeleteAll();
        // Each reading goes through the fixture's field, so a test moves time by assigning
        // `clock`.
        MissionFinishUI::Clock = [this] { return clock; };
        // Drops any earlier escape handler, so a back key press cannot reach a screen of a
        // previous test.
        EscapeHandler::SetUnSafeInstance(nullptr);
        engine::Time::SetTimeScale(1.0f);
        providers::Provider<IEconomyRules>::Install(std::make_unique<CrewOf1125>());

        providers::Provider<IShop>::Install(std::make_unique<PremiumShop>(premium));
        providers::Provider<IQuestLines>::Install(std::make_unique<TestQuestLines>(this));
        ship.InventorySpace = 0.5f;
        Profile()->SetCurrentPlayerShipData(&ship);
    }

    // Objects go before the base tear-down takes the profile away. Tweens are cleared too, since
    // they run outside the objects they animate.
    void TearDown() override {
        // The references turn false once their object is gone, so objects destroyed by a test are
        // skipped here.
        for (const engine::Ref<engine::GameObject>& go : made) {
            if (go) engine::Object::DestroyImmediate(go.Get());  // a scene load may have ended it
        }
        engine::tween::Tweens::Clear();
        // Asks for the handler without requiring one, because few tests make it exist.
        if (EscapeHandler* escape = EscapeHandler::UnSafeInstance()) {
            engine::Object::DestroyImmediate(escape->gameObject());
        }
        account_test::AccountTest::TearDown();
    }

    // An ordinary encounter paying `gold` and `xp`.
    static std::shared_ptr<MissionMap::EnemyShipData> Encounter(float gold, int xp) {
        // The faction is fixed so that the quest progression call can be recognised by it. Without
        // further flags the record counts as neither a main nor a story quest enemy.
        auto record = std::make_shared<MissionMap::EnemyShipData>();
        record->GoldReward = std::make_shared<InventoryItem>(ItemType::None, gold);
        record->Experience = xp;
        record->Faction = Factions::Spanish;
        record->TotalLevel = 3;
        return record;
    }

    // A screen with its amounts, claim buttons, video button and navigation buttons, built
    // inactive as a menu holds it.
    template <class Screen = TestScreen>
    Screen* MakeScreen(Form form) {
        engine::GameObject* root = engine::GameObject::Create("EndScreen");
        made.push_back(root);
        // Inactive before the screen component is added, so that it first becomes enabled through
        // Show, when its fields are wired.
        root->SetActive(false);
        auto* screen = root->AddComponent<Screen>();
        screen->FailType = form;
        // Each bar gets its own text object, so the five amounts can be read separately.
        for (MissionFinishUI::StatsBar* bar :
             {&screen->NormalGoldReward, &screen->NormalXpReward, &screen->PremiumGoldReward,
              &screen->PremiumXpReward, &screen->CurrentCurrency}) {
            engine::GameObject* holder = engine::GameObject::Create("Amount", root->transform());
            bar->AmountObject = holder->transform();
            bar->AmountText = holder->AddComponent<engine::Text>();
        }
        // The buttons start hidden. One that is active later was shown by the screen itself.
        for (auto* object :
             {&screen->NormalClaimButton, &screen->PremiumClaimButton, &screen->GetPremiumButton,
              &screen->NormalDoubleReward, &screen->ButtomNavButtons}) {
            *object = engine::GameObject::Create("Button", root->transform());
            (*object)->SetActive(false);
        }
        screen->RewardVideo = engine::GameObject::Create("Video", root->transform())
                                  ->AddComponent<Quorvale::UI::UIButton>();
        screen->GainedXpBar =
            engine::GameObject::Create("Gained", root->transform())->AddComponent<engine::Image>();
        screen->OldXpBar =
            engine::GameObject::Create("Old", root->transform())->AddComponent<engine::Image>();
        screen->LevelText =
            engine::GameObject::Create("Level", root->transform())->AddComponent<engine::Text>();
        screen->LevelPrecentText =
            engine::GameObject::Create("Percent", root->transform())->AddComponent<engine::Text>();
        screen->XpProgressText =
            engine::GameObject::Create("Progress", root->transform())->AddComponent<engine::Text>();
        engine::GameObject* gems = engine::GameObject::Create("Gems", root->transform());
        screen->GemReward = gems->transform();
        screen->GemRewardGroup = gems->AddComponent<engine::CanvasGroup>();
        return screen;
    }

    // Steps time in slices of 0.05 s, so 5 seconds are about 100 frames. One long frame would not
    // do the same, because the count-ups run one after another.
    static void Frames(float seconds) {
        for (float t = 0; t < seconds; t += 0.05f) engine::Engine::Frame(0.05f);
    }

    // Reads the amounts on offer, not the texts, which lag behind while they count. The order
    // matches the tables below: normal gold, normal xp, premium gold, premium xp.
    static std::vector<float> Offers(const MissionFinishUI& s) {
        return {s.NormalGoldReward.CurrentAmountCount, s.NormalXpReward.CurrentAmountCount,
                s.PremiumGoldReward.CurrentAmountCount, s.PremiumXpReward.CurrentAmountCount};
    }

    // Goes through the object's active state, as a menu does, so hiding and showing again makes
    // the screen run its enabling code again.
    static void Show(MissionFinishUI* screen, bool shown) {
        screen->gameObject()->SetActive(shown);
    }

    // Stands still unless a test moves it.
    DateTime clock{2026, 3, 1, 12, 0, 0, engine::DateTimeKind::Utc};
    // Read by the installed shop on each question, so changing it takes effect at once.
    bool premium = false;
    // The number ActiveStoryQuest answers with.
    int storyQuest = 0;
    int mainCleared = 0;
    int storyChecked = 0;
    std::vector<std::pair<Factions, int>> progressed;

    // The quest side: 12 experience and 101 gold for either questline, the calls noted.
    struct TestQuestLines : IQuestLines {
        // The provider owns this object, so the calls are noted in the fixture, where a test can
        // still read them.
        explicit TestQuestLines(EndScreenTest* test) : test(test) {}
        void HandleProgression(Factions f, int n) override { test->progressed.push_back({f, n}); }
        int MainQuestExperience() override { return 12; }
        int StoryQuestExperience() override { return 12; }
        int MainQuestReward() override { return 101; }
        int StoryQuestReward() override { return 101; }
        void ClearMainQuest() override { ++test->mainCleared; }
        void CheckStoryQuest() override { ++test->storyChecked; }
        int ActiveStoryQuest() override { return test->storyQuest; }
        EndScreenTest* test;
    };
    // Objects for TearDown to destroy. They are held as references that notice when the object has
    // ended.
    std::vector<engine::Ref<engine::GameObject>> made;
    PlayerShipData ship;
};

// The same encounter is run as a main quest, a story quest and an ordinary battle. Each pass
// checks the four offers first, then the side effects that belong to that kind and the absence of
// the others.
TEST_F(EndScreenTest, EachKindOfRecordOffersItsAmountsAndAdvancesItsQuestline) {
    struct Case {
        const char* name;
        bool main, story;
        std::vector<float> offers;  // normal gold, normal xp, premium gold, premium xp
    };
    // Quests: Q 12, R 101; crew 1.125 -> 13.5 -> 14, premium ceil(21); story quests take no crew
    // bonus. Ordinary: E 4 -> 4.5 -> 4 (to even), premium 6; G 101.7 truncated, premium 153.
    const Case cases[] = {{"main", true, false, {101, 14, 152, 21}},
                          {"story", false, true, {101, 12, 152, 18}},
                          {"other", false, false, {101, 4, 153, 6}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MissionFinishUI::Clock = [this] { return clock; };
        Account* a = Profile();
        // Starting values of 2 and 5 make the advance visible: a main quest ends on 3, a story
        // quest on 6, and the other index stays.
        a->SetCurrentMainQuestIndex(2);
        a->SetCurrentStoryQuestIndex(5);
        a->ActiveTreasureMaps.SetProperty({});
        engine::PlayerPrefs::SetInt("AskToRate", 0);
        engine::PlayerPrefs::SetInt("AcceptedMainQuest", 1);
        engine::PlayerPrefs::SetInt("AcceptedStoryQuest", 1);
        mainCleared = storyChecked = 0;
        progressed.clear();
        // Ordinary premium gold is worked out before truncation: 101.7 x 1.5 = 152.55 gives 153,
        // while 101 x 1.5 = 151.5 would give 152. Quest gold is 101 from the start, hence 152 in
        // those rows.
        auto record = Encounter(101.7f, 4);
        record->MainQuestEnemy = c.main;
        record->IsStoryQuest = c.story;
        PlayerData::CurrentEnemy = record;

        TestScreen* screen = MakeScreen(Form::Complete);
        Show(screen, true);
        EXPECT_EQ(Offers(*screen), c.offers);
        // Progression is reported once for every kind of record, quest or not.
        ASSERT_EQ(progressed.size(), 1u);
        EXPECT_EQ(progressed[0].first, Factions::Spanish);
        EXPECT_EQ(a->CurrentMainQuestIndex(), c.main ? 3 : 2);
        EXPECT_EQ(a->CurrentStoryQuestIndex(), c.story ? 6 : 5);
        // Winning the main quest also grants a treasure map.
        EXPECT_EQ(a->ActiveTreasureMaps.HardSetProperty().size(), c.main ? 1u : 0u);
        EXPECT_EQ(mainCleared, c.main ? 1 : 0);
        EXPECT_EQ(storyChecked, c.story ? 1 : 0);
        // The accepted flag is cleared for the quest that was won. The default of -1 tells a
        // deleted key from a stored 0.
        EXPECT_EQ(engine::PlayerPrefs::GetInt("AcceptedMainQuest", -1), c.main ? 0 : 1);
        EXPECT_EQ(engine::PlayerPrefs::GetInt("AcceptedStoryQuest", -1), c.story ? 0 : 1);
        // An ordinary victory requests the rating prompt; the quest victories leave it unset.
        EXPECT_EQ(engine::PlayerPrefs::GetInt("AskToRate", -1), c.main || c.story ? 0 : 1);
        // Game time is frozen while the screen shows, so the counting below must not depend on
        // scaled time.
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
        // The amounts count up one after another on real time; then the offer's buttons show.
        Frames(5.0f);
        EXPECT_EQ(screen->NormalGoldReward.AmountText->text(), "101");
        EXPECT_EQ(screen->PremiumXpReward.AmountText->text(), std::to_string(int(c.offers[3])));
        EXPECT_TRUE(screen->NormalClaimButton->activeSelf());
        // The player has no premium, so the premium amounts are displayed but cannot be claimed.
        EXPECT_FALSE(screen->PremiumClaimButton->activeSelf());
        Show(screen, false);
    }
}

// The bonus is applied to the experience first and the premium factor to the rounded result: 41
// gives 46, then 46 x 1.5 = 69. Gold is 101 x 1.5 = 151.5, rounded up to 152.
TEST_F(EndScreenTest, OneVideoRaisesTheNormalOfferByHalfAndAClaimPaysIt) {
    PlayerData::CurrentEnemy = Encounter(101.0f, 41);
    TestScreen* screen = MakeScreen(Form::Complete);
    Show(screen, true);
    EXPECT_EQ(Offers(*screen), (std::vector<float>{101, 46, 152, 69}));  // 41*1.125 = 46.1
    Frames(5.0f);
    EXPECT_EQ(screen->NormalXpReward.AmountText->text(), "46");
    screen->RewardVideoComplete();
    // After the video the normal offer equals the premium one, while the premium offer does not
    // rise again.
    EXPECT_EQ(Offers(*screen), (std::vector<float>{152, 69, 152, 69}));
    // One video per offer: the button goes dead although the daily allowance is not used up.
    EXPECT_FALSE(screen->RewardVideo->Interactable());
    EXPECT_FALSE(LoadInScenes::Instance()->ShowAdvertisement);
    // The normal experience counts on from what it showed.
    Frames(5.0f);
    EXPECT_EQ(screen->NormalXpReward.AmountText->text(), "69");

    screen->DoClaim();
    // What is paid is the raised offer, not the 101 and 46 first shown.
    EXPECT_EQ(Profile()->HardCurrency(), 152);
    EXPECT_EQ(Profile()->Experience(), 69);
    EXPECT_FALSE(screen->interuptable);
    EXPECT_FALSE(screen->NormalClaimButton->activeSelf());
    screen->DoClaim();  // a second press pays nothing
    EXPECT_EQ(Profile()->HardCurrency(), 152);
    Frames(4.0f);
    EXPECT_TRUE(screen->ButtomNavButtons->activeSelf());
    // The text runs back down to zero after the claim, and the navigation buttons appear once that
    // is over.
    EXPECT_EQ(screen->NormalGoldReward.AmountText->text(), "0");
}

TEST_F(EndScreenTest, FiveVideosADayThenTheButtonWaitsForTheWindowToEnd) {
    // Whatever the store holds that is not a number of ticks opens a fresh window.
    for (const char* stored : {"", "0", "junk", "12x", "-5"}) {
        SCOPED_TRACE(stored);
        // Zero is the answer for both unreadable and negative text, so a caller needs just one
        // check for having no window.
        EXPECT_EQ(MissionFinishUI::ParseTicks(stored), 0);
    }
    EXPECT_EQ(MissionFinishUI::ParseTicks("638000000000000000"), 638000000000000000);
    // An unreadable window end together with no videos left: the screen must open a new window
    // with a full allowance and not keep the stored 0.
    SecurePlayerPrefs::SetString(MissionFinishUI::kVideoResetKey, "junk");
    SecurePlayerPrefs::SetInt(MissionFinishUI::kVideoAvailableKey, 0);

    // Six battles one hour apart fit within one day. Battles 0 to 4 use a video each and leave 4,
    // 3, 2, 1 and 0; the sixth finds the button dead.
    for (int battle = 0; battle < 6; ++battle) {
        SCOPED_TRACE(battle);
        PlayerData::CurrentEnemy = Encounter(10.0f, 10);
        TestScreen* screen = MakeScreen(Form::Complete);
        Show(screen, true);
        EXPECT_EQ(screen->RewardVideo->Interactable(), battle < 5);
        if (battle < 5) {
            screen->RewardVideoComplete();
            EXPECT_EQ(SecurePlayerPrefs::GetInt(MissionFinishUI::kVideoAvailableKey, -1),
                      4 - battle);
        }
        Show(screen, false);
        // The arguments are days, hours, minutes and seconds, so this is one hour.
        clock = clock + TimeSpan(0, 1, 0, 0);
    }
    // The window ends one day after the first battle. Later videos do not push it back.
    EXPECT_EQ(SecurePlayerPrefs::GetString(MissionFinishUI::kVideoResetKey, ""),
              std::to_string(
                  (DateTime(2026, 3, 1, 12, 0, 0, engine::DateTimeKind::Utc) + TimeSpan(1, 0, 0, 0))
                      .Ticks()));
    // With the six hours already passed the clock is 30 hours past the start, beyond the 24 hour
    // window.
    clock = clock + TimeSpan(1, 0, 0, 0);
    PlayerData::CurrentEnemy = Encounter(10.0f, 10);
    TestScreen* screen = MakeScreen(Form::Complete);
    Show(screen, true);
    EXPECT_TRUE(screen->RewardVideo->Interactable());
    EXPECT_EQ(screen->videoDoubleRewardAvailable, 5);
}

// Both ways of being premium must pay alike: having it before the screen opens, and buying it
// while the normal offer is on display.
TEST_F(EndScreenTest, PremiumPlayersAndPlayersWhoBuyDuringTheOfferClaimThePremiumAmounts) {
    for (bool buyDuringOffer : {false, true}) {
        SCOPED_TRACE(buyDuringOffer);
        Profile()->SetHardCurrency(0);
        premium = !buyDuringOffer;
        PlayerData::CurrentEnemy = Encounter(101.0f, 4);
        TestScreen* screen = MakeScreen(Form::Complete);
        Show(screen, true);
        Frames(5.0f);
        EXPECT_EQ(screen->PremiumClaimButton->activeSelf(), !buyDuringOffer);
        if (buyDuringOffer) {
            // The flag changes before the event is raised. The event carries null, so the screen
            // has to learn the new status from the shop.
            premium = true;
            IAPManager::OnPurchase.Invoke(nullptr);
            EXPECT_TRUE(screen->PremiumClaimButton->activeSelf());
            EXPECT_FALSE(screen->NormalClaimButton->activeSelf());
            // The video offer disappears as well, since its gain is already part of the premium
            // amounts.
            EXPECT_FALSE(screen->NormalDoubleReward->activeSelf());
        }
        // Gold is reset in each pass but experience is not, so experience is compared as a
        // difference.
        const int xpBefore = Profile()->Experience();
        screen->DoClaim();
        EXPECT_EQ(Profile()->HardCurrency(), 152);
        // 4 x 1.125 = 4.5 rounds to the even 4, and 4 x 1.5 = 6.
        EXPECT_EQ(Profile()->Experience() - xpBefore, 6);
        Show(screen, false);
    }
}

// Two things must happen once per battle however often the menu opens: the settling of loot,
// streak and quest progress when the screen is first shown, and the payment at the claim.
TEST_F(EndScreenTest, OpeningTheScreenAgainSettlesAndPaysOnce) {
    auto loot = std::make_shared<InventoryItemList>();
    loot->push_back(std::make_shared<InventoryItem>(ItemType::Lumber, 3));
    // Hands out the same three pieces on every request, so collecting twice would leave 6 in the
    // hold.
    EventManager::OnRequestObtainedLoot.Add(this, [loot] { return loot; });
    PlayerData::CurrentEnemy = Encounter(101.0f, 4);
    TestScreen* screen = MakeScreen(Form::Complete);
    Show(screen, true);
    // Closed and opened again before a claim: the offer must come back unchanged.
    Show(screen, false);
    Show(screen, true);
    EXPECT_EQ(Offers(*screen), (std::vector<float>{101, 4, 152, 6}));
    EXPECT_EQ(Profile()->WinDefeatStreak, 1);
    EXPECT_EQ(Profile()->GetItemCount(InventoryType::ShipInventory, ItemType::Lumber), 3);
    EXPECT_EQ(progressed.size(), 1u);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("AskToRate", 0), 1);
    Frames(5.0f);
    screen->DoClaim();
    Frames(4.0f);
    // Taken after the claim, to show that a further opening does not count as another win.
    const int streak = Profile()->WinDefeatStreak;
    Show(screen, false);
    Show(screen, true);
    Frames(5.0f);
    // Once paid, the screen opens with nothing to offer and goes straight to the navigation
    // buttons.
    EXPECT_EQ(Offers(*screen), (std::vector<float>(4, 0.0f)));
    EXPECT_FALSE(screen->NormalClaimButton->activeSelf());
    EXPECT_TRUE(screen->ButtomNavButtons->activeSelf());
    screen->DoClaim();
    // Still the first payment of 101; a repeated one would make it 202.
    EXPECT_EQ(Profile()->HardCurrency(), 101);
    EXPECT_EQ(Profile()->WinDefeatStreak, streak);
}

// Showing must fall back to an earlier screen that is still enabled, so remembering just the
// latest one would not be enough.
TEST_F(EndScreenTest, TheScreenShowingIsTheOneEnabledLastWhileItIs) {
    PlayerData::CurrentEnemy = Encounter(101.0f, 4);
    TestScreen* first = MakeScreen(Form::Complete);
    TestScreen* second = MakeScreen(Form::Complete);
    EXPECT_EQ(MissionFinishUI::Showing(), nullptr);  // built inactive
    Show(first, true);
    EXPECT_EQ(MissionFinishUI::Showing(), first);
    Show(second, true);
    EXPECT_EQ(MissionFinishUI::Showing(), second);
    // Disabling the component is enough; its object stays active.
    second->SetEnabled(false);
    EXPECT_EQ(MissionFinishUI::Showing(), first);
    second->SetEnabled(true);
    // Destroyed while enabled: it must drop out as it would on being disabled, or Showing would
    // answer with a dead screen.
    engine::Object::DestroyImmediate(second->gameObject());
    EXPECT_EQ(MissionFinishUI::Showing(), first);
    Show(first, false);
    EXPECT_EQ(MissionFinishUI::Showing(), nullptr);
}

// Covers three ways out of a defeat. Early story quests return to the mission map with the cargo
// kept. The back key gives the cargo up to a death pile, and the video brings it home to the hub.
TEST_F(EndScreenTest, DefeatsGoHomeWithOrWithoutTheCargo) {
    enum class Leave { EarlyStoryQuest, BackKey, KeepCargoVideo };
    struct Case {
        const char* name;
        Leave leave;
        // The value the quest side answers with, not the number in the row's name.
        int storyQuest;
        SceneState scene;
        int cargoLeft;
        int piles;
    };
    const Case cases[] = {
        {"story quest 1", Leave::EarlyStoryQuest, 2, SceneState::MissionMap, 5, 0},
        {"story quest 3", Leave::EarlyStoryQuest, 4, SceneState::MissionMap, 5, 0},
        {"back key", Leave::BackKey, 5, SceneState::Hub, 0, 1},
        {"keep-cargo video", Leave::KeepCargoVideo, 0, SceneState::Hub, 5, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A screen that stayed open in an earlier pass froze time, and the check for an early
        // quest needs to start from 1.
        engine::Time::SetTimeScale(1.0f);
        Account* a = Profile();
        // Emptied first, because the rows that keep their cargo would add to the next one's five
        // pieces.
        a->GetInventoryItem(InventoryType::ShipInventory).clear();
        a->AddInventoryItem(InventoryType::ShipInventory, InventoryItem(ItemType::Lumber, 5));
        // Piles stay in the profile from row to row, so the new ones are found by difference.
        const int pilesBefore = a->DeathInventoryPileCount();
        storyQuest = c.storyQuest;
        auto record = Encounter(10.0f, 10);
        record->IsStoryQuest = true;
        PlayerData::CurrentEnemy = record;
        TestScreen* screen = MakeScreen(Form::Failed);
        Show(screen, true);
        // The defeat counts in all rows, including those that leave the screen at once.
        EXPECT_LT(a->WinDefeatStreak, 0);
        if (c.leave == Leave::EarlyStoryQuest) {
            EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);  // left at once, nothing frozen
        } else if (c.leave == Leave::BackKey) {
            // The press reaches the screen through the shared handler, so this also checks that
            // the screen registered with it.
            EscapeHandler::Instance()->HandleEscapePress();
        } else {
            // Stands for the end of a watched video; TestScreen makes this completion callable.
            screen->KeepCargo();
        }
        EXPECT_EQ(LoadInScenes::CurrentSceneState(), c.scene);
        EXPECT_EQ(a->GetItemCount(InventoryType::ShipInventory, ItemType::Lumber), c.cargoLeft);
        EXPECT_EQ(a->DeathInventoryPileCount() - pilesBefore, c.piles);
        Show(screen, false);
    }
}

// The saved health is looked at on both showings. It stays as it was while the ship lives, and
// falls to 0.1 once the ship has sunk.
TEST_F(EndScreenTest, ASunkShipComesHomeWithATenthOfItsHealth) {
    engine::GameObject* ship = engine::GameObject::Create("PlayerShip");
    made.push_back(ship);
    auto* hull = ship->AddComponent<PlayerHealth>();
    // The screen finds the ship by asking this event for the player, so the ship needs no further
    // link to it.
    EventManager::OnRequestPlayer.Add(this, [ship] { return ship->transform(); });
    PlayerData::CurrentEnemy = Encounter(10.0f, 10);
    PlayerData::SetHealth(0.8f);
    TestScreen* screen = MakeScreen(Form::Failed);
    Show(screen, true);
    EXPECT_FLOAT_EQ(PlayerData::GetHealthSaveData()->Health(), 0.8f);  // still afloat
    Show(screen, false);
    // Sinks the ship between the two showings, which is the one difference between them.
    hull->DoDeath();
    Show(screen, true);
    EXPECT_FLOAT_EQ(PlayerData::GetHealthSaveData()->Health(), 0.1f);
}

TEST_F(EndScreenTest, TheGemBadgeShowsWhenTheNextLevelPaysGems) {
    // Levels count from 0 and are shown one higher. From 3 the next shown level is 5, from 8 it is
    // 10, and from 4 it is 6, where the badge stays hidden.
    for (int level : {3, 4, 8}) {
        SCOPED_TRACE(level);
        Profile()->SetLevel(level);
        // There is no encounter here, so the screen must also open without one.
        PlayerData::CurrentEnemy.reset();
        TestScreen* screen = MakeScreen(Form::Complete);
        Show(screen, true);
        EXPECT_FLOAT_EQ(screen->GemRewardGroup->alpha(), level == 4 ? 0.0f : 1.0f);
        Show(screen, false);
    }
}

// The experience is gained while the screen is open, so the bar has to run full once for each
// level gained before it stops at the remainder.
TEST_F(EndScreenTest, TheBarFillsAcrossLevelUpsAndDrawsFlooredTexts) {
    // Needed per level from 0-based level 0: 600, 800, 1000.
    struct Case {
        const char* name;
        int gained;
        int level;          // 0-based, after the gain
        const char* shown;  // level text
        const char* percent;
        const char* progress;
        bool premium;
    };
    // 1900 is 600 + 800 with 500 left of 1000, which is half. Exactly 600 ends on the new level
    // with an empty bar. 299 of 600 is 49.8 percent and is drawn as 49.
    const Case cases[] = {
        {"two level-ups", 1900, 2, "3", "50%", "500/1000 xp", false},
        {"exactly one level", 600, 1, "2", "0%", "0/800 xp", false},
        {"nothing", 0, 0, "1", "0%", "0/600 xp", false},
        {"floored, premium tag", 299, 0, "1", "49%", "<color=#FFCC33>299</color>/600 xp", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Account* a = Profile();
        // Level and experience are reset directly, so every row counts from the same empty start.
        a->SetLevel(0);
        a->_experience.SetProperty(0);
        premium = c.premium;
        PlayerData::CurrentEnemy.reset();
        TestScreen* screen = MakeScreen(Form::Complete);
        auto* banner = engine::GameObject::Create("Banner", screen->transform());
        screen->LevelUpAnimScript = banner->AddComponent<LevelUpAnim>();
        Show(screen, true);
        // Must come after Show: the screen follows the gain as it happens.
        a->GainExperience(c.gained, true, true);
        EXPECT_EQ(a->Level(), c.level);
        // Allows 2.2 s for each bar run plus margins. Two level-ups need three runs: 0.5 + 6.6 + 1
        // = 8.1 s.
        Frames(0.5f + 2.2f * static_cast<float>(c.level + 1) + 1.0f);
        EXPECT_EQ(screen->LevelText->text(), c.shown);
        EXPECT_EQ(screen->LevelPrecentText->text(), c.percent);
        EXPECT_EQ(screen->XpProgressText->text(), c.progress);
        // The fill is not floored as the text is: 299 of 600 stays at 0.4983 while the label says
        // 49%.
        EXPECT_NEAR(screen->GainedXpBar->fillAmount(),
                    c.gained == 1900  ? 0.5f
                    : c.gained == 299 ? 299.0f / 600
                                      : 0.0f,
                    1e-4f);
        Frames(3.0f);
        // After three more seconds the banner must be out of sight, whether by being switched off
        // or by having faded.
        EXPECT_FALSE(banner->activeSelf() && banner->GetComponent<engine::CanvasGroup>() &&
                     banner->GetComponent<engine::CanvasGroup>()->alpha() > 0.5f);
        Show(screen, false);
    }
}

TEST_F(EndScreenTest, SkippingEndsOnlyThisScreensAnimations) {
    float other = 0.0f;
    // An animation of something else. It runs on unscaled time, so the frozen game does not hold
    // it; 10 seconds keep it far from its end during this test.
    engine::tween::Tween elsewhere =
        engine::tween::Tweens::Float(0.0f, 1.0f, 10.0f, [&other](float v) {
            other = v;
        }).SetUpdate(true);
    PlayerData::CurrentEnemy = Encounter(101.0f, 4);
    TestScreen* screen = MakeScreen(Form::Complete);
    Show(screen, true);
    // A single frame, so the amounts are still counting when they are skipped.
    engine::Engine::Frame(0.05f);
    screen->SkipAllTweens();
    // Skipping jumps to the final state, buttons included, without running the frames in between.
    EXPECT_EQ(screen->PremiumGoldReward.AmountText->text(), "152");
    EXPECT_TRUE(screen->NormalClaimButton->activeSelf());
    EXPECT_TRUE(elsewhere.IsActive());
    // Had the skip finished every tween, this value would now be 1.
    EXPECT_LT(other, 1.0f);
    // After a claim skipping is off.
    screen->DoClaim();
    screen->SkipAllTweens();
    // No frame has run since the claim, so the draining text still reads 101. A skip that worked
    // here would have jumped it to 0.
    EXPECT_EQ(screen->NormalGoldReward.AmountText->text(), "101");
}

// The whole path with authored content: the sea is loaded, an enemy sunk, the menu opened by the
// kill, and the reward claimed through the real button. It catches wiring that the hand-built
// screens above cannot show.
TEST_F(EndScreenTest, ABattleInTheTestSeaEndsOnAClaimedRewardInTheProfile) {
    // The content types, the modules, input and layers are put in place before the scene loads,
    // because its objects depend on them.
    RegisterContentTypes();
    engine::RegisterPhysicsModule();
    engine::RegisterNavModule();
    engine::Input::Install();
    BattleLayers::Ensure();
    engine::SceneManager::LoadScene(content::TestSea::kSceneName);
    engine::Engine::Frame(0.05f);
    auto spawn = [](const char* path, engine::Vector3 at) {
        return engine::Object::Instantiate(engine::Templates::Find(path), at,
                                           engine::Quaternion::Identity());
    };
    spawn(content::Essentials::kSpawnManager, {0.0f, -50.0f, 0.0f});
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    // The menus are added while the canvas is inactive, so the manager starts with its full list.
    canvas->SetActive(false);
    canvas->AddComponent<engine::Canvas>();
    auto* menus = canvas->AddComponent<Quorvale::UI::MenuManager>();
    content::EndScreens::AddMenus(*menus);
    canvas->SetActive(true);
    engine::GameObject* enemy = spawn(content::Enemies::kWanderer, {0.0f, 0.0f, -100.0f});
    ASSERT_NE(enemy, nullptr);
    // Gives the spawned objects a frame to start before the encounter is set and the enemy is hit.
    engine::Engine::Frame(0.05f);

    // The encounter the map handed over; its last kill ends the battle on its victory menu,
    // as the battle manager and the victory sequence do.
    PlayerData::CurrentEnemy = Encounter(250.0f, 400);
    EventManager::OnEnemyKilled.Add(this, [menus](engine::Transform*) {
        menus->OpenMenu(PlayerData::MissionCompleteMenu(), true, true);
    });
    Health* hull = enemy->GetComponentInChildren<Health>();
    ASSERT_NE(hull, nullptr);
    // Far more than the hull holds, so a single hit is a kill. The kill then arrives through the
    // normal death path and not by raising the event by hand.
    hull->TakeDamage(1.0e6f, ProjectileType::Cannonball, {}, nullptr, nullptr);
    Frames(0.5f);
    ASSERT_EQ(menus->CurrentMenuName(), "MissionComplete");
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    Frames(5.0f);
    engine::GameObject* menu = menus->CurrentMenu()->MenuRect.Get();
    // Found by the base type, so the check does not depend on which kind of end screen the menu
    // holds.
    auto* screen = menu->GetComponent<MissionFinishUI>();
    ASSERT_NE(screen, nullptr);
    engine::Transform* claim = menu->transform()->Find("MissionStats/NormalClaim");
    ASSERT_NE(claim, nullptr);
    // Checks the whole chain of parents: a button inside a hidden group could not be pressed.
    ASSERT_TRUE(claim->gameObject()->activeInHierarchy());
    // Pressed through its click event, not through DoClaim, so the authored binding is part of the
    // check.
    claim->GetComponent<Quorvale::UI::UIButton>()->onClick.Invoke();
    EXPECT_EQ(Profile()->HardCurrency(), 250);
    // Level 0 needs 600 experience, so the 450 gained do not complete it.
    EXPECT_EQ(Profile()->Level(), 0);
    EXPECT_EQ(Profile()->Experience(), 450);  // 400 x 1.125
    Frames(4.0f);
    EXPECT_TRUE(screen->ButtomNavButtons->activeSelf());
    engine::Input::SetSource(nullptr);
}

// ---- the legendary and boss end screens ----

// A reward row that records being handed over.
class RecordingChest : public QuestReward {
public:
    std::string label, amount;
    std::string Name() const override { return label; }
    std::string Amount() const override { return amount; }
    // Reports back at once, so a screen that waits for one reward before handing over the next
    // moves on without frames passing.
    void ClaimReward(engine::Vector3, std::function<void()> onDone) override {
        ++claimed;
        if (onDone) onDone();
    }
    int claimed = 0;
};

// The row holds just the two texts a loot line fills in. Rows reads the titles back from it.
const engine::RegisterTemplate kLootRow("Tests/LootRow", [](engine::GameObject& root) {
    auto* row = root.AddComponent<EngageCombatLootUI>();
    row->Title =
        engine::GameObject::Create("Title", root.transform())->AddComponent<engine::Text>();
    row->Amount =
        engine::GameObject::Create("Amount", root.transform())->AddComponent<engine::Text>();
});

// Adds a ship with a definition, a saved record and a reward list. The rewards are recording
// chests, so a test sees when they are handed over and not just what was paid.
class LegendaryEndScreenTest : public EndScreenTest {
protected:
    // Builds the record, its catalogue entry and its saved state under one id. The same code
    // serves both kinds, and the record type picks the boss or the legendary list.
    template <class Record = MissionMap::LegendaryEnemyShipData>
    std::shared_ptr<Record> Legendary(int experience, bool videoRewardsAdded) {
        auto definition = std::make_shared<LegendaryShipDataBase>();
        // The two gold rewards stand around the chest, so their sum of 750 shows that gold is
        // collected from the whole list. The chest is what remains to be shown as a row.
        definition->Rewards = {Gold(500), chest, Gold(250)};
        definition->VideoAdRewards = {videoChest};
        auto record = std::make_shared<Record>();
        record->ShipData = definition;
        record->SaveData = std::is_same_v<Record, MissionMap::BossEnemyShipData>
                               ? std::make_shared<BossShipSaveData>()
                               : std::make_shared<LegendaryShipSaveData>();
        record->SaveData->Id = "Kraken";
        // Decides whether the additional video rewards belong to this ship's loot.
        record->SaveData->IsVideoAdRewardsAdded = videoRewardsAdded;
        record->Experience = experience;
        record->Name = "The Kraken";
        // The ship's definition in the catalogue and its saved record, as the map keeps them.
        constexpr bool boss = std::is_same_v<Record, MissionMap::BossEnemyShipData>;
        definition->id = "Kraken";
        Catalogue(definition, boss);
        // Saved as not yet defeated in the list of its own kind, so a later mark must come from
        // the claim and must land in the right list.
        if constexpr (boss)
            BossShipSaveDataHelper::Save({record->SaveData});
        else
            LegendaryShipSaveDataHelper::Save({record->SaveData});
        record->MainShipTypeLevel = std::make_shared<MissionMap::ShipTypeLevel>();
        // Written as a name here; the destroyed event reports it as the matching ShipType value.
        record->MainShipTypeLevel->shipType = "El_Gigante";
        return record;
    }

    static std::shared_ptr<MoneyReward> Gold(int amount) {
        auto gold = std::make_shared<MoneyReward>();
        gold->_amount = amount;
        return gold;
    }

    template <class Screen = MissionCompleteLegendaryShipUI>
    Screen* MakeLegendaryScreen() {
        // The screen comes back inactive from the common builder, so the legendary parts can still
        // be wired before it is first shown.
        Screen* screen = MakeScreen<Screen>(Form::Complete);
        engine::Transform* root = screen->transform();
        screen->LootContentTemplate = engine::Templates::Find("Tests/LootRow");
        screen->Container = engine::GameObject::Create("Rows", root)->transform();
        screen->ClaimButton =
            engine::GameObject::Create("Claim", root)->AddComponent<Quorvale::UI::UIButton>();
        return screen;
    }

    static std::vector<std::string> Rows(const MissionCompleteLegendaryShipUI& screen) {
        std::vector<std::string> titles;
        // Hidden rows are left out, so the result is what a player would see, in order.
        for (const auto& row : screen._lootItems) {
            if (row && row->gameObject()->activeSelf()) titles.push_back(row->Title->text());
        }
        return titles;
    }

    // The only legendary (or boss) definition of the catalogue, when there is one.
    static void Catalogue(const std::shared_ptr<LegendaryShipDataBase>& definition, bool boss) {
        // Does nothing when no database exists. Otherwise the whole list is replaced, so a
        // definition from an earlier pass does not linger.
        if (Database* db = Database::UnSafeInstance())
            (boss ? db->BossShipData : db->LegendaryShipData) = {definition};
    }
    // The size check makes a duplicate entry fail too, and it protects the read of the first
    // element.
    static bool Defeated(const ShipSaveList::List& list) {
        return list.size() == 1 && list[0]->Id == "Kraken" && list[0]->Defeated;
    }

    std::shared_ptr<RecordingChest> chest = [] {
        auto c = std::make_shared<RecordingChest>();
        c->label = "Chest";
        c->amount = "1";
        return c;
    }();
    std::shared_ptr<RecordingChest> videoChest = [] {
        auto c = std::make_shared<RecordingChest>();
        c->label = "Video chest";
        return c;
    }();
};

// This screen has a single offer: a premium player's higher amounts appear in the normal bars,
// with no second column. The claim pays money and experience at once and hands over the other
// rewards later.
TEST_F(LegendaryEndScreenTest, TheShipsRewardListIsTheOneOfferAndTheClaimPaysIt) {
    struct Case {
        const char* name;
        bool premium, videoRewards;
        int experience;
        float goldBar, xpBar;
        std::vector<std::string> rows;
        int gold, xp;  // paid
    };
    // Gold is 500 + 250 = 750, and 1125 with premium. Experience takes no crew bonus: 101 stays
    // 101, and premium makes it 151.5, of which 151 is paid.
    const Case cases[] = {
        {"premium", true, false, 101, 1125, 151.5f, {"Chest"}, 1125, 151},
        {"normal", false, false, 101, 750, 101, {"Chest"}, 750, 101},
        {"video rewards", false, true, 40, 750, 40, {"Chest", "Video chest"}, 750, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the list saved in the row before, in which the ship is already marked as
        // defeated.
        SecurePlayerPrefs::DeleteKey(LegendaryShipSaveDataHelper::kKey);
        chest->claimed = videoChest->claimed = 0;
        premium = c.premium;
        Profile()->SetHardCurrency(0);
        Profile()->SetLevel(3);
        const int xpBefore = Profile()->Experience();
        std::vector<ShipType> destroyed;
        // The handler refers to a list that lives for one pass, which is why it is taken off again
        // before the pass ends.
        EventManager::OnLegendaryDestroyed.Add(this,
                                               [&](ShipType type) { destroyed.push_back(type); });
        PlayerData::CurrentEnemy = Legendary(c.experience, c.videoRewards);
        ASSERT_EQ(PlayerData::MissionCompleteMenu(), "MissionCompleteLegendary");

        MissionCompleteLegendaryShipUI* screen = MakeLegendaryScreen();
        Show(screen, true);
        EXPECT_EQ(screen->_goldReward, 750);
        EXPECT_FLOAT_EQ(screen->NormalGoldReward.CurrentAmountCount, c.goldBar);
        EXPECT_FLOAT_EQ(screen->NormalXpReward.CurrentAmountCount, c.xpBar);
        EXPECT_EQ(Rows(*screen), c.rows);
        EXPECT_FALSE(screen->ClaimButton->gameObject()->activeSelf()) << "hidden while counting";
        Frames(5.0f);
        ASSERT_TRUE(screen->ClaimButton->gameObject()->activeSelf());

        screen->ClaimButton->onClick.Invoke();
        EXPECT_FALSE(screen->ClaimButton->gameObject()->activeSelf());
        EXPECT_EQ(Profile()->HardCurrency(), c.gold);
        EXPECT_EQ(Profile()->Experience() - xpBefore, c.xp);
        // Read back from storage with no frame run since the click, so the mark is written by the
        // claim itself and not by the animation after it.
        EXPECT_TRUE(Defeated(LegendaryShipSaveDataHelper::LoadList())) << "saved at the claim";
        EXPECT_EQ(destroyed, std::vector<ShipType>{ShipType::El_Gigante});
        EXPECT_EQ(chest->claimed, 0) << "the other rewards wait for the amounts to drain";
        Frames(4.0f);
        // Four seconds cover the draining of the amounts; after that the chests are handed over
        // and the navigation appears.
        EXPECT_EQ(chest->claimed, 1);
        EXPECT_EQ(videoChest->claimed, c.videoRewards ? 1 : 0);
        EXPECT_TRUE(screen->ButtomNavButtons->activeSelf());
        screen->ClaimButton->onClick.Invoke();  // pays nothing twice
        EXPECT_EQ(Profile()->HardCurrency(), c.gold);
        // Must happen while `destroyed` still exists, and it keeps the next pass from notifying
        // two handlers.
        EventManager::OnLegendaryDestroyed.RemoveAll(this);
        Show(screen, false);
    }
}

TEST_F(LegendaryEndScreenTest, LeavingRightAfterTheClaimLeavesTheShipDefeated) {
    Profile()->SetHardCurrency(0);
    PlayerData::CurrentEnemy = Legendary(101, false);
    MissionCompleteLegendaryShipUI* screen = MakeLegendaryScreen();
    // Shown twice, as a menu opened again: the claim is still bound once.
    Show(screen, true);
    Show(screen, false);
    // Were the button bound again on this showing, one click would run the claim twice.
    Show(screen, true);
    Frames(5.0f);
    screen->ClaimButton->onClick.Invoke();
    EXPECT_EQ(Profile()->HardCurrency(), 750);
    // The world map loads at once (its load stops every pending call).
    LoadInScenes::Instance()->LoadMissionMap();
    // Long enough for the chest to be handed over, as the test before shows, had the scene load
    // not stopped the pending calls.
    Frames(5.0f);
    EXPECT_EQ(chest->claimed, 0);
    EXPECT_EQ(Profile()->HardCurrency(), 750);
    // The defeat survives the early exit because it was saved at the claim, before the part that
    // was cut off.
    EXPECT_TRUE(Defeated(LegendaryShipSaveDataHelper::LoadList()));
}

// The boss screen is given a legendary record first and a boss record second. The wrong kind must
// pay nothing, mark nothing and raise no boss event.
TEST_F(LegendaryEndScreenTest, TheBossScreenTakesOnlyABossAndMarksItInTheBossList) {
    std::vector<std::string> bossesKilled;
    EventManager::OnBossKilled.Add(this,
                                   [&](const std::string& id) { bossesKilled.push_back(id); });
    struct Case {
        const char* name;
        bool boss;
    };
    for (const Case& c : {Case{"legendary record", false}, Case{"boss record", true}}) {
        SCOPED_TRACE(c.name);
        Profile()->SetHardCurrency(0);
        // The two branches have different pointer types, so one is cast to the common base and the
        // other converts to it.
        PlayerData::CurrentEnemy = c.boss
                                       ? std::static_pointer_cast<MissionMap::EnemyShipData>(
                                             Legendary<MissionMap::BossEnemyShipData>(101, false))
                                       : Legendary(101, false);
        EXPECT_EQ(PlayerData::MissionCompleteMenu(),
                  c.boss ? "MissionCompleteBoss" : "MissionCompleteLegendary");
        // The kinds have separate victory menus but share one defeat menu.
        EXPECT_EQ(PlayerData::MissionFail(), "MissionFailLegendary");
        auto* screen = MakeLegendaryScreen<MissionCompleteBossShipUI>();
        Show(screen, true);
        Frames(5.0f);
        screen->ClaimButton->onClick.Invoke();
        EXPECT_EQ(Profile()->HardCurrency(), c.boss ? 750 : 0);
        EXPECT_EQ(Defeated(BossShipSaveDataHelper::LoadList()), c.boss);
        // Holds in both passes: a boss win must not mark the legendary list, although the ship has
        // the same id there.
        EXPECT_FALSE(Defeated(LegendaryShipSaveDataHelper::LoadList()));
        // The list is never cleared; the counts work because the pass that adds nothing comes
        // first.
        EXPECT_EQ(bossesKilled.size(), c.boss ? 1u : 0u);
        Show(screen, false);
    }
    // And the legendary screen pays nothing for an ordinary encounter.
    Profile()->SetHardCurrency(0);
    // A plain encounter has no reward list, so its 100 gold must not be paid by this screen
    // either.
    PlayerData::CurrentEnemy = Encounter(100.0f, 10);
    MissionCompleteLegendaryShipUI* screen = MakeLegendaryScreen();
    Show(screen, true);
    Frames(5.0f);
    screen->ClaimButton->onClick.Invoke();
    EXPECT_EQ(Profile()->HardCurrency(), 0);
}

// A damaged store must not stop the game or survive the next save. It reads as an empty list, and
// saving writes a complete new one over it.
TEST_F(LegendaryEndScreenTest, AnUnreadableSavedListReadsAsEmptyAndIsReplacedWhole) {
    SecurePlayerPrefs::SetString(LegendaryShipSaveDataHelper::kKey, "{not a list");
    auto list = LegendaryShipSaveDataHelper::LoadList();
    EXPECT_TRUE(list.empty());
    // Marking looks for an existing record and does not create one, so the list stays empty.
    LegendaryShipSaveDataHelper::SetDefeat(list, "Kraken", true);
    EXPECT_TRUE(list.empty()) << "a ship without a record is not marked";
    // Gives the saved id a definition in the catalogue, as the map would have it.
    auto definition = std::make_shared<LegendaryShipDataBase>();
    definition->id = "Kraken";
    Catalogue(definition, false);
    auto record = std::make_shared<LegendaryShipSaveData>();
    record->Id = "Kraken";
    list.push_back(record);
    LegendaryShipSaveDataHelper::SetDefeat(list, "Kraken", true);
    // Marking a second time changes nothing: the ship stays defeated and the list keeps one entry,
    // which Defeated insists on.
    LegendaryShipSaveDataHelper::SetDefeat(list, "Kraken", true);
    LegendaryShipSaveDataHelper::Save(list);
    EXPECT_TRUE(Defeated(LegendaryShipSaveDataHelper::LoadList()));
}

// Opens the authored menus by the name the encounter selects and claims through their own buttons,
// so the paths and bindings inside them are checked for both kinds.
TEST_F(LegendaryEndScreenTest, TheLegendaryAndBossMenusPayFromTheirClaimButton) {
    struct Case {
        const char* menu;
        bool boss;
    };
    for (const Case& c :
         {Case{"MissionCompleteLegendary", false}, Case{"MissionCompleteBoss", true}}) {
        SCOPED_TRACE(c.menu);
        Profile()->SetHardCurrency(0);
        engine::GameObject* canvas = engine::GameObject::Create("Canvas");
        // Kept for TearDown in case an assertion leaves the test before the canvas is destroyed
        // below.
        made.push_back(canvas);
        canvas->SetActive(false);
        canvas->AddComponent<engine::Canvas>();
        auto* menus = canvas->AddComponent<Quorvale::UI::MenuManager>();
        content::EndScreens::AddMenus(*menus);
        canvas->SetActive(true);
        PlayerData::CurrentEnemy = c.boss
                                       ? std::static_pointer_cast<MissionMap::EnemyShipData>(
                                             Legendary<MissionMap::BossEnemyShipData>(101, false))
                                       : Legendary(101, false);
        ASSERT_EQ(PlayerData::MissionCompleteMenu(), c.menu);
        menus->OpenMenu(PlayerData::MissionCompleteMenu(), true, false);
        // Looked up by name, not as the current menu, so this checks that the requested menu is
        // the one that became active.
        engine::GameObject* menu = menus->GetMenuInfo(c.menu, false, false)->MenuRect.Get();
        ASSERT_TRUE(menu->activeSelf());
        Frames(5.0f);
        // The names form a path below the menu object, so renaming a part of the menu breaks this
        // lookup.
        engine::Transform* claim = menu->transform()->Find("MissionStats/Claim");
        ASSERT_NE(claim, nullptr);
        ASSERT_TRUE(claim->gameObject()->activeInHierarchy());
        EXPECT_NE(menu->transform()->Find("LootBar/LootRows"), nullptr);
        claim->GetComponent<Quorvale::UI::UIButton>()->onClick.Invoke();
        EXPECT_EQ(Profile()->HardCurrency(), 750);
        EXPECT_EQ(c.boss ? Defeated(BossShipSaveDataHelper::LoadList())
                         : Defeated(LegendaryShipSaveDataHelper::LoadList()),
                  true);
        // The chest follows after the gold has drained, as on the hand-built screen.
        Frames(4.0f);
        EXPECT_EQ(chest->claimed, 1);
        // Both passes use the same chest, so its count starts again at zero.
        chest->claimed = 0;
        engine::Transform* nav = menu->transform()->Find("NavButtons");
        ASSERT_NE(nav, nullptr);
        EXPECT_TRUE(nav->gameObject()->activeSelf());
        // Ends this pass's menus before the next canvas is made. Nothing else in the loop adds to
        // `made`, so its last entry is this canvas and can be dropped.
        engine::Object::DestroyImmediate(canvas);
        made.pop_back();
    }
}

}  // namespace
}  // namespace end_screen_test

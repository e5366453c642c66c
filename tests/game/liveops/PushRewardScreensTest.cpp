// The push gifts in the notification log and their claim window.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/i18n/LocalizationManager.h"
#include "game/economy/api/ITreasures.h"
#include "game/foundation/content/Database.h"
#include "game/foundation/core/Providers.h"
#include "game/liveops/api/PushRewardData.h"
#include "game/liveops/push/PushNotificationRewardManager.h"
#include "game/liveops/push/pushprompts/PushRewardChecker.h"
#include "game/liveops/push/pushprompts/PushRewardLogUI.h"
#include "game/liveops/push/pushprompts/PushRewardUI.h"
#include "game/presentation/text/NotificationLogUI.h"
#include "game/presentation/widgets/UIButton.h"
#include "game/profile/account/Account.h"
#include "tests/game/liveops/LiveOpsFixture.h"

namespace liveops_test::push_reward_screens_test {
namespace {

using Quorvale::PushNotificationRewards::PushNotificationRewardManager;
using Quorvale::PushNotificationRewards::PushRewardChecker;
using Quorvale::UI::NotificationLogUI;

// A treasure room busy with other chests: it takes none now.
class BusyRoom : public ITreasures {
public:
    // Refuses at once and drops the callback without running it, so a claim that waits for the
    // room to finish is never told that it has.
    bool OpenTreasure(const std::vector<TreasureInfo>&, std::function<void()>) override {
        return false;
    }
};

// Fills the database with three kinds of gift and builds the log's claim window by hand. The gifts
// live in the static list of PushNotificationRewardManager, which the checker, the window and the
// claim page share.
class PushRewardScreensTest : public LiveOpsTest {
protected:
    void SetUp() override {
        LiveOpsTest::SetUp();
        auto catalogue = std::make_shared<PushRewardData>();
        for (const char* kind : {"Gold", "Chest", "Gems"}) {
            PushReward reward;
            reward.Key = kind;
            catalogue->Rewards.push_back(reward);
        }
        // Follows the base set-up. The kinds carry no Maximum here, and "Nothing" is left out so
        // that a test can give a gift of no known kind.
        Database::Instance()->PushRewardData = catalogue;
    }
    void TearDown() override { LiveOpsTest::TearDown(); }
    // Builds the window with its button and amount text as child objects. The pointer returned is
    // not for the caller to delete: the component belongs to its game object.
    PushRewardLogUI* Window() {
        auto* go = engine::GameObject::Create("window");
        // Inactive while the references are filled in, so the component does not start with an
        // unset button or text.
        go->SetActive(false);
        auto* window = go->AddComponent<PushRewardLogUI>();
        window->ClaimButton =
            engine::Ref<Quorvale::UI::UIButton>(engine::GameObject::Create("claim", go->transform())
                                                    ->AddComponent<Quorvale::UI::UIButton>());
        window->AmountText = engine::Ref<engine::Text>(
            engine::GameObject::Create("amount", go->transform())->AddComponent<engine::Text>());
        go->SetActive(true);
        return window;
    }
};

// Follows two gifts from the list through the log to their claims. Gold completes by itself after
// a while, whereas the chest depends on the treasure room.
TEST_F(PushRewardScreensTest, GiftsAreListedAndEachClaimedOnceLeavingTheLogWhenComplete) {
    PushNotificationRewardManager::GiveReward("Gold", "1000");
    PushNotificationRewardManager::GiveReward("Nothing", "5");
    PushNotificationRewardManager::GiveReward("Chest_Normal", "2");
    // Created after the gifts are given, as the log rows expected below come from the checker
    // finding them in the list.
    engine::GameObject::Create("checker")->AddComponent<PushRewardChecker>();
    // A copy, not a reference: each claim removes its gift from the shared list, and list[1] is
    // still read after list[0] has gone. Gifts keep the order they were given in, so list[0] is
    // the gold and list[1] the chest.
    const auto list = *PushNotificationRewardManager::RewardData;
    ASSERT_EQ(list.size(), 2u) << "a gift of no known kind is dropped";
    for (const auto& reward : list) EXPECT_TRUE(NotificationLogUI::Queued(reward.UniqueIdentifier));

    // The gold entry: claimed, it leaves the list and the log once its claim has completed.
    Account* account = Account::Instance();
    const int gold = account->HardCurrency();
    PushRewardLogUI* window = Window();
    window->SetPushNotificationData(list[0], list[0].UniqueIdentifier);
    EXPECT_EQ(window->AmountText->text(), "X1000");
    // Calls the handler directly, so the refusal of the second press has to come from the window
    // itself and not from a disabled button.
    window->OnButtonClick();
    window->OnButtonClick();  // a second press while the claim runs does nothing
    // The row outlives the press: it goes when the claim completes, which takes some frames.
    EXPECT_TRUE(NotificationLogUI::Queued(list[0].UniqueIdentifier));
    Frames(12);
    // Two presses pay 1000 once, not 2000.
    EXPECT_EQ(account->HardCurrency(), gold + 1000);
    EXPECT_FALSE(NotificationLogUI::Queued(list[0].UniqueIdentifier));
    ASSERT_EQ(PushNotificationRewardManager::RewardData->size(), 1u);

    // The chest entry, with the treasure room busy: the gift leaves the list with the claim
    // that grants it, and its row waits for the room.
    providers::Provider<ITreasures>::Install(std::make_unique<BusyRoom>());
    // The same window is used again for the next gift, so setting new data must also make it ready
    // for a press after the finished gold claim.
    window->SetPushNotificationData(list[1], list[1].UniqueIdentifier);
    window->OnButtonClick();
    Frames(12);
    // BusyRoom never runs the callback, so the row is still queued after the same twelve frames
    // that were enough for the gold.
    EXPECT_TRUE(NotificationLogUI::Queued(list[1].UniqueIdentifier));
    EXPECT_TRUE(PushNotificationRewardManager::RewardData->empty());
}

// The page shows the first gift of the list and moves on to the next by itself when a claim
// completes. Its button is off while a claim runs and when the list is empty.
TEST_F(PushRewardScreensTest, TheClaimPageStepsThroughTheGiftsOneClaimAtATime) {
    PushNotificationRewardManager::GiveReward("Gems", "50");
    PushNotificationRewardManager::GiveReward("Gold", "1000");
    auto* go = engine::GameObject::Create("PushRewardPage");
    go->SetActive(false);
    auto* page = go->AddComponent<Quorvale::PushNotificationRewards::PushRewardUI>();
    // The page holds a catalogue reference of its own, here the same object that the database
    // holds.
    page->PushRewardData = Database::Instance()->PushRewardData;
    auto* claim = engine::GameObject::Create("claim", go->transform())
                      ->AddComponent<Quorvale::UI::UIButton>();
    page->_claimButton = engine::Ref<Quorvale::UI::UIButton>(claim);
    page->_amountText = engine::Ref<engine::Text>(
        engine::GameObject::Create("amount", go->transform())->AddComponent<engine::Text>());
    // Activation comes last, since the page fills its text and sets its button from these
    // references when it starts.
    go->SetActive(true);
    EXPECT_EQ(page->_amountText->text(), "X50");
    ASSERT_TRUE(claim->Interactable());

    // The gems complete a second later on real time, also in a paused game; until then the
    // button stays off and a second press does nothing.
    Account* account = Account::Instance();
    const int gems = account->IAPCurrency();
    // At scale 0 the scaled clock stands still, so a completion timed on it would never arrive in
    // the frames below.
    engine::Time::SetTimeScale(0.0f);
    claim->onClick.Invoke();
    claim->onClick.Invoke();
    EXPECT_FALSE(claim->Interactable());
    // Five frames fall short of the second's wait and the seven that follow take it past the end,
    // so both sides of the completion are seen.
    Frames(5);
    EXPECT_FALSE(claim->Interactable());
    EXPECT_EQ(page->_amountText->text(), "X50");
    Frames(7);
    // The scale is one setting for the whole engine, so it goes back to 1 before the second claim,
    // which runs at normal speed.
    engine::Time::SetTimeScale(1.0f);
    EXPECT_EQ(account->IAPCurrency(), gems + 50);
    EXPECT_EQ(page->_amountText->text(), "X1000");
    EXPECT_TRUE(claim->Interactable());

    claim->onClick.Invoke();
    Frames(12);
    EXPECT_TRUE(PushNotificationRewardManager::RewardData->empty());
    EXPECT_FALSE(claim->Interactable()) << "nothing left to claim";
}

// This panel does not use the gift list. It reads one key and one value from the secure
// preferences when it starts, and a claim grants them, sets the value to 0 and hides the panel.
TEST_F(PushRewardScreensTest, TheOlderPanelClaimsTheOneSavedGift) {
    Account* account = Account::Instance();
    struct Case {
        const char* key;
        int value;
        PushRewards::RewardType shown;
        // Gets the balances from just before the claim, so a row states the change and not a total
        // that depends on the rows before it.
        std::function<void(int gold, int gems)> check;
    };
    // An unknown key falls back to gold, so "wood" with 70 pays 70 gold. A gold value of -70 takes
    // nothing from the balance, yet it is still used up like the others. Four free spins on top of
    // the 2 saved make 6.
    const Case cases[] = {
        {"gems", 50, PushRewards::RewardType::Gems,
         [account](int gold, int gems) {
             EXPECT_EQ(account->IAPCurrency(), gems + 50);
             EXPECT_EQ(account->HardCurrency(), gold);
         }},
        {"wood", 70, PushRewards::RewardType::Gold,
         [account](int gold, int) { EXPECT_EQ(account->HardCurrency(), gold + 70); }},
        {"gold", -70, PushRewards::RewardType::Gold,
         [account](int gold, int) { EXPECT_EQ(account->HardCurrency(), gold); }},
        // Without a wheel, the spins are saved for it.
        {"freespin", 4, PushRewards::RewardType::FreeSpins,
         [](int, int) { EXPECT_EQ(SecurePlayerPrefs::GetInt("SpinTheWheel_SpinCount", 0), 6); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // The pair is saved before the panel becomes active, because that is when it picks the
        // image and the text to show.
        SecurePlayerPrefs::SetString("PushNotificationRewardKey", c.key);
        SecurePlayerPrefs::SetInt("PushNotificationRewardValue", c.value);
        // Set again for each row, so the spins are counted from 2 whatever ran before.
        SecurePlayerPrefs::SetInt("SpinTheWheel_SpinCount", 2);
        auto* go = engine::GameObject::Create("PushRewards");
        go->SetActive(false);
        auto* panel = go->AddComponent<PushRewards>();
        // One image for each type; the panel is expected to leave just the one of the shown type
        // active.
        for (auto type : {PushRewards::RewardType::Gold, PushRewards::RewardType::Gems,
                          PushRewards::RewardType::FreeSpins}) {
            panel->Rewards.push_back(
                {type, engine::Ref<engine::GameObject>(
                           engine::GameObject::Create("image", go->transform()))});
        }
        panel->rewardText = engine::Ref<engine::Text>(
            engine::GameObject::Create("text", go->transform())->AddComponent<engine::Text>());
        go->SetActive(true);
        for (const auto& reward : panel->Rewards)
            EXPECT_EQ(reward.RewardImage->activeSelf(), reward.Type == c.shown);
        if (c.shown == PushRewards::RewardType::Gems) {
            EXPECT_EQ(panel->rewardText->text(),
                      engine::LocalizationManager::GetTranslation("Header/Gems") + ": 50");
        }
        const int gold = account->HardCurrency();
        const int gems = account->IAPCurrency();
        panel->OnRewardClaimed();
        c.check(gold, gems);
        // The default of -1 tells a stored 0 from a value that was deleted.
        EXPECT_EQ(SecurePlayerPrefs::GetInt("PushNotificationRewardValue", -1), 0);
        EXPECT_FALSE(go->activeSelf());
        engine::Object::Destroy(go);
    }

    // A chest the treasure room cannot take now stays; with no value the panel hides itself.
    providers::Provider<ITreasures>::Install(std::make_unique<BusyRoom>());
    // This panel is given no images and no text, so it must start and handle a claim without them.
    SecurePlayerPrefs::SetString("PushNotificationRewardKey", "normalchest");
    SecurePlayerPrefs::SetInt("PushNotificationRewardValue", 2);
    auto* go = engine::GameObject::Create("PushRewards");
    auto* panel = go->AddComponent<PushRewards>();
    panel->OnRewardClaimed();
    // The refused chest keeps its value of 2 and the panel stays open, so the gift can be claimed
    // later.
    EXPECT_EQ(SecurePlayerPrefs::GetInt("PushNotificationRewardValue", 0), 2);
    EXPECT_TRUE(go->activeSelf());
    // Affects the panel created next, which reads the value as it starts.
    SecurePlayerPrefs::SetInt("PushNotificationRewardValue", 0);
    auto* empty = engine::GameObject::Create("PushRewards");
    empty->AddComponent<PushRewards>();
    EXPECT_FALSE(empty->activeSelf());
}

}  // namespace
}  // namespace liveops_test::push_reward_screens_test

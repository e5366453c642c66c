// The push gifts in the notification log and their claim window.
#include "engine/core/GameObject.h"
#include "game/foundation/content/Database.h"
#include "game/liveops/push/PushNotificationRewardManager.h"
#include "game/liveops/push/PushRewardData.h"
#include "game/liveops/push/screens/PushRewardChecker.h"
#include "game/liveops/push/screens/PushRewardLogUI.h"
#include "game/presentation/text/NotificationLogUI.h"
#include "game/presentation/widgets/UIButton.h"
#include "game/profile/account/Account.h"
#include "tests/game/liveops/LiveOpsFixture.h"

namespace liveops_test {
namespace {

using Quorvale::PushNotificationRewards::PushNotificationRewardManager;
using Quorvale::PushNotificationRewards::PushRewardChecker;
using Quorvale::PushNotificationRewards::PushRewardServices;
using Quorvale::UI::NotificationLogUI;

class PushRewardScreensTest : public LiveOpsTest {
protected:
    void SetUp() override {
        LiveOpsTest::SetUp();
        auto catalogue = std::make_shared<PushRewardData>();
        for (const char* kind : {"Gold", "Chest"}) {
            PushReward reward;
            reward.Key = kind;
            catalogue->Rewards.push_back(reward);
        }
        Database::Instance()->PushRewardData = catalogue;
    }
    void TearDown() override {
        PushNotificationRewardManager::ResetForTests();
        NotificationLogUI::ResetForTests();
        LiveOpsTest::TearDown();
    }
    PushRewardLogUI* Window() {
        auto* go = engine::GameObject::Create("window");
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

TEST_F(PushRewardScreensTest, GiftsAreListedAndEachClaimedInTurnOnlyOnceComplete) {
    PushNotificationRewardManager::GiveReward("Gold", "1000");
    PushNotificationRewardManager::GiveReward("Nothing", "5");
    PushNotificationRewardManager::GiveReward("Chest_Normal", "2");
    engine::GameObject::Create("checker")->AddComponent<PushRewardChecker>();
    const auto list = *PushNotificationRewardManager::RewardData;
    ASSERT_EQ(list.size(), 2u) << "a gift of no known kind is dropped";
    for (const auto& reward : list) EXPECT_TRUE(NotificationLogUI::Queued(reward.UniqueIdentifier));

    // The gold entry: claimed, it leaves the list and the log once its claim has completed.
    Account* account = Account::Instance();
    const int gold = account->HardCurrency();
    PushRewardLogUI* window = Window();
    window->SetPushNotificationData(list[0], list[0].UniqueIdentifier);
    EXPECT_EQ(window->AmountText->text(), "X1000");
    window->OnButtonClick();
    window->OnButtonClick();  // a second press while the claim runs does nothing
    EXPECT_TRUE(NotificationLogUI::Queued(list[0].UniqueIdentifier));
    Frames(12);
    EXPECT_EQ(account->HardCurrency(), gold + 1000);
    EXPECT_FALSE(NotificationLogUI::Queued(list[0].UniqueIdentifier));
    ASSERT_EQ(PushNotificationRewardManager::RewardData->size(), 1u);

    // The chest entry, with the treasure room busy: nothing completes, the gift stays.
    PushRewardServices::Current().OpenTreasure = [](const std::string&, int, int,
                                                    std::function<void()>) { return false; };
    window->SetPushNotificationData(list[1], list[1].UniqueIdentifier);
    window->OnButtonClick();
    Frames(12);
    EXPECT_TRUE(NotificationLogUI::Queued(list[1].UniqueIdentifier));
    EXPECT_EQ(PushNotificationRewardManager::RewardData->size(), 1u);
}

}  // namespace
}  // namespace liveops_test

// The gem mine's milestone rewards: drawing a batch (scripted rewards, then the pool by
// priority), unlocking by the collected gems, claiming (marked collected in the write that pays
// it), the end of a batch, the reward kinds and the button looks.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/economy/gemmine/GemMineRewards.h"
#include "game/economy/gemmine/GemMineRewardsData.h"
#include "game/liveops/store/DefaultProduct.h"
#include "game/liveops/store/IAPManager.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "tests/game/economy/gemmine/GemMineFixture.h"

namespace gem_mine_rewards_test {
namespace {

using namespace Quorvale::GemMine;

using gemmine_test::Gems;
using gemmine_test::kButton;

// As in Gems(), equal bounds fix the draw; the amount here counts chests of the one named
// treasure.
std::shared_ptr<GemMineTreasureChestReward> Chests(const std::string& id, int chests, int gold) {
    auto reward = std::make_shared<GemMineTreasureChestReward>();
    reward->_id = id;
    reward->TreasureName = "Rare";
    reward->AmountMinMax = {chests, chests};
    reward->GoldMinMax = {gold, gold};
    return reward;
}

// Sets no AmountMinMax, since a product entry's ItemAmount is its position in ProductId. With one
// product listed, that position is 0.
std::shared_ptr<GemMineIAPReward> Product(const std::string& id, int gold) {
    auto reward = std::make_shared<GemMineIAPReward>();
    reward->_id = id;
    reward->ProductId = {"GemsSmall"};
    reward->GoldMinMax = {gold, gold};
    return reward;
}

// Adds a milestone page to the mine fixture. The default pool holds a single reward, so a batch
// drawn from it is predictable: 3 gems and 50 gold in each entry.
class GemMineRewardsTest : public gemmine_test::GemMineTest {
protected:
    void SetUp() override {
        GemMineTest::SetUp();
        // The page is given this same shared object, so a test that needs other rewards replaces
        // the lists in `data` before calling MakeRewards().
        data = std::make_shared<GemMineRewardsData>();
        data->RandomRewards = {Gems("pool", 3, 50)};
    }

    // The milestone page with four buttons, enabled with the building.
    GemMineRewards* MakeRewards() {
        engine::GameObject* root = engine::GameObject::Create("MilestonePage");
        // Inactive while the reward data and the button template are assigned, so that enabling
        // the page finds both. The building follows after activation.
        root->SetActive(false);
        root->AddComponent<engine::RectTransform>();
        rewards = root->AddComponent<GemMineRewards>();
        rewards->GemMineRewardsData = data;
        rewards->Button = engine::Templates::Find(kButton);
        root->SetActive(true);
        rewards->SetMenuData(building);
        return rewards;
    }

    // Reads the page's live record, not the stored text, so it also shows changes that a test has
    // made by hand.
    std::vector<RewardState> States() const {
        std::vector<RewardState> states;
        for (const auto& e : rewards->SaveData()->GenerateRewards) states.push_back(e.State);
        return states;
    }
    std::vector<std::string> Ids() const {
        std::vector<std::string> ids;
        for (const auto& e : rewards->SaveData()->GenerateRewards) ids.push_back(e.id);
        return ids;
    }

    std::shared_ptr<GemMineRewardsData> data;
    // Set by MakeRewards(); it is null until then, so States() needs a page to have been made
    // first.
    GemMineRewards* rewards = nullptr;
};

using S = RewardState;

TEST_F(GemMineRewardsTest, TheCollectedGemsUnlockTheMilestonesInTurn) {
    // The milestones ask for 40, 75, 110 and 145 gems. 80 passes the first two, and exactly 145 is
    // enough for the fourth, so the limit itself counts as reached.
    const struct {
        int collected;
        std::vector<S> states;
    } cases[] = {{0, {S::Locked, S::Locked, S::Locked, S::Locked}},
                 {80, {S::UnLocked, S::UnLocked, S::Locked, S::Locked}},
                 {145, {S::UnLocked, S::UnLocked, S::UnLocked, S::UnLocked}}};
    for (const auto& c : cases) {
        // Without this the next page would load the batch of the previous case, with its unlocked
        // states, instead of drawing a new one.
        SecurePlayerPrefs::DeleteKey(GemMineRewards::kSaveKey);
        GemMineCollectedGems::SetCollectedGems(c.collected);
        MakeRewards();
        EXPECT_EQ(States(), c.states) << c.collected;
        // A page refreshes when the collected gems change, so the old one has to go before the
        // next case sets its count.
        engine::Object::DestroyImmediate(rewards->gameObject());
    }
}

TEST_F(GemMineRewardsTest, AnUnlockedMilestoneStaysUnlocked) {
    GemMineCollectedGems::SetCollectedGems(80);
    MakeRewards();
    // 80 - 60 leaves 20, below even the first milestone's 40, yet the two unlocked states must
    // remain.
    GemMineCollectedGems::SubtractCollectedGem(60);  // the page refreshes on the change
    EXPECT_EQ(States(), (std::vector<S>{S::UnLocked, S::UnLocked, S::Locked, S::Locked}));
}

TEST_F(GemMineRewardsTest, TheLastClaimCompletesTheBatchAndDrawsTheNext) {
    data->RandomRewards = {Gems("a", 1, 10)};
    GemMineCollectedGems::SetCollectedGems(160);
    MakeRewards();
    // Marks the first three as collected by hand, so that claiming index 3 is the claim that ends
    // the batch.
    for (int i = 0; i < 3; ++i) rewards->SaveData()->GenerateRewards[i].State = S::Collected;
    const int gems = account->IAPCurrency();
    rewards->OnCollectButtonClick(3);
    EXPECT_EQ(rewards->EffectWaitButton(), 3);
    EXPECT_EQ(GemMineCollectedGems::CollectedRewards(), 1) << "counted at once";
    // The claim is counted on the click, while the gem itself is checked after some frames have
    // run.
    Frames(0.7f);
    EXPECT_EQ(account->IAPCurrency(), gems + 1);
    Frames(3.0f);
    EXPECT_EQ(rewards->EffectWaitButton(), -1);
    // The finished batch costs its last requirement: 160 - 145 = 15. That is below 40, so the
    // whole new batch starts locked.
    EXPECT_EQ(GemMineCollectedGems::CollectedGems(), 15);
    EXPECT_EQ(States(), (std::vector<S>{S::Locked, S::Locked, S::Locked, S::Locked}));
    // Looks in the stored text as well, because the new batch has to be saved and not just held by
    // the page.
    EXPECT_NE(SecurePlayerPrefs::GetString(GemMineRewards::kSaveKey, "").find("<State>Locked"),
              std::string::npos);
}

TEST_F(GemMineRewardsTest, AClaimIsSavedCollectedBeforeItPays) {
    data->RandomRewards = {Gems("a", 5, 100)};
    // 40 gems unlock index 0 exactly; index 1 needs 75 and is still locked.
    GemMineCollectedGems::SetCollectedGems(40);
    MakeRewards();
    const int gems = account->IAPCurrency();
    rewards->OnCollectButtonClick(1);  // locked: nothing
    EXPECT_EQ(GemMineCollectedGems::CollectedRewards(), 0);
    std::string atPayment;
    // Copies the stored record at the moment the currency changes. Reading it after the claim
    // could not tell whether the save came before the payment.
    account->IapCurrencyProperty.OnChanged.Add(this, [&atPayment] {
        atPayment = SecurePlayerPrefs::GetString(GemMineRewards::kSaveKey, "");
    });
    rewards->OnCollectButtonClick(0);
    rewards->OnCollectButtonClick(0);  // the second tap of a running claim counts nothing more
    Frames(0.7f);
    EXPECT_EQ(account->IAPCurrency(), gems + 5);
    const std::size_t first = atPayment.find("<State>");
    ASSERT_NE(first, std::string::npos);
    // The first <State> belongs to entry 0, the claimed one. The 25 characters are the tag (7),
    // the word Collected (9), the closing tag (8) and the line break (1).
    EXPECT_EQ(atPayment.substr(first, 25), "<State>Collected</State>\n");
    Frames(3.0f);
    EXPECT_EQ(account->IAPCurrency(), gems + 5) << "paid once";
}

TEST_F(GemMineRewardsTest, TheBatchIsSavedAsItsXmlRecord) {
    data->RandomRewards = {Gems("gems", 3, 50)};
    MakeRewards();
    auto& batch = rewards->SaveData()->GenerateRewards;
    // Cuts the drawn batch to two entries and overwrites the second, so the text covers two states
    // and both a whole and a fractional priority. 201.5 is exact in binary, so it can be compared
    // with == after the round trip.
    batch.resize(2);
    batch[1] = {"chest", 1, 200, 201.5f, S::Collected};
    rewards->Save();
    // Compares the whole text, so a changed element name, order or indent fails here.
    EXPECT_EQ(SecurePlayerPrefs::GetString("GemMineRewards", ""),
              "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n"
              "<GemMineRewardsSaveData xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
              "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n"
              "  <GenerateRewards>\n"
              "    <GeneratedRewardSaveData>\n"
              "      <id>gems</id>\n"
              "      <ItemAmount>3</ItemAmount>\n"
              "      <GoldAmount>50</GoldAmount>\n"
              "      <RewardPriority>350</RewardPriority>\n"
              "      <State>Locked</State>\n"
              "    </GeneratedRewardSaveData>\n"
              "    <GeneratedRewardSaveData>\n"
              "      <id>chest</id>\n"
              "      <ItemAmount>1</ItemAmount>\n"
              "      <GoldAmount>200</GoldAmount>\n"
              "      <RewardPriority>201.5</RewardPriority>\n"
              "      <State>Collected</State>\n"
              "    </GeneratedRewardSaveData>\n"
              "  </GenerateRewards>\n"
              "</GemMineRewardsSaveData>");
    // Read back by a new page; unreadable text gives an empty batch, drawn at the next check.
    rewards->Load();
    ASSERT_EQ(rewards->SaveData()->GenerateRewards.size(), 2u);
    EXPECT_EQ(rewards->SaveData()->GenerateRewards[1].State, S::Collected);
    EXPECT_EQ(rewards->SaveData()->GenerateRewards[1].RewardPriority, 201.5f);
    // Cut off inside a tag, so it cannot be parsed as XML.
    SecurePlayerPrefs::SetString("GemMineRewards", "<GemMineRewardsSaveData><Gener");
    engine::LogCapture log;
    rewards->Load();
    EXPECT_TRUE(rewards->SaveData()->GenerateRewards.empty());
    // Loading alone leaves the batch empty; this check is what fills it with four new entries.
    rewards->CheckRewardsState();
    EXPECT_EQ(rewards->SaveData()->GenerateRewards.size(), 4u);
}

TEST_F(GemMineRewardsTest, PoolRewardsAreSortedByPriority) {
    // Three kinds with different priorities. The mix drawn is random, so the test checks the order
    // between neighbours and looks up each priority by id.
    data->RandomRewards = {Gems("gems", 3, 50), Chests("chest", 1, 200), Product("product", 0)};
    const auto batch = data->GenerateRewards(0, 12);
    ASSERT_EQ(batch.size(), 12u);
    for (std::size_t i = 1; i < batch.size(); ++i)
        EXPECT_LE(batch[i - 1].RewardPriority, batch[i].RewardPriority);
    for (const auto& entry : batch) {
        // 3 gems with 50 gold rank at 350 and 1 chest with 200 gold at 201, so chests come before
        // gems. A product, if drawn, goes last.
        const float expected = entry.id == "gems"    ? 350.0f
                               : entry.id == "chest" ? 201.0f
                                                     : 100000.0f;
        EXPECT_EQ(entry.RewardPriority, expected) << entry.id;
        EXPECT_EQ(entry.State, S::Locked);
    }
}

TEST_F(GemMineRewardsTest, ScriptedRewardsFillOnlyTheFirstBatch) {
    data->Days = {Gems("d0", 1, 1), Product("d1", 1), Gems("d2", 1, 1), Gems("d3", 1, 1),
                  Gems("d4", 1, 1)};
    data->RandomRewards = {Gems("pool", 3, 50)};
    // The first argument is the number of rewards already claimed, and it picks the starting place
    // in Days. From 0 the places are d0 to d3; d1 is a product that cannot be generated, so the
    // pool fills the gap at the end. From 2 only d2 and d3 are left. d4 lies beyond the first four
    // and is not used even when 4 are claimed.
    const struct {
        int claimed;
        std::vector<std::string> ids;
    } cases[] = {{0, {"d0", "d2", "d3", "pool"}},
                 {2, {"d2", "d3", "pool", "pool"}},
                 {4, {"pool", "pool", "pool", "pool"}},
                 {8, {"pool", "pool", "pool", "pool"}}};
    for (const auto& c : cases) {
        std::vector<std::string> ids;
        for (const auto& entry : data->GenerateRewards(c.claimed, 4)) ids.push_back(entry.id);
        EXPECT_EQ(ids, c.ids) << c.claimed;
    }
    // An empty pool is logged when the asset is read, and draws nothing.
    data->RandomRewards.clear();
    // Must exist before OnLoaded() runs, or the error would not be captured.
    engine::LogCapture log;
    data->OnLoaded();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "pool of random rewards is empty"));
    EXPECT_EQ(data->GenerateRewards(4, 4).size(), 0u);
}

TEST_F(GemMineRewardsTest, AProductMilestoneShowsTheProductAndPaysOnlyGold) {
    auto product = Product("product", 0);
    product->GoldMinMax = {300, 300};
    // ItemAmount 0 is the place of GemsSmall in ProductId, not an amount to pay, which is why the
    // amount text below is empty.
    GeneratedRewardSaveData entry = product->GenerateRewards();
    EXPECT_EQ(entry.ItemAmount, 0);
    EXPECT_FALSE(product->CanGenerateRewards());
    auto* shop = IAPManager::GetProduct<DefaultProduct>("GemsSmall");
    ASSERT_NE(shop, nullptr) << "the catalogue's small gem pack";
    EXPECT_EQ(product->GetName(entry), shop->Titel);
    EXPECT_EQ(product->GetItemAmount(entry), "");
    GeneratedRewardSaveData outside = entry;
    // The list holds one product, so place 4 is outside it: the name becomes empty and the icon
    // falls back to the reward's own.
    outside.ItemAmount = 4;
    EXPECT_EQ(product->GetName(outside), "");
    EXPECT_EQ(product->GetIcon(outside), product->_icon);

    const int gold = account->HardCurrency();
    const int gems = account->IAPCurrency();
    int done = 0;
    product->ClaimReward(entry, {}, Counting(done));
    // The gold is there before any frame has run. The gem count stays the same, which shows that
    // claiming does not hand out the product.
    EXPECT_EQ(account->HardCurrency(), gold + 300);
    EXPECT_EQ(account->IAPCurrency(), gems);
    Frames(1.1f);
    EXPECT_EQ(done, 1);
}

TEST_F(GemMineRewardsTest, AChestMilestoneOpensThroughTheTreasureRoomGateway) {
    MakeLoader();
    auto chest = Chests("chest", 2, 200);
    GeneratedRewardSaveData entry = chest->GenerateRewards();
    EXPECT_EQ(chest->GetItemAmount(entry), "X2");
    const int gold = account->HardCurrency();
    int done = 0;
    chest->ClaimReward(entry, {}, Counting(done));
    // Long enough for the room to start loading, but not for the visit to end.
    Frames(0.2f);
    EXPECT_EQ(started, 1) << "the room loads";
    EXPECT_EQ(account->HardCurrency(), gold + 200) << "the gold is paid with the chest";
    int flown = 0;
    // Added after the gold was paid, so it counts just the coin effects that come later. Effects
    // without a position are left out of the sum.
    account->HardCurrencyProperty.OnAddCurrencyFx.Add(
        this, [&flown](int value, bool positioned, engine::Vector3) {
            if (positioned) flown += value;
        });
    Frames(30.0f);
    EXPECT_GE(unloaded, 1);
    EXPECT_EQ(flown, 200) << "its coins fly once the room has closed";
    // The flying coins only show the 200 gold already paid; the balance must not rise a second
    // time.
    EXPECT_EQ(account->HardCurrency(), gold + 200);
    EXPECT_EQ(done, 1);
}

TEST_F(GemMineRewardsTest, TheButtonsStaggerTheirUnlocks) {
    // 110 reaches the third milestone exactly, so a single page shows collected, unlocked and
    // locked buttons together.
    GemMineCollectedGems::SetCollectedGems(110);
    MakeRewards();
    rewards->SaveData()->GenerateRewards[0].State = S::Collected;
    // The state was changed directly in the record, so the buttons have to be set again to pick it
    // up.
    rewards->SetButtons();
    const auto& buttons = rewards->Buttons();
    ASSERT_EQ(buttons.size(), 4u);
    // Each unlocked button adds 0.8 to the delay of those after it; the collected one adds
    // nothing. Index 1 therefore starts at 0, index 2 at 0.8, and index 3, behind two unlocked
    // buttons, at 1.6.
    const struct {
        S state;
        float delay;
        const char* gems;
    } expected[] = {{S::Collected, 0.0f, "40"},
                    {S::UnLocked, 0.0f, "75"},
                    {S::UnLocked, 0.8f, "110"},
                    {S::Locked, 1.6f, "145"}};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        ASSERT_TRUE(buttons[i]) << i;
        EXPECT_EQ(buttons[i]->ButtonIndex, static_cast<int>(i));
        EXPECT_EQ(buttons[i]->CurrentState, expected[i].state) << i;
        EXPECT_FLOAT_EQ(buttons[i]->UnlockDelay, expected[i].delay) << i;
        EXPECT_EQ(buttons[i]->GemAmountText->text(), expected[i].gems) << i;
        EXPECT_EQ(buttons[i]->GoldAmountText->text(), "+50") << i;
    }
}

}  // namespace
}  // namespace gem_mine_rewards_test

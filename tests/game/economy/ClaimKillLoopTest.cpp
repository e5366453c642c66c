// Each kind of claim with the game killed right after any write of the save file the claim
// makes: the next start finds the claim paid in full and recorded, or neither, so that it is
// paid once; and the claim's last write holds both.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/core/ChristmasTreePage.h"
#include "game/economy/core/TimedRewardClock.h"
#include "game/economy/daily/DailyRewardService.h"
#include "game/economy/daily/DailyRewardsData.h"
#include "game/economy/daily/DailyRewardsUI.h"
#include "game/economy/gemmine/GemMineCollectedGems.h"
#include "game/economy/gemmine/GemMineRewards.h"
#include "game/economy/gemmine/GemMineRewardsData.h"
#include "game/economy/gemmine/TreasuresProvider.h"
#include "game/economy/rewards/ChestReward.h"
#include "game/economy/wheel/DailySpin.h"
#include "game/economy/wheel/PaidSpin.h"
#include "game/economy/wheel/WheelItems.h"
#include "game/foundation/content/Database.h"
#include "game/items/upgrades/UpgradeMaterial.h"
#include "game/liveops/api/PushRewardData.h"
#include "game/liveops/push/PushNotificationRewardManager.h"
#include "game/liveops/store/IAPCurrencyProduct.h"
#include "game/liveops/store/IAPInfo.h"
#include "game/liveops/store/IAPManager.h"
#include "game/liveops/store/TreasureChestProduct.h"
#include "game/liveops/store/shop/ShopProviders.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "tests/game/economy/gemmine/GemMineFixture.h"

namespace claim_kill_loop_test {
namespace {

using engine::GameObject;

// Turns a table of claim kinds into one parameterised test: the kind's `prepare` sets up objects
// in the fixture, the setup is saved, and its `claim` runs while the written save files are
// recorded. Those files are then judged through `worth` and `record`, which read the stored data
// and not the live objects. The fixture carries pointers from `prepare` to `claim`, so the two
// must run in that order on the same instance. It is declared ahead because the function types in
// the table's struct take it by reference.
class ClaimKillLoopTest;

// One kind of claim: `prepare` makes its objects and the claim due, `claim` makes the claim and
// plays it out; `record` reads the store's record of the claim, `worth` what the player owns of
// what it pays (gold and gems unless told), `pays` what one claim adds to that.
struct ClaimKind {
    // Becomes the suffix of the test's name, so it has to be unique in the table and made of
    // letters, digits or underscores, as GoogleTest demands.
    const char* name;
    std::function<void(ClaimKillLoopTest&)> prepare;
    std::function<void(ClaimKillLoopTest&)> claim;
    // Compared as text, so a count, a timestamp and a whole saved list can share one signature.
    std::function<std::string()> record;
    // Must agree with the amounts set up in `prepare`: the gem mine's 5 gems and 100 gold, for
    // instance, stand here as 105. The three kinds that give a chest have 0, because its contents
    // are not written as a number here.
    int pays;
    std::function<int()> worth;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ClaimKind. Without it a failing case would be printed as raw bytes.
void PrintTo(const ClaimKind& kind, std::ostream* out) {
    *out << kind.name;
}

// Adds both balances into one number, so a claim that pays gold and gems together needs a single
// expected sum. A balance not stored yet counts as 0.
int Purse() {
    return SecurePlayerPrefs::GetInt("HardCurrency", 0) +
           SecurePlayerPrefs::GetInt("IAPCurrency", 0);
}

class ClaimKillLoopTest : public gemmine_test::GemMineTest,
                          public ::testing::WithParamInterface<ClaimKind> {
public:
    // The base is set up first. Both clocks then share one function that reads the fixture's `now`
    // at the time of the call, so a change of `now` reaches the timed rewards and the wheels
    // alike.
    void SetUp() override {
        GemMineTest::SetUp();
        const auto utc = [this] { return engine::DateTime(now, engine::DateTimeKind::Utc); };
        TimedRewardClock::Set(utc);
        Quorvale::SpinTheWheel::SpinTheWheelBase::SetClock(utc);
    }
    // Tweens are stopped before the base tears down, so that no leftover animation outlives the
    // objects it moves. The product catalogue is static state that InstallStore may have set,
    // hence the reset to null, which does no harm for kinds that set none.
    void TearDown() override {
        engine::tween::Tweens::KillAll();
        IAPManager::SetIAPProductsData(nullptr);
        GemMineTest::TearDown();
    }

    using GemMineTest::building;
    using RewardsTest::Frames;
    using RewardsTest::MakeLoader;

    // Material cards owned as the store holds them.
    static int StoredCards() {
        // Loading comes before counting, so the result follows the stored cards and not a count
        // left in memory by the claim.
        UpgradeMaterials::LoadOwnedMaterial();
        return Cards();
    }
    // What a chest may hold: cards, gold and gems.
    static int StoredChestWorth() { return StoredCards() + Purse(); }

    // Holds the daily wheel or the premium one, since PaidSpin converts to a DailySpin pointer.
    // Both wheel kinds can thus spin through the same field.
    Quorvale::SpinTheWheel::DailySpin* wheel = nullptr;
    // Kept by value in the fixture because the cards' `model` is a plain pointer to it; a local in
    // the prepare function would be gone by the time of the claim.
    Quorvale::GamerServices::DailyReward::DailyRewardModel cardDays;
    Quorvale::GamerServices::DailyReward::DailyRewardUI* dailyCards = nullptr;
    // Held here as well as in the database, because ClaimPushGift passes the catalogue to the
    // claim by reference.
    std::shared_ptr<PushRewardData> pushCatalogue;
    std::string gift;  // the push gift's id in the list
    ChristmasTreePage* giftTree = nullptr;
    Quorvale::DailyReward::DailyRewardsUI* dailyTrack = nullptr;
    std::shared_ptr<Quorvale::DailyReward::DailyRewardsData> dailyData;
    Quorvale::GemMine::GemMineRewards* mineRewards = nullptr;
    std::shared_ptr<Quorvale::GemMine::GemMineRewardsData> mineData;
};

// The daily wheel with one segment of 50 gold.
void PrepareWheel(ClaimKillLoopTest& t) {
    using namespace Quorvale::SpinTheWheel;
    // The object stays inactive while its fields are filled and is switched on last, so whatever
    // the wheel does on being enabled finds its disc, button and segments in place.
    GameObject* go = GameObject::Create("Wheel");
    go->SetActive(false);
    t.wheel = go->AddComponent<DailySpin>();
    t.wheel->Wheel = GameObject::Create("Disc", go->transform());
    t.wheel->SpinButton =
        GameObject::Create("Spin", go->transform())->AddComponent<Quorvale::UI::UIButton>();
    // The claim plays 6.0 of frames after starting the spin, well past this duration. A longer
    // spin here needs more frames there, or the reward may fall outside the recorded writes.
    t.wheel->duration = 2.0f;
    t.wheel->totalSpins = 3;
    auto* gold = GameObject::Create("Gold", t.wheel->Wheel->transform())
                     ->AddComponent<HardCurrencyWheelItem>();
    // Equal lower and upper amounts leave nothing to chance, and there is no second segment to
    // land on, so the case can expect exactly 50.
    gold->Amount = 50;
    gold->MaxAmount = 50;
    gold->ChancesOfWinning = 1;
    t.wheel->WheelItems.emplace_back(gold);
    go->SetActive(true);
}

// The store in test mode with a gem pack of 80 gems and a golden chest of one normal chest, the
// shop and the treasure room's gateway as the game installs them.
void InstallStore() {
    auto catalogue = std::make_shared<IAPInfo>();
    // Has to be set before the catalogue is handed to the manager along with its products.
    catalogue->TestMode = true;
    auto gems = std::make_shared<IAPCurrencyProduct>();
    // The push gift "IAP_GemsSmall" and the catalogue entry of kind "IAP" name this product, and
    // its 80 gems are what the PushProduct case expects. Change the three together.
    gems->ProductId = "GemsSmall";
    gems->Amount = 80;
    catalogue->IAPProducts.push_back(gems);
    auto chest = std::make_shared<TreasureChestProduct>();
    // The premium wheel's segment refers to the chest by this id.
    chest->ProductId = "GoldenChest";
    chest->Treasures = {TreasureInfo{}};
    catalogue->IAPProducts.push_back(chest);
    // Stays set beyond this function; the fixture's TearDown clears it.
    IAPManager::SetIAPProductsData(catalogue);
    providers::Provider<IShop>::Install(std::make_unique<ShopProvider>());
    providers::Provider<ITreasures>::Install(std::make_unique<TreasuresProvider>());
}

// The premium wheel with one segment, the store's golden chest, and two spins.
void PreparePaidWheelChest(ClaimKillLoopTest& t) {
    using namespace Quorvale::SpinTheWheel;
    // The store goes in first, because the segment built below names one of its products.
    InstallStore();
    // The segment has a LocalisedID and its name is compared with a fixed constant below, so the
    // language is pinned instead of being left to whatever ran before.
    engine::LocalizationManager::SetCurrentLanguage("English");
    // The stored number of spins is also this kind's record, so it is written before the setup is
    // saved. Starting from 2 keeps the count above 0 after one spin.
    SecurePlayerPrefs::SetInt(SpinTheWheelBase::kIAPSpinsKey, 2);
    GameObject* go = GameObject::Create("PremiumWheel");
    go->SetActive(false);
    auto* paid = go->AddComponent<PaidSpin>();
    t.wheel = paid;
    paid->Wheel = GameObject::Create("Disc", go->transform());
    paid->SpinButton =
        GameObject::Create("Spin", go->transform())->AddComponent<Quorvale::UI::UIButton>();
    paid->duration = 2.0f;
    paid->totalSpins = 3;
    GameObject* segment = GameObject::Create("Chest", paid->Wheel->transform());
    // Same order as for the wheel itself: the segment is switched on once its product and text ids
    // are set.
    segment->SetActive(false);
    auto* chest = segment->AddComponent<IAPObjectWheelItem>();
    chest->ProductId = "GoldenChest";
    chest->LocalisedID = "Daily Spins/Treasure Chest";
    segment->SetActive(true);
    // Stops the setup if the segment's name is not the one PaidSpin holds for a treasure chest. A
    // fatal assertion leaves just this function, so the test body checks for it after `prepare`.
    ASSERT_EQ(chest->ItemName(), PaidSpin::kTreasureChest);
    paid->WheelItems.emplace_back(chest);
    t.MakeLoader();
    go->SetActive(true);
}

// A push gift of `key` and `value` in the gift list, from a catalogue of the kinds the store
// and the treasure room pay.
std::function<void(ClaimKillLoopTest&)> PreparePushGift(std::string key, std::string value) {
    // The strings are moved into the returned function, which outlives this call. The table is
    // built during static initialisation, before a fixture exists, so the store and the gift list
    // may be touched only when the test runs the function.
    return [key = std::move(key), value = std::move(value)](ClaimKillLoopTest& t) {
        using Quorvale::PushNotificationRewards::PushNotificationRewardManager;
        InstallStore();
        t.pushCatalogue = std::make_shared<PushRewardData>();
        // A gift's key starts with one of these kinds, with a detail after an underscore where it
        // needs one: "Chest_Normal" is of kind "Chest", while "Gold" stands alone.
        for (const char* kind : {"Gold", "Gems", "IAP", "Chest"}) {
            PushReward reward;
            reward.Key = kind;
            // Far above the largest gift in the table, 250, so the limit plays no part in these
            // cases.
            reward.Maximum = 100000;
            // The product kind lists the product its gift may name.
            if (reward.Key == "IAP") reward.Products = {"GemsSmall"};
            t.pushCatalogue->Rewards.push_back(reward);
        }
        Database::Instance()->PushRewardData = t.pushCatalogue;
        PushNotificationRewardManager::GiveReward(key, value);
        // The new gift is taken to be the last in the list, so nothing else may be given between
        // these two lines.
        t.gift = PushNotificationRewardManager::RewardData->back().UniqueIdentifier;
        t.MakeLoader();
    };
}

void ClaimPushGift(ClaimKillLoopTest& t) {
    using Quorvale::PushNotificationRewards::PushNotificationRewardManager;
    // The gift is found by the id noted in the setup. A refused claim is fatal, since there would
    // be no writes to judge; the test body looks for the failure once the claim returns.
    ASSERT_TRUE(PushNotificationRewardManager::Claim(*t.pushCatalogue, t.gift, {}, nullptr));
    t.Frames(3.0f);
}

// Returns the saved list as it stands, without parsing it, so a change to a gift's entry shows as
// a different record. With nothing stored the text is empty.
std::string StoredPushGifts() {
    return SecurePlayerPrefs::GetString("PushNotificationReward", "");
}

// The gift tree, its gift a normal chest.
void PrepareGiftTree(ClaimKillLoopTest& t) {
    GameObject* go = GameObject::Create("GiftTree");
    go->SetActive(false);
    t.giftTree = go->AddComponent<ChristmasTreePage>();
    // With a rate on the first of the three entries alone, the gift does not vary between runs.
    t.giftTree->newGiftRate = {1, 0, 0};
    t.giftTree->CountdownTimerText =
        GameObject::Create("Countdown", go->transform())->AddComponent<engine::Text>();
    t.giftTree->GiftAvailableGroup = GameObject::Create("Ready", go->transform());
    t.giftTree->GiftNotAvailableGroup = GameObject::Create("Waiting", go->transform());
    t.giftTree->ClaimGiftButton =
        GameObject::Create("Claim", go->transform())->AddComponent<Quorvale::UI::UIButton>();
    t.giftTree->AdSkipTimerButton =
        GameObject::Create("Video", go->transform())->AddComponent<Quorvale::UI::UIButton>();
    auto chest = std::make_shared<ChestReward>();
    chest->_name = "Normal";
    t.giftTree->GiftReward = chest;
    // Enabled last, when its labels, groups, buttons and reward are in place.
    go->SetActive(true);
}

// The daily track of six gold days, its first day (10 gold) unlocked.
void PrepareDailyTrack(ClaimKillLoopTest& t) {
    namespace daily = Quorvale::DailyReward;
    t.dailyData = std::make_shared<daily::DailyRewardsData>();
    for (int i = 0; i < 6; ++i) {
        auto gold = std::make_shared<daily::MoneyReward>();
        gold->_id = "g" + std::to_string(i);
        gold->RewardType = daily::RewardType::SecondTimeToMax;
        // The lower bound grows with the day: i = 0 gives 10 and i = 5 gives 60. The case claims
        // the first card and expects its lower bound, 10.
        gold->AmountMinMax = {10 * (i + 1), 1000};
        t.dailyData->PremiumRewards.push_back(gold);
    }
    t.dailyTrack = GameObject::Create("DailyRewards")->AddComponent<daily::DailyRewardsUI>();
    t.dailyTrack->DailyRewardsData = t.dailyData;
    // The state is checked before the cards are drawn, and the claim takes the first entry of
    // Cards(), so a track with nothing to collect has to fail here.
    ASSERT_TRUE(t.dailyTrack->CheckRewardsState());
    t.dailyTrack->UpdateUI();
}

// The older daily cards, seven gold days of 40, the first reached.
void PrepareDailyCards(ClaimKillLoopTest& t) {
    namespace older = Quorvale::GamerServices::DailyReward;
    t.cardDays.MaxDays = 7;
    // Days count from 1 but the cards from 0, so the day reached here is the card the claim clicks
    // with OnClick(0).
    t.cardDays.CurrentDay = 1;
    t.dailyCards = GameObject::Create("Cards")->AddComponent<older::DailyRewardUI>();
    t.dailyCards->model = &t.cardDays;
    // One entry for each of the model's seven days. They all pay 40, so the expected sum does not
    // depend on the day.
    t.dailyCards->Rewards = std::vector<older::RewardModel>(7);
    for (auto& day : t.dailyCards->Rewards) {
        day.RewardType = older::RewardType::Gold;
        day.Amount = 40;
    }
}

// The gem mine's milestones, the first (5 gems and 100 gold) reached.
void PrepareGemMine(ClaimKillLoopTest& t) {
    using namespace Quorvale::GemMine;
    t.mineData = std::make_shared<GemMineRewardsData>();
    // A single milestone with a fixed payment: 5 gems and 100 gold make the 105 expected of the
    // purse.
    t.mineData->RandomRewards = {gemmine_test::Gems("a", 5, 100)};
    // The collected gems are set before the page receives its data, so the first milestone is
    // already reached when it does.
    GemMineCollectedGems::SetCollectedGems(40);
    GameObject* root = GameObject::Create("MilestonePage");
    root->SetActive(false);
    root->AddComponent<engine::RectTransform>();
    t.mineRewards = root->AddComponent<GemMineRewards>();
    t.mineRewards->GemMineRewardsData = t.mineData;
    t.mineRewards->Button = engine::Templates::Find(gemmine_test::kButton);
    root->SetActive(true);
    // Comes after the page is enabled, with the rewards and the button template already assigned.
    t.mineRewards->SetMenuData(t.building);
}

const ClaimKind kKinds[] = {
    {"DailyWheel", PrepareWheel,
     [](ClaimKillLoopTest& t) {
         // The spin pays out over time, so the frames belong to the claim: writes made while the
         // wheel turns or the reward flies are recorded too.
         t.wheel->SpinWheel();
         t.Frames(6.0f);
     },
     [] {
         // The default of -1 tells a count that was not stored from a stored 0.
         return std::to_string(SecurePlayerPrefs::GetInt(
             Quorvale::SpinTheWheel::SpinTheWheelBase::kSpinCountKey, -1));
     },
     50, Purse},
    {"TimedGift", PrepareGiftTree,
     [](ClaimKillLoopTest& t) {
         t.giftTree->OnClaimGiftButton();
         t.Frames(3.0f);
     },
     [] { return SecurePlayerPrefs::GetString("ChristmasTreeLastResupplyTime", ""); }, 0,
     ClaimKillLoopTest::StoredCards},
    {"DailyTrack", PrepareDailyTrack,
     [](ClaimKillLoopTest& t) {
         // The collection itself must succeed, then the frames let what it started play out within
         // the recording.
         ASSERT_TRUE(t.dailyTrack->CollectReward(t.dailyTrack->Cards()[0], {}));
         t.Frames(3.0f);
     },
     [] { return SecurePlayerPrefs::GetString("DailyRewardsSaveData", ""); }, 10, Purse},
    {"DailyCards", PrepareDailyCards,
     [](ClaimKillLoopTest& t) {
         ASSERT_TRUE(t.dailyCards->OnClick(0));
         t.Frames(2.0f);
     },
     [] {
         return SecurePlayerPrefs::GetString(
             Quorvale::GamerServices::DailyReward::DailyRewardModel::kClaimedKey, "");
     },
     40, Purse},
    {"GemMine", PrepareGemMine,
     [](ClaimKillLoopTest& t) {
         // The index 0 is the one milestone the setup made.
         t.mineRewards->OnCollectButtonClick(0);
         t.Frames(4.0f);
     },
     [] { return SecurePlayerPrefs::GetString(Quorvale::GemMine::GemMineRewards::kSaveKey, ""); },
     105, Purse},
    {"PaidWheelChest", PreparePaidWheelChest,
     [](ClaimKillLoopTest& t) {
         t.wheel->SpinWheel();
         t.Frames(6.0f);
     },
     [] {
         // Reads the same key the setup wrote as 2; -1 would show that it is missing.
         return std::to_string(
             SecurePlayerPrefs::GetInt(Quorvale::SpinTheWheel::SpinTheWheelBase::kIAPSpinsKey, -1));
     },
     0, ClaimKillLoopTest::StoredChestWorth},
    {"PushGold", PreparePushGift("Gold", "250"), ClaimPushGift, StoredPushGifts, 250, Purse},
    {"PushGems", PreparePushGift("Gems", "12"), ClaimPushGift, StoredPushGifts, 12, Purse},
    {"PushProduct", PreparePushGift("IAP_GemsSmall", "1"), ClaimPushGift, StoredPushGifts, 80,
     Purse},
    {"PushChest", PreparePushGift("Chest_Normal", "1"), ClaimPushGift, StoredPushGifts, 0,
     ClaimKillLoopTest::StoredChestWorth},
};

// The body is the same for the whole table; what differs between claims is in the ClaimKind.
TEST_P(ClaimKillLoopTest, AGameKilledAfterAnyWriteOfAClaimHasItPaidOnce) {
    const ClaimKind& kind = GetParam();
    kind.prepare(*this);
    // A fatal assertion inside `prepare` returns from that function but not from this one. Without
    // the check the claim would go on to use pointers that may still be null.
    ASSERT_FALSE(HasFatalFailure());
    // Writes out the setup first, so the files recorded next come from the claim and the state
    // before it is already in the save.
    Profile()->Save();
    const auto files = FilesWrittenBy([&] { kind.claim(*this); });
    ASSERT_FALSE(HasFatalFailure());
    // Takes `worth` and `record` as functions because they must be read again for different states
    // of the save, not once.
    ExpectEveryKillKeepsTheClaimWhole(files, kind.worth, kind.record, kind.pays);
}

// The generator turns the kind's name into the test's name; otherwise GoogleTest would number the
// cases.
INSTANTIATE_TEST_SUITE_P(Kinds, ClaimKillLoopTest, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace claim_kill_loop_test

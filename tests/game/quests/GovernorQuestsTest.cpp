// Governor quests: the definition's title and rank, the record's completion at its owner, the
// claim, and a record made on acceptance that survives a restart and loads its definition again.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Resources.h"
#include "game/economy/rewards/RewardKinds.h"
#include "game/profile/api/IProfile.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/quests/QuestManager.h"
#include "game/quests/SettlementQuestData.h"
#include "game/quests/factions/NationsManager.h"
#include "game/quests/governor/GovernorQuests.h"
#include "tests/game/quests/QuestsFixture.h"

namespace governor_quests_test {
namespace {

using Quorvale::Quests::NationsManager;
using Quorvale::Quests::RankType;

// This one string is both the resource path given to Load and the path the record saves, so the
// restart test can compare the saved value with it directly.
constexpr const char* kWatch = "quests/governor/HarbourWatch";
// Completion is matched against this value, so it has to differ from None, Hub and the 6 that the
// owner test tries as wrong places.
constexpr auto kOwner = static_cast<LocationID>(5);

// The experience the quests hand to the profile.
struct ExperienceLedger : IProfile {
    // Not owned. The total lives in the test, because the provider takes the ledger itself by
    // unique_ptr and the test still has to read the sum after the claim.
    int* experience;
    explicit ExperienceLedger(int* e) : experience(e) {}
    void GainExperience(int amount) override { *experience += amount; }
};

class GovernorQuestsTest : public quests_test::QuestsTest {
protected:
    void SetUp() override {
        // The base set-up goes first and the manager's initialisation last, so that the manager
        // starts with the reward kinds and the settlement data already in place.
        QuestsTest::SetUp();
        RegisterRewardKinds();
        db->SettlementData = engine::Resources::Load<SettlementGlobalData>("quests/SettlementData");
        QuestManager::Initialise();
    }
    void TearDown() override { QuestsTest::TearDown(); }
};

TEST_F(GovernorQuestsTest, TheTitleCarriesTheQuestNumber) {
    SettlementQuestData definition;
    definition._title = "GovernorMissions/HarbourWatch_Title";
    definition._questNumber = 12;
    EXPECT_EQ(definition.Title(), "12.Harbour Watch");
    EXPECT_EQ(definition.LocalisedTitleID(), "GovernorMissions/HarbourWatch_Title");
}

TEST_F(GovernorQuestsTest, ARankIsReachedFromItsAffinity) {
    struct Case {
        float affinity;
        RankType rank;
        bool reached;
    };
    // A rank starts at its number divided by 5, and the bound itself counts: War 0/5 = 0, Neutral
    // 2/5 = 0.4, Buccaneer 3/5 = 0.6, Privateer 4/5 = 0.8. The failing rows sit 0.01 below a
    // bound, and 1.0 shows that an affinity beyond the bound still reaches the rank.
    const Case cases[] = {
        {0.4f, RankType::Neutral, true},     {0.39f, RankType::Neutral, false},
        {0.8f, RankType::Privateer, true},   {0.79f, RankType::Privateer, false},
        {1.0f, RankType::Privateer, true},   {0.0f, RankType::War, true},
        {0.59f, RankType::Buccaneer, false}, {0.6f, RankType::Buccaneer, true},
    };
    SettlementQuestData definition;
    for (const Case& c : cases) {
        // The affinity is held by the manager and not by the definition, so it is set again for
        // each case before the rank is asked for.
        NationsManager::SetAffinity(Factions::Spanish, c.affinity);
        definition.RankType = c.rank;
        EXPECT_EQ(Quorvale::Quests::RankReached(definition, Factions::Spanish), c.reached)
            << c.affinity << " for rank " << static_cast<int>(c.rank);
        EXPECT_FLOAT_EQ(definition.GetRankAffinity(), static_cast<float>(c.rank) / 5.0f);
    }
}

TEST_F(GovernorQuestsTest, ARecordIsCompleteOnlyAtItsOwnerOnceItsTasksAreDone) {
    SettlementQuestMissionData record;
    record.QuestOwner = kOwner;
    EXPECT_EQ(record.GetRequiredLocations(), std::vector{LocationID::Settlement_Quest});
    EXPECT_FALSE(record.IsQuestComplete(kOwner));
    // Moves the record to its second stage: the required place changes from the quest site to the
    // owner, and from here on the owner's location completes it. Before this call, being at the
    // owner was not enough.
    record.OnQuestTasksComplete();
    EXPECT_EQ(record.GetRequiredLocations(), std::vector{kOwner});
    EXPECT_TRUE(record.IsQuestComplete(kOwner));
    // None and Hub are the special places, and 6 is the neighbour of the owner's 5: the location
    // has to match exactly.
    for (LocationID other : {LocationID::None, LocationID::Hub, static_cast<LocationID>(6)})
        EXPECT_FALSE(record.IsQuestComplete(other)) << static_cast<int>(other);
}

// The claim pays the definition's rewards, the experience once their effect has played, and
// answers at once; without a definition only the experience is paid, at once.
TEST_F(GovernorQuestsTest, AClaimPaysTheRewardsAndTheExperience) {
    struct Case {
        const char* path;
        int gold;
        int experienceAtOnce;
    };
    // Both records carry 40 experience, so the last column tells the two routes apart: 0 means the
    // payment still waits for the effect, 40 means it was made inside ClaimQuest.
    for (const Case& c : {Case{kWatch, 300, 0}, Case{"quests/governor/NoSuchQuest", 0, 40}}) {
        SettlementQuestMissionData record;
        record.SettlementQuestDataPath = c.path;
        record.Experience = 40;
        int experience = 0;
        // Installed before the claim, so that a payment made inside ClaimQuest reaches this
        // round's counter, which starts from 0.
        providers::Provider<IProfile>::Install(std::make_unique<ExperienceLedger>(&experience));
        Account* account = Account::Instance();
        // The account is shared by both rounds and keeps the 300 gold of the first, so the pay is
        // measured as a difference.
        const int goldBefore = account->HardCurrency();
        EXPECT_TRUE(record.ClaimQuest(0, 0, 0, kOwner)) << c.path;
        EXPECT_EQ(experience, c.experienceAtOnce) << c.path;
        EXPECT_EQ(account->HardCurrency() - goldBefore, c.gold) << c.path;
    }
    SettlementQuestMissionData empty;
    // The definition is set directly, so no path is needed. With no rewards there is no effect
    // whose end could trigger the payment, and waiting for one would leave the 7 unpaid.
    empty._settlementQuestData = std::make_shared<SettlementQuestData>();
    empty.Experience = 7;
    int experience = 0;
    providers::Provider<IProfile>::Install(std::make_unique<ExperienceLedger>(&experience));
    EXPECT_TRUE(empty.ClaimQuest(0, 0, 0, kOwner));
    EXPECT_EQ(experience, 7) << "an empty reward list pays the experience at once";
}

// Accepted, the record is the one governor quest; the saved list gives it back after a restart
// without its definition, which its first description request loads from the saved path.
TEST_F(GovernorQuestsTest, AnAcceptedQuestSurvivesARestartAndLoadsItsDefinitionAgain) {
    auto definition = engine::Resources::Load<SettlementQuestData>(kWatch);
    ASSERT_NE(definition, nullptr);
    SetLevel(3);
    QuestManager::Initialise();
    auto quest =
        Quorvale::Quests::CreateGovernorQuest(definition, kWatch, Factions::Spanish, kOwner);
    ASSERT_NE(quest, nullptr);
    auto record = QuestManager::GetCurrentSettlementQuestData();
    ASSERT_NE(record, nullptr);
    // Compares addresses: the manager and the new quest must share one record, so that completing
    // the tasks on it below changes what is saved.
    EXPECT_EQ(record.get(), quest->QuestData.get());
    EXPECT_EQ(record->Description, definition->ObjectiveDescription());
    EXPECT_EQ(record->QuestType, QuestType::Custom);
    EXPECT_EQ(record->FactionOwner, Factions::Spanish);
    EXPECT_EQ(record->FactionType, Factions::Spanish);
    EXPECT_EQ(record->QuestOwner, kOwner);
    EXPECT_EQ(record->LocationID, kOwner);
    // At level 3 this is 16 x 3 + 100 = 148, which is why the level is set before the quest is
    // created.
    EXPECT_EQ(record->Experience, 16u * 3u + 100u);
    const auto steps = NationsManager::GetRelationRewards(Factions::Spanish, true);
    ASSERT_EQ(record->FactionRewards.size(), steps.size());
    EXPECT_FALSE(steps.empty());
    // Done before the restart, so that QuestIsComplete read back below proves that the stage is
    // saved along with the record.
    record->OnQuestTasksComplete();

    Account* account = Restart();
    RegisterQuestTypes();
    QuestManager::Initialise();
    const auto read = account->GetQuestData();
    ASSERT_EQ(read.size(), 1u);
    // typeid on the dereferenced pointer gives the dynamic type: the entry has to come back as the
    // governor record and not as a plain base record.
    EXPECT_EQ(typeid(*read[0]), typeid(SettlementQuestMissionData));
    auto loaded = QuestManager::GetCurrentSettlementQuestData();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->SettlementQuestDataPath, kWatch);
    EXPECT_EQ(loaded->QuestOwner, kOwner);
    EXPECT_EQ(loaded->FactionOwner, Factions::Spanish);
    EXPECT_TRUE(loaded->QuestIsComplete);
    // Has to be checked before GetDescription, which fills this field.
    EXPECT_EQ(loaded->_settlementQuestData, nullptr) << "the definition is not saved";
    EXPECT_EQ(loaded->GetDescription(), definition->ObjectiveDescription());
    ASSERT_NE(loaded->SettlementQuestData(), nullptr);
    EXPECT_EQ(loaded->SettlementQuestData()->Title(), "1.Harbour Watch");
}

TEST_F(GovernorQuestsTest, ARecordWhoseDefinitionIsGoneStaysHarmless) {
    SettlementQuestMissionData record;
    record.SettlementQuestDataPath = "quests/governor/NoSuchQuest";
    record.InitializeQuest();
    EXPECT_EQ(record.GetDescription(), "");
    EXPECT_EQ(record.SettlementQuestData(), nullptr);
    // Completion rests on the finished tasks and the owner alone, so a missing definition costs
    // the quest its description but does not leave it stuck.
    record.OnQuestTasksComplete();
    record.QuestOwner = kOwner;
    EXPECT_TRUE(record.IsQuestComplete(kOwner)) << "still claimable";
}

}  // namespace
}  // namespace governor_quests_test

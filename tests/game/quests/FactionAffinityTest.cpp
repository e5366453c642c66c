// Faction affinity: the relation and rank a standing gives, clamping, the stored list and the
// settlement data's spread of an affinity step over a nation's relations.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/ui/RectTransform.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/quests/api/SettlementGlobalData.h"
#include "game/quests/factions/HeaderFactionBar.h"
#include "game/quests/factions/NationsManager.h"
#include "tests/game/quests/QuestsFixture.h"

namespace faction_affinity_test {
namespace {

using Quorvale::Quests::NationsManager;
using Quorvale::Quests::RelationType;

// Fixture for all the tests here: each one starts with fresh settlement data, so a test may
// rewrite the nations, ranks or names through db->SettlementData without disturbing the next. The
// expected numbers below rest on the values set here.
class FactionAffinityTest : public quests_test::QuestsTest {
protected:
    // The base SetUp runs first, because the data built here is hung on the db that comes from the
    // base.
    void SetUp() override {
        QuestsTest::SetUp();
        // The Spanish stand half with the Portuguese and against the British; the Dutch keep
        // no affinity.
        auto data = std::make_shared<SettlementGlobalData>();
        // A fill rate of 25 makes one affinity step 1/25 = 0.04, the figure the spread test works
        // from.
        data->AffinityFillRate = 25.0f;
        NationsInfoV2 spanish;
        spanish.Faction = Factions::Spanish;
        // The order of the relations matters: the spread test expects the rewards in this order.
        // The Portuguese are named as a relation but get no entry in Nations, which makes them the
        // case of a related nation that cannot hold a standing.
        spanish.Relations = {{RelationType::CollaberatingWith, Factions::Portuguese},
                             {RelationType::AtWarWith, Factions::British}};
        NationsInfoV2 dutch;
        dutch.Faction = Factions::Dutch;
        dutch.UseAffinity = false;
        NationsInfoV2 british;
        british.Faction = Factions::British;
        data->Nations = {spanish, dutch, british};
        // Factors applied to a step: 0.04 * 0.5 = 0.02 for a collaborator and 0.04 * -1 = -0.04
        // for an enemy at war.
        data->RelationRewards = {{RelationType::CollaberatingWith, 0.5f},
                                 {RelationType::AtWarWith, -1.0f}};
        // Five names for the ranks 0 to 5, lowest first; the top rank has no name of its own and
        // shares the last one.
        data->AffinityRanks = {"Factions/Rank_War", "Factions/Rank_Hostile",
                               "Factions/Rank_Neutral", "Factions/Rank_Buccaneer",
                               "Factions/Rank_Privateer"};
        db->SettlementData = data;
    }
    void TearDown() override { QuestsTest::TearDown(); }
};

TEST_F(FactionAffinityTest, AnAffinityGivesItsRelationAndRank) {
    struct Case {
        float affinity;
        RelationType relation;
        int rank;
        const char* rankName;
    };
    // The rows sit on both sides of the band edges. Each rank spans a fifth, so 0.39 * 5 = 1.95
    // gives rank 1 and 0.4 * 5 = 2 gives rank 2. Only a full 1.0 reaches rank 5, where both
    // relation and name stay those of rank 4.
    const Case cases[] = {
        {0.0f, RelationType::AtWarWith, 0, "War"},
        {0.19f, RelationType::AtWarWith, 0, "War"},
        {0.2f, RelationType::HostileTo, 1, "Hostile"},
        {0.39f, RelationType::HostileTo, 1, "Hostile"},
        {0.4f, RelationType::NeutralWith, 2, "Neutral"},
        {0.5f, RelationType::NeutralWith, 2, "Neutral"},
        {0.79f, RelationType::CollaberatingWith, 3, "Buccaneer"},
        {0.8f, RelationType::FriendsWith, 4, "Privateer"},
        {0.99f, RelationType::FriendsWith, 4, "Privateer"},
        {1.0f, RelationType::FriendsWith, 5, "Privateer"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NationsManager::GetRelationshipType(c.affinity), c.relation) << c.affinity;
        EXPECT_EQ(NationsManager::GetRank(c.affinity), c.rank) << c.affinity;
        EXPECT_EQ(NationsManager::GetAffinityRankName(c.affinity), c.rankName) << c.affinity;
    }
}

TEST_F(FactionAffinityTest, AffinitiesStayBetweenZeroAndOne) {
    // The second argument is what a nation without a stored standing answers.
    EXPECT_FLOAT_EQ(NationsManager::GetAffinity(Factions::Spanish, 0.5f), 0.5f) << "untouched";
    // A first change starts from 0.5, so this comes to -0.1 and is held at 0.
    NationsManager::AddAffinity(Factions::Spanish, -0.6f);
    EXPECT_FLOAT_EQ(NationsManager::GetAffinity(Factions::Spanish, 0.5f), 0.0f);
    NationsManager::AddAffinity(Factions::Spanish, 0.3f);
    // 0.3 and not 0.2 shows that the clamped 0 was stored; had -0.1 been kept and only clamped on
    // reading, the sum would be 0.2.
    EXPECT_FLOAT_EQ(NationsManager::GetAffinity(Factions::Spanish, 0.5f), 0.3f);
    NationsManager::SetAffinity(Factions::British, 0.15f);
    EXPECT_FLOAT_EQ(NationsManager::GetAffinity(Factions::British, 0.5f), 0.15f) << "new entry";
    NationsManager::SetAffinity(Factions::Spanish, 0.15f);
    EXPECT_FLOAT_EQ(NationsManager::GetAffinity(Factions::Spanish, 0.5f), 0.15f) << "existing";
    NationsManager::SetAffinity(Factions::British, 1.7f);
    EXPECT_FLOAT_EQ(NationsManager::GetAffinity(Factions::British, 0.5f), 1.0f);
    // Nations without a record, or that keep no affinity, and None do not move.
    for (Factions f : {Factions::Dutch, Factions::French, Factions::None}) {
        // Had the change been taken, the nation would read 0.2 instead of the 0.5 passed as
        // default.
        NationsManager::AddAffinity(f, -0.3f);
        EXPECT_FLOAT_EQ(NationsManager::GetAffinity(f, 0.5f), 0.5f) << static_cast<int>(f);
    }
    EXPECT_EQ(NationsManager::GetNationsSaveData(Factions::None), nullptr);
}

TEST_F(FactionAffinityTest, AffinitiesAreStoredAndReadBack) {
    int changes = 0;
    // The handler captures a local by reference, so it has to be removed before the test returns.
    NationsManager::OnDataChanged.Add(this, [&] { ++changes; });
    NationsManager::SetAffinity(Factions::Spanish, 0.25f);
    NationsManager::SetAffinity(Factions::British, 0.9f);
    EXPECT_EQ(SecurePlayerPrefs::GetString(NationsManager::kSaveKey, ""), "") << "not yet saved";
    NationsManager::Save();
    // Two changed standings and one save together give a single notification.
    EXPECT_EQ(changes, 1);
    const std::string stored = SecurePlayerPrefs::GetString(NationsManager::kSaveKey, "");
    EXPECT_NE(stored.find("<FactionType>Spanish</FactionType>"), std::string::npos) << stored;
    // Unload drops the list in memory, so the next reads must come from the stored text. Both
    // values differ from the default 0.5, which would give away a failed read.
    NationsManager::Unload();
    EXPECT_FLOAT_EQ(NationsManager::GetAffinity(Factions::Spanish, 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(NationsManager::GetAffinity(Factions::British, 0.5f), 0.9f);

    // A hand-edited value is clamped; a damaged text leaves every nation at 0.5.
    std::string edited = stored;
    // Relies on the text holding 0.9 literally, as the British value; if it were written
    // otherwise, find would return npos and replace would throw.
    edited.replace(edited.find("0.9"), 3, "7.5");
    SecurePlayerPrefs::SetString(NationsManager::kSaveKey, edited);
    NationsManager::Unload();
    EXPECT_FLOAT_EQ(NationsManager::GetAffinity(Factions::British, 0.5f), 1.0f);
    for (const char* damaged : {"<ArrayOfNationsSaveData><NationsSaveData>", "not xml at all"}) {
        SecurePlayerPrefs::SetString(NationsManager::kSaveKey, damaged);
        NationsManager::Unload();
        // The capture is opened before the first access after Unload, since that access reads the
        // text and logs the failure.
        engine::LogCapture log(false);
        EXPECT_TRUE(NationsManager::GetNations().empty()) << damaged;
        EXPECT_FLOAT_EQ(NationsManager::GetAffinity(Factions::Spanish, 0.5f), 0.5f) << damaged;
        EXPECT_TRUE(log.Contains("NationsSaveData does not read")) << damaged;
    }
    NationsManager::OnDataChanged.RemoveAll(this);
}

// One step of 1/25 goes to each related nation by its relation's factor, the nation itself
// last; a lost standing turns the signs.
TEST_F(FactionAffinityTest, AStepSpreadsOverTheNationsRelations) {
    for (bool positive : {true, false}) {
        const float sign = positive ? 1.0f : -1.0f;
        // The sign flips the whole list: a lost Spanish standing costs the Portuguese 0.02 but
        // gives the British 0.04.
        const auto rewards = NationsManager::GetRelationRewards(Factions::Spanish, positive);
        // Asserted rather than expected, because the loop below indexes the rewards by position.
        ASSERT_EQ(rewards.size(), 3u);
        const std::vector<std::pair<Factions, float>> expected = {
            {Factions::Portuguese, 0.02f * sign},
            {Factions::British, -0.04f * sign},
            {Factions::Spanish, 0.04f * sign}};
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(rewards[i].FactionType, expected[i].first) << i;
            EXPECT_NEAR(rewards[i].value, expected[i].second, 1e-6f) << i;
        }
    }
    // The French have no entry in Nations, so there are no relations to spread over and not even a
    // reward for themselves.
    EXPECT_TRUE(NationsManager::GetRelationRewards(Factions::French, true).empty());
    EXPECT_FLOAT_EQ(NationsManager::GetAffinityReward(), 0.04f);

    // Applied: the British record moves, the Portuguese have no record and keep 0.5.
    NationsManager::AddAffinity(NationsManager::GetRelationRewards(Factions::Spanish, false));
    // A lost step: 0.5 - 0.04 = 0.46 for the Spanish, and 0.5 + 0.04 = 0.54 for their enemy.
    EXPECT_NEAR(NationsManager::GetAffinity(Factions::Spanish, 0.5f), 0.46f, 1e-6f);
    EXPECT_NEAR(NationsManager::GetAffinity(Factions::British, 0.5f), 0.54f, 1e-6f);
    EXPECT_FLOAT_EQ(NationsManager::GetAffinity(Factions::Portuguese, 0.5f), 0.5f);
}

TEST_F(FactionAffinityTest, NamesFollowTheLanguage) {
    db->SettlementData->FactionLocalizations = {{Factions::Spanish, "Factions/Name_Spanish"}};
    const std::string english = NationsManager::GetAffinityRankName(0.5f);
    // The flag puts a space before the name; a nation without an entry gets an empty text, without
    // even that space.
    EXPECT_EQ(NationsManager::GetFactionName(Factions::Spanish, true), " Spain");
    EXPECT_EQ(NationsManager::GetFactionName(Factions::Spanish, false), "Spain");
    EXPECT_EQ(NationsManager::GetFactionName(Factions::Dutch, true), "") << "no entry";
    const std::string before = engine::LocalizationManager::CurrentLanguage();
    ASSERT_TRUE(engine::LocalizationManager::SetCurrentLanguage("French"));
    // French has no rank keys of its own: the names are made again, through the fallback.
    EXPECT_EQ(NationsManager::GetAffinityRankName(0.5f), english);
    // Changed before the language is switched, because the switch is what makes the names again.
    db->SettlementData->AffinityRanks = {"Factions/Rank_War"};
    ASSERT_TRUE(engine::LocalizationManager::SetCurrentLanguage(before));
    // 0.9 is rank 4, but the list now has one name, so the last one there is answers.
    EXPECT_EQ(NationsManager::GetAffinityRankName(0.9f), "War") << "made again in the language";
    db->SettlementData->AffinityRanks.clear();
    engine::LocalizationManager::SetCurrentLanguage("French");
    EXPECT_EQ(NationsManager::GetAffinityRankName(0.5f), "") << "no names";
    // The language is set through static calls and not through the fixture's data, so the test
    // puts it back itself.
    engine::LocalizationManager::SetCurrentLanguage(before);
}

// Icons stack by the tenth their affinities round to; all seven nations take part.
TEST_F(FactionAffinityTest, TheHeaderStacksEveryNationItShows) {
    using Quorvale::Quests::HeaderFactionBar;
    struct Case {
        std::vector<float> lowestFirst;
        std::vector<float> offsets;
    };
    // An icon is raised 15 for each higher one in its tenth: 0.51 and 0.54 both round to 5, so the
    // lower gets 15 and the highest stays at 0. Seven alike start at 6 * 15 = 90.
    const Case cases[] = {
        {{0.51f, 0.54f}, {15.0f, 0.0f}},
        {{0.2f, 0.5f, 0.9f}, {0.0f, 0.0f, 0.0f}},
        {{0.45f, 0.46f}, {0.0f, 0.0f}},  // 4.5 rounds to 4, 4.6 to 5
        {std::vector<float>(7, 0.5f), {90.0f, 75.0f, 60.0f, 45.0f, 30.0f, 15.0f, 0.0f}},
    };
    for (const Case& c : cases) EXPECT_EQ(HeaderFactionBar::StackOffsets(c.lowestFirst), c.offsets);

    // Static, so the template is registered once even when the test is repeated in one run.
    static const engine::RegisterTemplate icon(
        "Tests/HeaderNationIcon",
        [](engine::GameObject& root) { root.AddComponent<engine::RectTransform>(); });
    // The three nations of SetUp go first, or they would appear twice among the seven.
    db->SettlementData->Nations.clear();
    for (int f = 1; f <= 7; ++f) {
        NationsInfoV2 nation;
        nation.Faction = static_cast<Factions>(f);
        db->SettlementData->Nations.push_back(nation);
    }
    engine::GameObject* go = engine::GameObject::Create("Header");
    // Kept inactive until IconTemplate is set, because the bar is expected to have its icons as
    // soon as it is activated.
    go->SetActive(false);
    auto* bar = go->AddComponent<HeaderFactionBar>();
    bar->IconTemplate = engine::Templates::Find("Tests/HeaderNationIcon");
    go->SetActive(true);
    ASSERT_EQ(bar->_nationIcons.size(), 7u);
    std::vector<float> heights;
    for (const auto& info : bar->_nationIcons)
        heights.push_back(info.Icon->GetComponent<engine::RectTransform>()->anchoredPosition().y);
    // With equal standings it does not matter which nation gets which height, so only the sorted
    // heights are compared.
    std::sort(heights.begin(), heights.end());
    EXPECT_EQ(heights, (std::vector<float>{0, 15, 30, 45, 60, 75, 90})) << "seven stacked";
}

}  // namespace
}  // namespace faction_affinity_test

// The achievements panel: rows from the social platform's descriptions after each successful
// backend authentication, earned achievements turning their rows green, listening only while
// active, and missing parts logged without a crash.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/net/NetworkEvents.h"
#include "game/profile/servicescreens/AchievementsPanel.h"
#include "tests/game/profile/servicescreens/ScreensFixture.h"

namespace screens_test::achievements_panel_test {
namespace {

// The first template builds a complete row, the second an info box with none of its parts set, and
// the third an object that has no info box at all.
constexpr const char* kRow = "Tests/AchievementRow";
constexpr const char* kBareRow = "Tests/AchievementRowBare";
constexpr const char* kNoBox = "Tests/AchievementRowNoBox";

const engine::Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};
const engine::Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};

// The games service with scripted achievement descriptions, answered at once or held back.
class ScriptedDescriptions : public PlayGamesSocialPlatform {
public:
    using PlayGamesSocialPlatform::PlayGamesSocialPlatform;
    std::vector<IAchievementDescription> descriptions;
    // While this is true a request is stored in held instead of being answered, so a test can
    // choose the moment the answer arrives.
    bool holdAnswer = false;
    // Counts held requests too, because it goes up before the choice between answering and
    // holding.
    int loads = 0;
    // Keeps only the latest held request; a second one replaces it.
    std::function<void()> held;

    void LoadAchievementDescriptions(
        std::function<void(const std::vector<IAchievementDescription>&)> callback) override {
        ++loads;
        // The callback is copied, but the descriptions are read through this when the answer runs.
        // A held answer therefore delivers the list as it stands at that later moment.
        auto answer = [this, callback] { callback(descriptions); };
        if (holdAnswer) {
            held = answer;
        } else {
            answer();
        }
    }
};

class AchievementsPanelTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        social_ = std::make_shared<ScriptedDescriptions>(*games_);
        // Only the middle entry carries a true flag, so exactly one row should be green before any
        // achievement is unlocked.
        social_->descriptions = {{"first_blood", "First Blood", "Sank a ship", "?", false, 10},
                                 {"admiral", "Admiral", "Won ten battles", "?", true, 20},
                                 {"pirate", "Pirate", "Boarded a ship", "?", false, 5}};
        // Makes the scripted service the active platform, so that the panel's loads are counted
        // and answered here.
        Social::SetActive(social_);
        engine::Templates::Register(kRow, [](engine::GameObject& root) {
            auto* box = root.AddComponent<AchievementInfoBox>();
            box->_titleTxt =
                engine::GameObject::Create("Title", root.transform())->AddComponent<engine::Text>();
            box->_descriptionTxt = engine::GameObject::Create("Description", root.transform())
                                       ->AddComponent<engine::Text>();
            box->_achievedIndicator = engine::GameObject::Create("Indicator", root.transform())
                                          ->AddComponent<engine::Image>();
            // A position away from the origin, so the test can tell that the panel moves each new
            // row to zero under the grid.
            root.transform()->SetLocalPosition({7.0f, 7.0f, 0.0f});
        });
        engine::Templates::Register(
            kBareRow, [](engine::GameObject& root) { root.AddComponent<AchievementInfoBox>(); });
        engine::Templates::Register(kNoBox, [](engine::GameObject&) {});
    }
    void TearDown() override {
        // The registrations are made through static calls and are not tied to the fixture object,
        // so they are taken back here.
        for (const char* path : {kRow, kBareRow, kNoBox}) engine::Templates::Unregister(path);
        ScreensTest::TearDown();
    }

    // A null rowTemplate leaves the prefab unset and withPlace false leaves the grid unset, which
    // is how the tests produce an incomplete panel.
    AchievementsPanel* MakePanel(const char* rowTemplate, bool withPlace, bool active = true) {
        auto* object = engine::GameObject::Create("AchievementsPanel");
        // The object is inactive while its fields are filled in, so that the panel first becomes
        // active with everything the caller asked for in place.
        object->SetActive(false);
        auto* panel = object->AddComponent<AchievementsPanel>();
        if (rowTemplate) panel->_achievementPrefab = engine::Templates::Find(rowTemplate);
        if (withPlace) {
            panel->_achievementSpawnPlace = engine::GameObject::Create("Grid", object->transform())
                                                ->AddComponent<engine::GridLayoutGroup>();
        }
        object->SetActive(active);
        return panel;
    }

    struct Row {
        std::string id, title, description;
        engine::Color indicator;
        bool operator==(const Row&) const = default;
    };
    // Follows all three part pointers of each box, so it suits only panels whose rows come from a
    // complete template. Rows built from kBareRow have none of these parts set.
    static std::vector<Row> Rows(const AchievementsPanel& panel) {
        std::vector<Row> out;
        for (const auto& box : panel._achievementInfos) {
            out.push_back({box->AchievementId(), box->_titleTxt->text(),
                           box->_descriptionTxt->text(), box->_achievedIndicator->color()});
        }
        return out;
    }

    std::shared_ptr<ScriptedDescriptions> social_;
};

// One panel goes through all the events in order, so every case builds on the rows left by the one
// before it.
TEST_F(AchievementsPanelTest, SuccessfulAuthenticationsFillOneRowPerIdUnderTheSpawnPlace) {
    AchievementsPanel* panel = MakePanel(kRow, true);
    EXPECT_TRUE(panel->_achievementInfos.empty());

    // loads and rows are running totals after the event, not the change it causes.
    struct Case {
        AuthType kind;
        bool success;
        int loads;
        std::size_t rows;
    };
    // A failed authentication leaves both totals alone. The second successful one raises loads
    // from 1 to 2 but keeps 3 rows, because the same three ids come back; the last one brings one
    // new id and makes 4.
    const Case cases[] = {
        {AuthType::Device, false, 0, 0},   {AuthType::Device, true, 1, 3},
        {AuthType::Facebook, false, 1, 3}, {AuthType::Facebook, true, 2, 3},
        {AuthType::Register, true, 3, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.kind) << c.success);
        // Before the last event a known title changes and a new id goes in at the front. Captain
        // is then first in the answer but expected last in the panel, which tells refreshing and
        // appending apart from rebuilding the list.
        if (c.kind == AuthType::Register) {
            social_->descriptions[0].title = "First Blood!";
            social_->descriptions.insert(social_->descriptions.begin(),
                                         {"captain", "Captain", "Hired a crew", "?", false, 1});
        }
        NetworkEvents::Authenticated(c.kind, c.success);
        // No pumping is needed before these checks, since the scripted service answers inside the
        // load call.
        EXPECT_EQ(social_->loads, c.loads);
        EXPECT_EQ(panel->_achievementInfos.size(), c.rows);
    }
    // Known rows keep their place and are refreshed; a new id is added at the end. A hidden
    // flag (the earned state on the backend) shows green.
    const std::vector<Row> expected = {
        {"first_blood", "First Blood!", "Sank a ship", kBlack},
        {"admiral", "Admiral", "Won ten battles", kGreen},
        {"pirate", "Pirate", "Boarded a ship", kBlack},
        {"captain", "Captain", "Hired a crew", kBlack},
    };
    EXPECT_EQ(Rows(*panel), expected);
    for (const auto& box : panel->_achievementInfos) {
        EXPECT_EQ(box->transform()->parent(), panel->_achievementSpawnPlace->transform());
        // The row template placed its root at (7, 7, 0), so zero here can only come from the
        // panel.
        EXPECT_EQ(box->transform()->localPosition(), engine::Vector3());
    }
}

// The logged name and text come from the event itself. An id without a row is therefore still
// logged, while no row changes for it.
TEST_F(AchievementsPanelTest, EarnedAchievementsTurnTheirRowGreenAndAreLogged) {
    AchievementsPanel* panel = MakePanel(kRow, true);
    NetworkEvents::Authenticated(AuthType::Device, true);
    NetworkEvents::AchievementUnlocked("pirate", "Pirate", "You boarded a ship");
    NetworkEvents::AchievementUnlocked("unknown", "Ghost", "No row for it");
    // Rows follow the order of the descriptions, so index 2 is the pirate row and index 0 is
    // first_blood, which must stay untouched.
    EXPECT_EQ(Rows(*panel)[2].indicator, kGreen);
    EXPECT_EQ(Rows(*panel)[0].indicator, kBlack);
    EXPECT_EQ(Count("AchievementPanel: Awesome ! You just unlocked Pirate"), 1);
    EXPECT_EQ(Count("AchievementPanel: You boarded a ship"), 1);
    EXPECT_EQ(Count("AchievementPanel: Awesome ! You just unlocked Ghost"), 1);
    EXPECT_EQ(Count("AchievementPanel: No row for it"), 1);
}

TEST_F(AchievementsPanelTest, ItListensOnlyWhileActive) {
    AchievementsPanel* panel = MakePanel(kRow, true, false);
    // This event is sent while the panel is inactive; activating the panel afterwards must not
    // replay it.
    NetworkEvents::Authenticated(AuthType::Device, true);
    panel->gameObject()->SetActive(true);
    EXPECT_TRUE(panel->_achievementInfos.empty()) << "empty until the next authentication";
    NetworkEvents::Authenticated(AuthType::Device, true);
    ASSERT_EQ(panel->_achievementInfos.size(), 3u);

    panel->gameObject()->SetActive(false);
    // Both kinds of event are sent to the inactive panel. The load count stays at 1 and the pirate
    // row stays black, so neither was heard.
    NetworkEvents::AchievementUnlocked("pirate", "Pirate", "");
    NetworkEvents::Authenticated(AuthType::Device, true);
    EXPECT_EQ(social_->loads, 1);
    EXPECT_EQ(Rows(*panel)[2].indicator, kBlack);
    // Activating the panel again keeps its earlier rows and makes it listen again, so the same
    // unlock now reaches the pirate row without another load.
    panel->gameObject()->SetActive(true);
    NetworkEvents::AchievementUnlocked("pirate", "Pirate", "");
    EXPECT_EQ(Rows(*panel)[2].indicator, kGreen);
}

TEST_F(AchievementsPanelTest, MissingPartsAreLoggedAndNothingBreaks) {
    // Each line in logged must appear at least once, and rows is the number of boxes the panel
    // holds afterwards.
    struct Case {
        const char* rowTemplate;
        bool withPlace;
        std::vector<std::string> logged;
        std::size_t rows;
    };
    // A missing prefab, grid or info box means no rows at all. A box that only lacks its texts and
    // image still counts as a row, so the bare template gives 3.
    const Case cases[] = {
        {nullptr,
         false,
         {"AchievementsPanel: Missing achievement prefab !",
          "AchievementsPanel: Missing achievement spawn place !"},
         0},
        {kRow, false, {"AchievementsPanel: Missing achievement spawn place !"}, 0},
        {kNoBox, true, {"AchievementsPanel: the achievement prefab has no AchievementInfoBox"}, 0},
        {kBareRow,
         true,
         {"AchievementInfoBox: Error missing title [Text] component !",
          "AchievementInfoBox: Error missing description [Text] component !",
          "AchievementInfoBox: Error missing [Image] component for achieved indicator !"},
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rowTemplate ? c.rowTemplate : "none");
        // The first two cases expect the same spawn place message, so without clearing, the first
        // could satisfy the second.
        lines_.clear();
        AchievementsPanel* panel = MakePanel(c.rowTemplate, c.withPlace);
        NetworkEvents::Authenticated(AuthType::Device, true);
        NetworkEvents::AchievementUnlocked("pirate", "Pirate", "");
        // Only a lower bound is checked, because a message about a row's parts may come once for
        // each of the three rows.
        for (const std::string& line : c.logged) EXPECT_GE(Count(line), 1) << line;
        ASSERT_EQ(panel->_achievementInfos.size(), c.rows);
        // The id must be set even on a bare row, which has no text or image to show.
        for (const auto& box : panel->_achievementInfos) EXPECT_FALSE(box->AchievementId().empty());
        // Destroyed at once, so this panel cannot react to the next case's events and add lines to
        // its log.
        engine::Object::DestroyImmediate(panel->gameObject());
    }

    // An answer that arrives after the panel has gone is dropped.
    social_->holdAnswer = true;
    AchievementsPanel* panel = MakePanel(kRow, true);
    NetworkEvents::Authenticated(AuthType::Device, true);
    // The panel goes away between its request and the answer, which is still waiting in held.
    engine::Object::DestroyImmediate(panel->gameObject());
    // Confirms that the request was really made; calling an empty std::function would throw
    // instead of testing the late answer.
    ASSERT_TRUE(social_->held);
    // There is no expectation on the result: the check is that the callback returns without
    // touching the destroyed panel.
    social_->held();

    // With no active platform, a new panel still hears the event but has nobody to ask. The
    // earlier panels are destroyed, so the message is expected exactly once.
    Social::SetActive(nullptr);
    MakePanel(kRow, true);
    NetworkEvents::Authenticated(AuthType::Device, true);  // no platform: logged, no rows
    EXPECT_EQ(Count("AchievementsPanel: no social platform"), 1);
}

// This uses the registered menu template instead of MakePanel, so it checks that the template
// itself supplies the prefab and the grid.
TEST_F(AchievementsPanelTest, TheMenuTemplateFillsItsGridFromTheRowTemplate) {
    engine::GameObject* object =
        engine::Object::Instantiate(engine::Templates::Find("UI/AchievementsPanel"));
    ASSERT_NE(object, nullptr);
    auto* panel = object->GetComponent<AchievementsPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Count("AchievementsPanel: Missing"), 0);
    EXPECT_EQ(Count("AchievementInfoBox: Error"), 0);
    NetworkEvents::Authenticated(AuthType::Facebook, true);
    ASSERT_EQ(panel->_achievementInfos.size(), 3u);
    // The admiral row is the one whose flag is true, so this single comparison covers the id, both
    // texts and the green indicator.
    EXPECT_EQ(Rows(*panel)[1], (Row{"admiral", "Admiral", "Won ten battles", kGreen}));
    EXPECT_EQ(panel->_achievementInfos[0]->transform()->parent(),
              panel->_achievementSpawnPlace->transform());
}

}  // namespace
}  // namespace screens_test::achievements_panel_test

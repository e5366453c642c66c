/*
 * Opens, closes and reopens the statistics screen and checks the rows it builds. SetUp registers a
 * row template and prepares an inactive screen with three entries; activating the screen makes one
 * row per entry under a separate content object, with values taken from PlayerStatsManager.
 * Statistics therefore have to be set before the screen opens.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/profile/social/GameStatsCanvas.h"
#include "tests/game/profile/social/SocialFixture.h"

namespace social_test::stats_screen_test {
namespace {

class StatsScreenTest : public SocialTest {
protected:
    void SetUp() override {
        SocialTest::SetUp();
        // The row template: its display and three children.
        engine::Templates::Register(kRow, [](engine::GameObject& root) {
            auto* display = root.AddComponent<GameStatsDisplay>();
            display->Icon = Child(&root, "Icon")->AddComponent<engine::Image>();
            display->Title = Child(&root, "Title")->AddComponent<engine::Text>();
            display->Stat = Child(&root, "Stat")->AddComponent<engine::Text>();
            // A recognisable text, so a row whose value was never written can be told apart.
            display->Stat->SetText("template");
        });
        content_ = engine::GameObject::Create("Content");
        auto* screen = engine::GameObject::Create("Screen");
        // Inactive before the canvas is added, so the screen does not open while its fields are
        // still unset.
        screen->SetActive(false);
        canvas_ = screen->AddComponent<GameStatsCanvas>();
        // Finds the template registered above, so the registration has to come first.
        canvas_->Tile = engine::Templates::Find(kRow);
        canvas_->ScrolableContent = content_->transform();
        canvas_->StatDisplay = {
            {"Kills", "destroyed_ship", nullptr, GameStatInfo::GameStatsValueType::Number},
            {"Time", "game_time_new", nullptr, GameStatInfo::GameStatsValueType::Time},
            {"Odd", "quest_completed", nullptr, static_cast<GameStatInfo::GameStatsValueType>(7)},
        };
    }
    void TearDown() override {
        // The template is registered under a global name and must not outlast the test.
        engine::Templates::Unregister(kRow);
        SocialTest::TearDown();
    }
    static constexpr const char* kRow = "Test/GameStatRow";
    static engine::GameObject* Child(engine::GameObject* parent, const char* name) {
        auto* child = engine::GameObject::Create(name);
        child->transform()->SetParent(parent->transform(), false);
        return child;
    }
    GameStatsDisplay* Row(int i) {
        return content_->transform()->GetChild(i)->gameObject()->GetComponent<GameStatsDisplay>();
    }

    engine::GameObject* content_ = nullptr;
    GameStatsCanvas* canvas_ = nullptr;
};

TEST_F(StatsScreenTest, OpeningBuildsOneFreshRowPerEntry) {
    PlayerStatsManager::Instance().SetStats("destroyed_ship", 42);
    PlayerStatsManager::Instance().SetStats("game_time_new", 3725);
    canvas_->gameObject()->SetActive(true);
    // Stops before Row asks for children that do not exist.
    ASSERT_EQ(content_->transform()->childCount(), 3);
    EXPECT_EQ(Row(0)->Name, "Kills");
    EXPECT_EQ(Row(0)->Stat->text(), "42");
    EXPECT_EQ(Row(0)->Title->text(),
              engine::LocalizationManager::GetTranslation("Game Stats/Kills"));
    // Compares with ParseTime itself, so the test does not depend on the time format.
    EXPECT_EQ(Row(1)->Stat->text(), GameStatsCanvas::ParseTime(3725));
    EXPECT_EQ(Row(2)->Stat->text(), "template");  // an unknown value type keeps the template's text

    canvas_->gameObject()->SetActive(false);
    // The old rows are gone only after a frame has run.
    engine::Engine::Frame(0.02f);
    EXPECT_EQ(content_->transform()->childCount(), 0);
    PlayerStatsManager::Instance().IncrementStat("destroyed_ship", 1);
    canvas_->gameObject()->SetActive(true);
    ASSERT_EQ(content_->transform()->childCount(), 3);
    // 42 plus 1: reopening reads the statistic again.
    EXPECT_EQ(Row(0)->Stat->text(), "43");

    // Overwrites the title of an open row, so the correct text can return only through the
    // language event.
    Row(0)->Title->SetText("stale");
    EventManager::LanguageChanged();
    EXPECT_EQ(Row(0)->Title->text(),
              engine::LocalizationManager::GetTranslation("Game Stats/Kills"));
}

}  // namespace
}  // namespace social_test::stats_screen_test

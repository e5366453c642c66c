// The quest line's screens on the road: the captain sets sail from the harbour, sails into the
// main quest's place on the world map, takes the quest popup's Battle, wins, and back on the map
// accepts the next main quest from the notification log's panel; then sails into the story
// quest's place, whose popup (escaped once) leads into the story's own battle, won there.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/scenes/Battle.h"
#include "content/scenes/MissionMapScenes.h"
#include "content/scenes/MissionMapView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/input/ScriptedInput.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/ai/ships/Enemy.h"
#include "game/foundation/content/Database.h"
#include "game/presentation/menus/MenuInfo.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/presentation/text/NotificationLogUI.h"
#include "game/profile/account/Account.h"
#include "game/profile/account/PlayerData.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/quests/QuestLogUI.h"
#include "game/quests/QuestManager.h"
#include "game/quests/api/MainQuestline.h"
#include "game/quests/api/StoryQuestline.h"
#include "game/quests/story/StartMainQuestUI.h"
#include "game/quests/ui/QuestLogQuestCategory.h"
#include "game/ships/damage/Health.h"
#include "game/worldmap/api/EnemyShipData.h"
#include "game/worldmap/mapscene/MissionMap.h"
#include "game/worldmap/mapscene/PlayerMapShip.h"
#include "game/worldmap/mapscene/locations/MapLocation.h"
#include "tests/game/mainroad/RoadHarbour.h"
#include "tests/game/mainroad/RoadPointer.h"
#include "tests/game/mainroad/RoadRun.h"

namespace story_screens_road_test {
namespace {

using content::MissionMapView;
using Controller = MissionMap::MissionMap;

class StoryScreensRoadTest : public ::testing::Test {
protected:
    StoryScreensRoadTest() { mainroad::PrepareRun(dataDir.path(), 9393); }
    ~StoryScreensRoadTest() override { mainroad::TearDownRun(); }

    static bool OnTheMap() {
        return Controller::Instance() &&
               engine::SceneManager::IsLoaded(content::MissionMapScenes::kMap);
    }

    // The map's place of that kind, shown or not.
    static MapLocation* Place(::LocationType type) {
        for (MapLocation* location : engine::Object::FindObjectsOfType<MapLocation>(true))
            if (location->LocationType == type) return location;
        return nullptr;
    }

    // The player's ship is steered at `place` and sails until it is inside.
    bool SailInto(MapLocation* place) {
        engine::GameObject* ship = engine::GameObject::Find(content::MissionMapScenes::kPlayer);
        if (!ship || !place) return false;
        ship->GetComponent<MissionMap::PlayerMapShip>()->SetDestination(place);
        return engine.StepUntil([place] { return place->isColliding(); }, 30 * 120);
    }

    // The quest popup's title once its blank is trimmed ("" without a popup).
    static std::string PopupTitle() {
        auto* popup = engine::Object::FindObjectOfType<StartMainQuestUI>();
        return popup && popup->QuestNameText ? popup->QuestNameText->text() : std::string();
    }

    // Sinks the battle's ships, claims the victory and sails back to the map.
    ::testing::AssertionResult WinAndSailBack() {
        if (!engine.StepUntil([] { return !mainroad::Afloat().empty(); }, 30 * 10))
            return ::testing::AssertionFailure() << "no enemy afloat";
        engine.Step(2);
        for (Enemy* e : mainroad::Afloat())
            e->health()->TakeDamage(1.0e9f, ProjectileType::Cannonball, e->transform()->position(),
                                    nullptr, nullptr);
        if (!finger.UntilPastTheLoot("NormalClaim", 30 * 20))
            return ::testing::AssertionFailure() << "no claim";
        if (!mainroad::PressWhenFree(engine, finger, "NormalClaim"))
            return ::testing::AssertionFailure() << road::Finger::Blocked("NormalClaim");
        if (!engine.StepUntil([] { return mainroad::Shown("NavButtons"); }, 30 * 15))
            return ::testing::AssertionFailure() << "no way home";
        if (!mainroad::PressWhenFree(engine, finger, "Map"))
            return ::testing::AssertionFailure() << road::Finger::Blocked("Map");
        if (!engine.StepUntil(OnTheMap, 30 * 20))
            return ::testing::AssertionFailure() << "the map did not load";
        return ::testing::AssertionSuccess();
    }

    // Names the bar of the quest log's header of the main line so that the finger finds it.
    static bool NameTheMainLineHeader(const std::string& name) {
        auto* log = engine::Object::FindObjectOfType<Quorvale::UI::QuestLogUI>();
        if (!log || log->categoryGroups.size() <= Quorvale::UI::QuestLogUI::kMainCategory)
            return false;
        auto* header =
            log->categoryGroups[Quorvale::UI::QuestLogUI::kMainCategory].CategoryUI.Get();
        engine::Transform* bar = header ? header->transform()->Find("CategoryBar") : nullptr;
        if (!bar) return false;
        bar->gameObject()->SetName(name);
        return true;
    }

    engine::TempFolder dataDir{"storyscreensroad"};
    engine::EngineTestHarness engine{1.0f / 30.0f};
    engine::ScriptedInput script;
    road::Finger finger{script, engine};
};

TEST_F(StoryScreensRoadTest, TheMainQuestIsSailedToFoughtAndTheNextTakenFromTheLog) {
    Account* account = Account::Instance();
    const auto& line = Database::Instance()->MainQuestline->MainQuestLineProperties;
    ASSERT_GE(line.size(), 2u);
    ASSERT_TRUE(mainroad::EnterHarbour(engine, finger));
    // A captain of the level of the first two main quests, who accepted the first; the map
    // takes the main quest into its slot when it loads.
    account->SetLevel(7);
    engine::PlayerPrefs::SetInt("AcceptedMainQuest", 1);
    ASSERT_TRUE(mainroad::PressWhenFree(engine, finger, "SetSail"));
    ASSERT_TRUE(engine.StepUntil(OnTheMap, 30 * 20));
    engine.Step(5);

    // The main quest's place stands on the map; sailing into it pauses the map under the popup.
    MapLocation* main = Place(::LocationType::MainQuest);
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(main->gameObject()->activeSelf()) << "the accepted main quest has its place";
    ASSERT_TRUE(SailInto(main));
    ASSERT_TRUE(engine.StepUntil(
        [] { return road::Finger::Blocked(MissionMapView::kQuestBattleButton).empty(); }, 30))
        << road::Finger::Blocked(MissionMapView::kQuestBattleButton);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(Quorvale::UI::MenuManager::Instance()->History().front()->Id,
              StartMainQuestUI::kMenuId);
    engine.Step(2);
    EXPECT_EQ(PopupTitle(), MainQuestline::GetQuestTitle(line[0].ID));

    // Battle: the main quest's own encounter, fought and won.
    ASSERT_TRUE(finger.Tap(MissionMapView::kQuestBattleButton));
    ASSERT_TRUE(engine.StepUntil(
        [] { return engine::SceneManager::IsLoaded(content::Battle::kMissionDestroy); }, 30 * 20));
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    ASSERT_TRUE(PlayerData::CurrentEnemy);
    EXPECT_TRUE(PlayerData::CurrentEnemy->MainQuestEnemy);
    EXPECT_EQ(PlayerData::CurrentEnemy->Name, MainQuestline::GetEnemyName(line[0].ID));
    ASSERT_TRUE(WinAndSailBack());
    EXPECT_EQ(account->CurrentMainQuestIndex(), 1);

    // Back on the map the next main quest waits in the log; its panel accepts it.
    engine.Step(5);
    main = Place(::LocationType::MainQuest);  // the map's scene was loaded again
    ASSERT_NE(main, nullptr);
    EXPECT_FALSE(main->gameObject()->activeSelf()) << "no place before the acceptance";
    ASSERT_TRUE(mainroad::PressWhenFree(engine, finger, "QuestLogButton"));
    ASSERT_TRUE(NameTheMainLineHeader("MainLineHeader"));
    ASSERT_TRUE(mainroad::PressWhenFree(engine, finger, "MainLineHeader", 10));
    ASSERT_TRUE(engine.StepUntil([] { return road::Finger::Blocked("Accept").empty(); }, 30))
        << road::Finger::Blocked("Accept");
    ASSERT_TRUE(finger.Tap("Accept"));
    engine.Step(5);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("AcceptedMainQuest", 0), 1);
    const auto next = QuestManager::GetQuest<MainStoryQuestData>();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->MainQuestID, line[1].ID);
    EXPECT_EQ(next->QuestType, QuestType::ReachLocation);
    EXPECT_TRUE(main->gameObject()->activeSelf()) << "the next quest's place shows";
    EXPECT_EQ(Quorvale::UI::NotificationLogUI::Queued("startMainQuest"), nullptr)
        << "accepting removes the log's entry";

    // What the next run of the game reads back: the index in the save store and the acceptance
    // in the plain preferences, from which the slot is made again.
    mainroad::ReadSaveAgain();
    EXPECT_EQ(SecurePlayerPrefs::GetInt("CurrentMainQuestIndex", 0), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("AcceptedMainQuest", 0), 1);
    QuestManager::ClearMainQuest();
    QuestManager::CheckMainQuest();
    const auto saved = QuestManager::GetQuest<MainStoryQuestData>();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->MainQuestID, line[1].ID);
    EXPECT_EQ(saved->QuestType, QuestType::ReachLocation);
}

TEST_F(StoryScreensRoadTest, TheStoryQuestsPlaceLeadsIntoTheStorysOwnBattleAndOn) {
    const auto& line = Database::Instance()->StoryQuestline->StoryQuestLineProperties;
    ASSERT_TRUE(mainroad::EnterHarbour(engine, finger));  // at the second story quest
    Account::Instance()->SetLevel(7);
    ASSERT_TRUE(mainroad::PressWhenFree(engine, finger, "SetSail"));
    ASSERT_TRUE(engine.StepUntil(OnTheMap, 30 * 20));
    engine.Step(5);

    MapLocation* story = Place(::LocationType::StoryQuest);
    ASSERT_NE(story, nullptr);
    ASSERT_TRUE(story->gameObject()->activeSelf());
    ASSERT_TRUE(SailInto(story));
    ASSERT_TRUE(engine.StepUntil(
        [] { return road::Finger::Blocked(MissionMapView::kQuestEscapeButton).empty(); }, 30))
        << road::Finger::Blocked(MissionMapView::kQuestEscapeButton);
    engine.Step(2);
    EXPECT_EQ(PopupTitle(), StoryQuestline::GetQuestTitle(line[1].ID));

    // Escape gives the map back, running; sailing in again brings the popup back.
    ASSERT_TRUE(finger.Tap(MissionMapView::kQuestEscapeButton));
    engine.Step(3);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(mainroad::Shown(MissionMapView::kQuestBattleButton));
    engine::GameObject* ship = engine::GameObject::Find(content::MissionMapScenes::kPlayer);
    ship->transform()->SetPosition(story->transform()->position() +
                                   engine::Vector3{200.0f, 0.0f, 0.0f});
    engine.StepUntil([story] { return !story->isColliding(); }, 30 * 2);
    ASSERT_TRUE(SailInto(story));
    ASSERT_TRUE(engine.StepUntil(
        [] { return road::Finger::Blocked(MissionMapView::kQuestBattleButton).empty(); }, 30))
        << road::Finger::Blocked(MissionMapView::kQuestBattleButton);

    ASSERT_TRUE(finger.Tap(MissionMapView::kQuestBattleButton));
    ASSERT_TRUE(engine.StepUntil(
        [&] {
            return engine::SceneManager::IsLoaded(line[1].MissionSceneName) &&
                   engine::SceneManager::IsLoaded(content::Battle::kEssentials);
        },
        30 * 20));
    ASSERT_TRUE(PlayerData::CurrentEnemy);
    EXPECT_TRUE(PlayerData::CurrentEnemy->StoryQuestEnemy);
    EXPECT_TRUE(PlayerData::CurrentEnemy->IsStoryQuest);
    EXPECT_FALSE(mainroad::Shown("NarrativePage")) << "only the first story battle narrates";

    // Won and left through the story's way out, the story moves on.
    engine::LogCapture log;
    ASSERT_TRUE(engine.StepUntil([] { return !mainroad::Afloat().empty(); }, 30 * 10));
    engine.Step(2);
    for (int frame = 0; frame < 30 * 30 && !log.Contains("MISSION COMPLETE"); ++frame) {
        for (Enemy* e : mainroad::Afloat())
            e->health()->TakeDamage(1.0e9f, ProjectileType::Cannonball, e->transform()->position(),
                                    nullptr, nullptr);
        engine.Step();
    }
    ASSERT_TRUE(log.Contains("MISSION COMPLETE"));
    ASSERT_TRUE(mainroad::PressWhenFree(engine, finger, "Quit"));
    ASSERT_TRUE(finger.UntilPastTheLoot("NormalClaim", 30 * 20));
    EXPECT_EQ(Account::Instance()->CurrentStoryQuestIndex(), 2);
}

}  // namespace
}  // namespace story_screens_road_test

// The story on the road: a new profile starts in the story's first battle, the end screen
// finds the story's reward there, and once the story has moved on a start goes to the harbour.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Rect.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Text.h"
#include "game/foundation/content/Database.h"
#include "game/foundation/events/EventManager.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/missions/api/MissionEvents.h"
#include "game/missions/battle/GameManager.h"
#include "game/missions/battle/MissionQuitButton.h"
#include "game/missions/kinds/StoryMission.h"
#include "game/presentation/widgets/UIButton.h"
#include "game/profile/account/Account.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/quests/QuestManager.h"
#include "game/quests/api/IQuestLines.h"
#include "game/ships/control/Player.h"
#include "game/ships/damage/Health.h"
#include "game/startup/StartFlow.h"
#include "game/worldmap/api/EnemyShipData.h"
#include "tests/game/mainroad/RoadBroadsides.h"
#include "tests/game/mainroad/RoadPointer.h"
#include "tests/game/mainroad/RoadRun.h"
#include "tests/game/mainroad/RoadTitle.h"

namespace story_road_test {
namespace {

using mainroad::Afloat;

class StoryRoadTest : public ::testing::Test {
protected:
    StoryRoadTest() { mainroad::PrepareRun(dataDir.path(), 2468); }
    ~StoryRoadTest() override { mainroad::TearDownRun(); }

    // A start of the game: the title screen, and the player's CONTINUE (NEW GAME the first
    // time).
    void Start() { ASSERT_TRUE(mainroad::StartFromTheTitle(engine, finger)); }

    // Waits for the start's first story battle with its targets afloat.
    bool InTheFirstStoryBattle() {
        const int previous = GameManager::BattleNumber();
        Start();
        return engine.StepUntil(
                   [previous] {
                       return GameManager::BattleNumber() != previous &&
                              engine::SceneManager::IsLoaded("StoryBattle") &&
                              engine::Object::FindObjectOfType<StoryMission>() && !Afloat().empty();
                   },
                   30 * 30) &&
               (engine.Step(2), true);
    }

    void Press(const char* name) { finger.Press(name); }

    static std::vector<Enemy*> InTheFight() { return road::InTheFight(); }

    // Sinks whatever joins the fight with `sink` until the mission is complete.
    bool FightToTheEnd(
        const engine::LogCapture& log,
        const std::function<bool(const std::function<std::vector<Enemy*>()>&)>& sink) {
        return road::FightToTheEnd(
            engine, [&log] { return log.Contains("MISSION COMPLETE"); }, sink);
    }

    engine::TempFolder dataDir{"storyroad"};
    engine::EngineTestHarness engine{1.0f / 30.0f};
    engine::ScriptedInput script;
    road::Finger finger{script, engine};
};

TEST_F(StoryRoadTest, ANewProfileStartsInTheFirstStoryBattleAndLaterStartsAreTheHarbour) {
    Account* account = Account::Instance();
    ASSERT_EQ(account->CurrentStoryQuestIndex(), 0);
    const auto& line = Database::Instance()->StoryQuestline;
    ASSERT_TRUE(line);
    ASSERT_GE(line->StoryQuestLineProperties.size(), 2u);
    const auto& first = line->StoryQuestLineProperties[0];
    EXPECT_EQ(first.MissionSceneName, "StoryBattle");

    Start();
    ASSERT_TRUE(engine.StepUntil(
        [] {
            return engine::SceneManager::IsLoaded("StoryBattle") &&
                   engine::Object::FindObjectOfType<StoryMission>() && !Afloat().empty();
        },
        30 * 30))
        << "a new profile starts in the first story battle";
    ASSERT_TRUE(PlayerData::CurrentEnemy);
    EXPECT_TRUE(PlayerData::CurrentEnemy->StoryQuestEnemy);
    EXPECT_TRUE(PlayerData::CurrentEnemy->IsStoryQuest);
    const auto story = QuestManager::GetQuest<StoryQuestData>();
    ASSERT_TRUE(story);
    EXPECT_EQ(story->StoryQuestID, StoryQuestID::StoryQuest1);
    // What the battle's end screen asks of the quests for this battle.
    IQuestLines& end = providers::Provider<IQuestLines>::Get();
    EXPECT_EQ(end.StoryQuestReward(), first.Reward);
    EXPECT_EQ(end.ActiveStoryQuest(), static_cast<int>(StoryQuestID::StoryQuest1));
    EXPECT_GT(end.StoryQuestExperience(), 0);

    // The end screen of a won story battle moves the story on and rebuilds its slot.
    account->SetCurrentStoryQuestIndex(account->CurrentStoryQuestIndex() + 1);
    end.CheckStoryQuest();
    account->Save();
    EXPECT_EQ(SecurePlayerPrefs::GetInt("CurrentStoryQuestIndex", 0), 1) << "saved";
    const auto next = QuestManager::GetQuest<StoryQuestData>();
    ASSERT_TRUE(next);
    // The second entry asks for a level the new player does not have yet.
    EXPECT_EQ(next->QuestType, QuestType::ReachLevel);
    EXPECT_EQ(next->StoryQuestID, StoryQuestID::LevelUp);
    EXPECT_EQ(next->Amount(),
              static_cast<std::uint32_t>(line->StoryQuestLineProperties[1].LevelRequired));

    // The next start: no first story battle, the harbour.
    PlayerData::CurrentEnemy = nullptr;
    EXPECT_EQ(StartFlow::PrepareFirstPlace(), nullptr);
}

// The story's word opens the first story battle once. The battle ends through the story, not on
// its last sinking: once its targets and the ambush that follows them are sunk
// ("MISSION COMPLETE") the battle's way out reads "Leave area", and pressing it plays the
// victory and opens the end screen, which pays the story entry's reward and moves the story on;
// the save holds the next story index and the next start is the harbour's.
TEST_F(StoryRoadTest, TheFirstStoryBattleIsLeftThroughItsEndScreenAndTheStoryMovesOn) {
    engine::LogCapture log;
    ASSERT_TRUE(InTheFirstStoryBattle()) << "a new profile starts in the first story battle";
    const auto& first = Database::Instance()->StoryQuestline->StoryQuestLineProperties[0];
    auto* mission = engine::Object::FindObjectOfType<StoryMission>();
    ASSERT_TRUE(mission->DynamicDestructibles && mission->DynamicDestructibles->IsBuilt());
    auto* quit = engine::Object::FindObjectOfType<MissionQuitButton>();
    ASSERT_NE(quit, nullptr);
    const engine::Text* label = quit->_button->Text();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "Abandon battle");

    // The story's word comes first, once: CONTINUE moves it on, and a second start of the same
    // battle goes without it.
    ASSERT_TRUE(mainroad::Shown("NarrativePage"));
    // The battle sails on behind the page, and its controls stay in the player's hand.
    for (const char* control : {"Brake", "ControlToggle", "Cannonball", "MortarBall", "Sail2"})
        EXPECT_EQ(road::Finger::Blocked(control), "") << "under the story's page";
    // Abandon while the page is up: the window stands over the page, whole, and its BACK
    // returns to the battle with the page still there.
    Press("Quit");
    engine.Step();
    engine::RectTransform* window = road::Finger::Shown("AbandonBattle");
    ASSERT_NE(window, nullptr);
    const engine::Rect area = road::Finger::ScreenRect(*window);
    EXPECT_EQ(road::Finger::BlockedAt(*window, {area.center().x, area.yMax() - 10.0f}), "")
        << "the window's top, where the page stands";
    Press("Back");
    engine.Step();
    EXPECT_EQ(road::Finger::Shown("AbandonBattle"), nullptr);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    ASSERT_TRUE(mainroad::Shown("NarrativePage"));
    Press("NarrativeContinue");
    engine.Step();
    EXPECT_FALSE(mainroad::Shown("NarrativePage"));
    EXPECT_EQ(Account::Instance()->ShownStoryLineReachedLevelNarrative.HardSetProperty(),
              (std::vector<int>{0, 0, 1}));
    ASSERT_TRUE(InTheFirstStoryBattle());
    EXPECT_FALSE(mainroad::Shown("NarrativePage"));
    quit = engine::Object::FindObjectOfType<MissionQuitButton>();
    label = quit->_button->Text();

    // The story's targets and its ambush, sunk on the keys.
    ASSERT_EQ(InTheFight().size(), 2u);
    engine::GameObject* ship = engine::GameObject::FindWithTag("Player");
    ASSERT_NE(ship, nullptr);
    Player* player = ship->GetComponent<Player>();
    ASSERT_TRUE(FightToTheEnd(log,
                              [&](const std::function<std::vector<Enemy*>()>& ships) {
                                  return road::SinkByKeys(script, engine, player, ships, 60.0f);
                              }))
        << InTheFight().size() << " ships in the fight";
    // The story's battle waits for the player: no end screen comes by itself.
    engine.Step(30 * 3);
    EXPECT_FALSE(mainroad::Shown("MissionComplete"));
    EXPECT_EQ(label->text(), "Leave area");

    Account* account = Account::Instance();
    const int goldBefore = account->HardCurrency();
    Press("Quit");
    ASSERT_TRUE(engine.StepUntil([] { return mainroad::Shown("MissionComplete"); }, 30 * 12))
        << "the victory plays and opens the end screen";
    EXPECT_EQ(account->CurrentStoryQuestIndex(), 1) << "the won story battle moves the story on";
    const auto next = QuestManager::GetQuest<StoryQuestData>();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->StoryQuestID, StoryQuestID::LevelUp) << "the story slot is rebuilt";
    ASSERT_TRUE(engine.StepUntil([] { return mainroad::Shown("NormalClaim"); }, 30 * 10));
    Press("NormalClaim");
    EXPECT_EQ(account->HardCurrency(), goldBefore + first.Reward);
    ASSERT_TRUE(engine.StepUntil([] { return mainroad::Shown("NavButtons"); }, 30 * 15));
    engine.Step();

    // What the next run of the game reads back.
    mainroad::ReadSaveAgain();
    engine.Step(5);
    EXPECT_EQ(SecurePlayerPrefs::GetInt("CurrentStoryQuestIndex", 0), 1);
    EXPECT_EQ(SecurePlayerPrefs::GetInt("HardCurrency", -1), goldBefore + first.Reward);
    EXPECT_FALSE(SecurePlayerPrefs::GetString("ShownStoryLineReachedLevelNarrative", "").empty());
    Press("Map");
    EXPECT_TRUE(
        engine.StepUntil([] { return engine::SceneManager::IsLoaded("MissionMap"); }, 30 * 20));
    PlayerData::CurrentEnemy = nullptr;
    EXPECT_EQ(StartFlow::PrepareFirstPlace(), nullptr) << "the next start is the harbour's";
}

// The first story battle on the keyboard alone, as a player new to it plays it: W sets the
// sails, A and D turn the nearest ship onto the side that fires, Space fires. The two targets
// come first; once they have sunk the ambush sails in one ship at a time, and its final ship
// only when the other two have sunk. The last sinking completes the mission, the player's ship
// still afloat, and nothing fires on it after that.
TEST_F(StoryRoadTest, TheFirstStoryBattlesAmbushFollowsItsTargetsOneShipAtATime) {
    engine::LogCapture log;
    ASSERT_TRUE(InTheFirstStoryBattle());
    Press("NarrativeContinue");
    // Frames of the battle, from the game's frame count.
    const auto frame = [] { return engine::Time::frameCount(); };
    int targetsSunk = -1;
    struct Joined {
        std::string ship;
        int frame;
    };
    std::vector<Joined> joined;
    std::vector<Joined> sunk;
    const int key = 0;
    EventManager::OnRegisterEnemy.Add(&key, [&](engine::Transform* t) {
        joined.push_back({t->gameObject()->name(), frame()});
    });
    EventManager::OnEnemyKilled.Add(&key, [&](engine::Transform* t) {
        sunk.push_back({t->gameObject()->name(), frame()});
    });
    MissionEvents::OnObjectiveComplete.Add(&key, [&] { targetsSunk = frame(); });
    engine::GameObject* ship = engine::GameObject::FindWithTag("Player");
    ASSERT_NE(ship, nullptr);
    Player* player = ship->GetComponent<Player>();
    ASSERT_EQ(InTheFight().size(), 2u) << "the targets alone";

    ASSERT_TRUE(FightToTheEnd(log,
                              [&](const std::function<std::vector<Enemy*>()>& ships) {
                                  return road::SinkByKeys(script, engine, player, ships, 60.0f);
                              }))
        << InTheFight().size() << " ships in the fight, player afloat "
        << player->health()->IsAlive();
    ASSERT_GE(targetsSunk, 0) << "the targets' objective was completed";
    ASSERT_EQ(joined.size(), 3u) << "the ambush joined the battle";
    EXPECT_TRUE(Afloat().empty());
    const auto sunkAt = [&](const std::string& name) {
        for (const Joined& s : sunk)
            if (s.ship == name) return s.frame;
        return -1;
    };
    for (const Joined& j : joined) {
        SCOPED_TRACE(j.ship);
        EXPECT_GE(j.frame, targetsSunk) << "the ambush waits for the targets";
    }
    // One ship at a time: the second of the group 20 s after the first unless the first had
    // sunk, the final one after both.
    EXPECT_EQ(joined[2].ship, "Final");
    const int firstSunk = sunkAt(joined[0].ship);
    EXPECT_TRUE(joined[1].frame >= joined[0].frame + 30 * 20 || joined[1].frame >= firstSunk)
        << joined[0].ship << " at " << joined[0].frame << " (sunk " << firstSunk << "), "
        << joined[1].ship << " at " << joined[1].frame;
    EXPECT_GE(joined[2].frame, std::max(sunkAt("Ambusher0"), sunkAt("Ambusher1")));
    EXPECT_GT(sunkAt("Final"), joined[2].frame);

    // Won: every ship of the battle has sunk, the player's ship is afloat, and the way out
    // leads to the end screen.
    ASSERT_TRUE(player->health()->IsAlive());
    engine.Step(30 * 10);
    EXPECT_TRUE(Afloat().empty());
    Press("Quit");
    EXPECT_TRUE(engine.StepUntil([] { return mainroad::Shown("MissionComplete"); }, 30 * 12));
    EventManager::OnRegisterEnemy.RemoveAll(&key);
    EventManager::OnEnemyKilled.RemoveAll(&key);
    MissionEvents::OnObjectiveComplete.RemoveAll(&key);
}

// A player past the first story battle starts in the harbour, whose explanation pages open by
// themselves the first time only: NEXT turns them, CLOSE hides them, the reopen button brings
// them back, and the next visit of the harbour shows them no more.
TEST_F(StoryRoadTest, TheHarboursPagesOpenOnItsFirstShowingOnly) {
    Account::Instance()->SetCurrentStoryQuestIndex(1);
    const auto inTheHarbour = [this] {
        Start();
        return engine.StepUntil([] { return engine::SceneManager::IsLoaded("HubEssentials"); },
                                30 * 20) &&
               engine.StepUntil([] { return road::Finger::Blocked("SetSail").empty(); }, 30 * 3);
    };
    ASSERT_TRUE(inTheHarbour());
    ASSERT_TRUE(mainroad::Shown("TutorialPage")) << "the first showing opens the pages";
    EXPECT_EQ(SecurePlayerPrefs::GetInt("HubTutorial_TutorialUI", 0), 1);
    Press("TutorialNext");
    engine.Step();
    ASSERT_TRUE(mainroad::Shown("TutorialClose"));
    Press("TutorialClose");
    engine.Step();
    EXPECT_FALSE(mainroad::Shown("TutorialPage"));
    Press("ShowTutorial");
    engine.Step();
    EXPECT_TRUE(mainroad::Shown("TutorialPage")) << "the reopen button shows them again";
    Press("TutorialClose");

    ASSERT_TRUE(inTheHarbour());
    engine.Step(5);
    EXPECT_FALSE(mainroad::Shown("TutorialPage")) << "seen once, they stay closed";
}

}  // namespace
}  // namespace story_road_test

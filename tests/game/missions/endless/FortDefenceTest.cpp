// The fort defence: waves of one to five ships behind the dialogue, the wave counter, the
// player's level, the quest's progress, and defeat on an ally's loss.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/missions/endless/SettlementFortDefence.h"
#include "game/quests/QuestManager.h"
#include "game/quests/SettlementFortDefenceQuestData.h"
#include "game/worldmap/api/EnemyShipData.h"
#include "tests/game/profile/account/AccountFixture.h"

namespace fort_defence_test {
namespace {

// An attacker here is only an object with the Enemy tag. It has no health, so tests sink it by
// announcing the kill themselves.
const engine::RegisterTemplate kAttacker("Tests/FortAttacker",
                                         [](engine::GameObject& root) { root.SetTag("Enemy"); });

// Lets the tests name ship types by number, since only their identity matters here.
ShipType T(int index) {
    return static_cast<ShipType>(index);
}

// Builds the fort battle in code on the account fixture and drives it through the dialogue clicks
// and the global kill events. Victory and defeat are read from two counters fed by the animation
// events.
class FortDefenceTest : public account_test::AccountTest {
protected:
    // The handlers only count. They ignore the callback they are given, so whatever should follow
    // the animation doesn't run in these tests.
    void SetUp() override {
        account_test::AccountTest::SetUp();
        EventManager::OnShowVictoryAnimation.Add(this, [this](std::function<void()>) { ++wins; });
        EventManager::OnShowDefeatAnimation.Add(this, [this](std::function<void()>) { ++losses; });
    }
    void TearDown() override {
        for (engine::GameObject* go : made) {
            if (go) engine::Object::DestroyImmediate(go);
        }
        engine::tween::Tweens::Clear();
        // The current quest is static, and a fort built later would take its number of waves from
        // it.
        QuestManager::SetCurrentSettlementQuest(nullptr);
        account_test::AccountTest::TearDown();
    }

    // Lists the object for TearDown.
    engine::GameObject* Make(const char* name) {
        engine::GameObject* go = engine::GameObject::Create(name);
        made.push_back(go);
        return go;
    }

    // The definition carries the number of waves, which the fort shows as the second number of its
    // counter.
    static std::shared_ptr<SettlementFortDefenceQuestData> Quest(int waves) {
        auto quest = std::make_shared<SettlementFortDefenceQuestData>();
        quest->QuestOwner = LocationID::Settlement_Quest;
        quest->Definition = std::make_shared<SettlementFortDefenceQuest>();
        quest->Definition->NumberOfWaves = waves;
        return quest;
    }

    // The fort is inactive while it is filled in and is activated last, because it reads the
    // player's level, the quest and its fields as it starts.
    SettlementFortDefence* Battle(std::shared_ptr<SettlementFortDefenceQuestData> quest) {
        Make("Nodes")->SetTag("EnemyNodeNetwork");
        engine::GameObject* go = Make("SettlementFortDefence");
        go->SetActive(false);
        auto* fort = go->AddComponent<SettlementFortDefence>();
        // The last number in each row is the player level from which the type appears: 0, 3 and
        // 10.
        fort->Enemies = {{T(0), 1, 1, 0}, {T(1), 2, 1, 3}, {T(2), 4, 1, 10}};
        fort->StartWeight = 3.0f;
        fort->WeightIncreasePerLevel = 1.0f;
        // Enemies start at level 1 and gain 2 for each player level, so a player at level 4 meets
        // enemies of level 9.
        fort->StatsIncreasePerLevel = 2;
        fort->EnemyTemplate = engine::Templates::Find("Tests/FortAttacker");
        fort->FortAlly = Make("Fort");
        fort->questData = std::move(quest);
        fort->WaveNumber = Make("WaveNumber")->AddComponent<engine::Text>();
        fort->DialogueObject = Make("Dialogue");
        // Hidden from the start, so a test that finds it shown knows that the fort opened it.
        fort->DialogueObject->SetActive(false);
        fort->TextField = Make("DialogueText")->AddComponent<engine::Text>();
        fort->StartText = "Fort/Start";
        fort->NewWaveText1 = "Fort/Next1";
        fort->NewWaveText2 = "Fort/Next2";
        fort->EndText = "Fort/End";
        go->SetActive(true);
        return fort;
    }

    static std::size_t Ships() {
        return engine::GameObject::FindGameObjectsWithTag("Enemy").size();
    }
    // Each kill is announced while the ship still exists, because the fort recognises its own
    // ships by the transform it is handed.
    static void SinkAll() {
        for (engine::GameObject* ship : engine::GameObject::FindGameObjectsWithTag("Enemy")) {
            EventManager::EnemyKilled(ship->transform());
            engine::Object::Destroy(ship);
        }
    }
    // Rounds to the nearest frame, so 2.4 seconds gives 48 frames even if the division falls
    // slightly short.
    static void Frames(float seconds) {
        const int n = static_cast<int>(seconds / 0.05f + 0.5f);
        for (int i = 0; i < n; ++i) engine::Engine::Frame(0.05f);
    }

    std::vector<engine::GameObject*> made;
    int wins = 0;
    int losses = 0;
};

// Each round goes from a click to the ships, from the last kill to the next dialogue. Wave n
// brings n ships, and the victory waits for a click on the closing text.
TEST_F(FortDefenceTest, FiveWavesOfOneToFiveShipsEndInTheQuestsVictory) {
    auto quest = Quest(5);
    SettlementFortDefence* fort = Battle(quest);
    EXPECT_EQ(fort->WaveNumber->text(), "1/5");
    // Registering the player opens the first dialogue; no ship comes before it is clicked.
    EventManager::RegisterPlayer(Make("PlayerShip")->transform());
    ASSERT_TRUE(fort->DialogueObject->activeSelf());
    EXPECT_EQ(Ships(), 0u);

    for (int wave = 1; wave <= 5; ++wave) {
        SCOPED_TRACE(wave);
        ASSERT_TRUE(fort->DialogueObject->activeSelf());
        fort->OnClickDialogue();
        EXPECT_FALSE(fort->DialogueObject->activeSelf());
        // The first wave spawns within the click, so only later ones are waited for.
        if (wave > 1) {
            // Later waves come 2.5 to 5 s after the click.
            Frames(2.4f);
            EXPECT_EQ(Ships(), 0u);
            // Together with the 2.4 seconds before, this makes 5.1, just past the longest delay.
            Frames(2.7f);
        }
        EXPECT_EQ(Ships(), static_cast<std::size_t>(wave));
        EXPECT_EQ(fort->WaveNumber->text(), std::to_string(wave) + "/5");
        // A kill that is not one of the wave's ships changes nothing.
        EventManager::EnemyKilled(Make("Stranger")->transform());
        // The counter must still equal the wave number; counting a stranger would end the wave
        // with a ship left afloat.
        EXPECT_EQ(fort->enemyCounter, wave);
        SinkAll();
        // Checking at 4.9 and again at 5.1 seconds pins the dialogue to about five seconds after
        // the last kill.
        Frames(4.9f);
        EXPECT_FALSE(fort->DialogueObject->activeSelf());
        Frames(0.2f);
        EXPECT_TRUE(fort->DialogueObject->activeSelf());
        const std::string text = fort->TextField->text();
        if (wave == 5) {
            EXPECT_EQ(text, "Fort/End");
        } else {
            EXPECT_TRUE(text == "Fort/Next1" || text == "Fort/Next2") << text;
        }
    }
    // All waves are beaten, but nothing is won until the closing dialogue is clicked.
    EXPECT_EQ(wins, 0);
    fort->OnClickDialogue();
    // The quest counts the battle as one, not its five waves.
    EXPECT_EQ(quest->CurrentAmount(), 1u);
    EXPECT_EQ(wins, 1);
    ASSERT_NE(PlayerData::CurrentEnemy, nullptr);
    const int level = Account::Instance()->Level();
    // At level 1, for example, this is 5 times 109, or 545.
    EXPECT_EQ(PlayerData::CurrentEnemy->Experience, 5 * (9 * level + 100))
        << "five combats' worth at the player's level";
    EXPECT_EQ(losses, 0);
}

// The first loss decides the battle, and later ones must not ask for the defeat animation again.
// The two passes swap which loss comes first.
TEST_F(FortDefenceTest, LosingAnAllyOrThePlayerEndsTheBattleInDefeatOnce) {
    for (bool allyFirst : {true, false}) {
        SCOPED_TRACE(allyFirst);
        // Both passes share one fixture, so the count starts over by hand.
        losses = 0;
        SettlementFortDefence* fort = Battle(Quest(5));
        EventManager::RegisterPlayer(Make("PlayerShip")->transform());
        fort->OnClickDialogue();
        if (allyFirst) {
            // Any ally counts, not only the fort itself.
            EventManager::AllyKilled(Make("AlliedSloop")->transform());
        } else {
            EventManager::PlayerKilled();
        }
        EXPECT_EQ(losses, 1);
        EXPECT_TRUE(fort->Failed);
        EventManager::AllyKilled(Make("AnotherAlly")->transform());
        EventManager::PlayerKilled();
        EXPECT_EQ(losses, 1);
        engine::Object::DestroyImmediate(fort->gameObject());
        // The fort spawned these ships, so they are not in the list of made objects and would
        // still carry the tag in the next pass.
        for (engine::GameObject* ship : engine::GameObject::FindGameObjectsWithTag("Enemy")) {
            engine::Object::DestroyImmediate(ship);
        }
    }
}

// Two waves held, the fort lost in the third: the quest keeps 0 of its 1.
TEST_F(FortDefenceTest, ALossInTheThirdWaveLeavesTheQuestAtNothing) {
    auto quest = Quest(5);
    SettlementFortDefence* fort = Battle(quest);
    EventManager::RegisterPlayer(Make("PlayerShip")->transform());
    for (int wave = 1; wave <= 3; ++wave) {
        fort->OnClickDialogue();
        // Long enough for the longest delay of a later wave; the first wave is already there.
        Frames(5.1f);
        ASSERT_EQ(Ships(), static_cast<std::size_t>(wave));
        // The third wave is left afloat, so the fort falls in the middle of it.
        if (wave < 3) {
            SinkAll();
            Frames(5.1f);
        }
    }
    EventManager::AllyKilled(fort->FortAlly->transform());
    EXPECT_EQ(losses, 1);
    // The two waves that were held leave no partial progress.
    EXPECT_EQ(quest->CurrentAmount(), 0u);
    EXPECT_FALSE(quest->IsQuestComplete(quest->QuestOwner));
    EXPECT_EQ(wins, 0);
}

// The level decides two things when the fort starts: how strong the enemies are and which types
// may be drawn.
TEST_F(FortDefenceTest, ThePlayersLevelSetsTheEnemyLevelAndTheUnlockedTypes) {
    struct Case {
        int level;
        float enemyLevel;
        std::set<int> types;
    };
    // Start levels 0, 3 and 10; a table with nothing unlocked is tried below.
    for (const Case& c : {Case{0, 1.0f, {0}}, Case{4, 9.0f, {0, 1}}, Case{12, 25.0f, {0, 1, 2}}}) {
        SCOPED_TRACE(c.level);
        // Must come before Battle, which reads the level as the fort is activated.
        Profile()->SetLevel(c.level);
        SettlementFortDefence* fort = Battle(Quest(5));
        EXPECT_EQ(fort->statsModifier, c.enemyLevel);
        // With 200 draws, an unlocked type is very unlikely to be missing by chance, and the exact
        // set also catches a type that is still locked.
        fort->enemiesPerWave = 200;
        fort->FillTimeLine();
        std::set<int> drawn;
        for (const EndlessEnemy& e : fort->timeline) drawn.insert(static_cast<int>(e.Type));
        EXPECT_EQ(fort->timeline.size(), 200u);
        EXPECT_EQ(drawn, c.types);
        engine::Object::DestroyImmediate(fort->gameObject());
    }

    // Nothing unlocked at level 0, and a running settlement quest of another kind: the lowest
    // type, and the default five waves.
    Profile()->SetLevel(0);
    // A quest of another kind must not be taken for a fort quest, and no quest of its own is
    // passed either.
    QuestManager::SetCurrentSettlementQuest(std::make_shared<SettlementCanyonQuestData>());
    SettlementFortDefence* fort = Battle(nullptr);
    EXPECT_EQ(fort->fortMaxWaves, 5);
    // Both types start above level 0, at 6 and 2. The one with the lower start level is drawn,
    // though it comes second in the table.
    fort->Enemies = {{T(3), 2, 1, 6}, {T(4), 1, 1, 2}};
    fort->enemiesPerWave = 3;
    fort->FillTimeLine();
    ASSERT_EQ(fort->timeline.size(), 3u);
    for (const EndlessEnemy& e : fort->timeline) EXPECT_EQ(e.Type, T(4));
}

// The running quest, with 3 waves, wins over the one set on the fort, with 7. The check compares
// the pointers, so progress goes to the running quest itself and not to a copy.
TEST_F(FortDefenceTest, TheRunningQuestGivesTheNumberOfWaves) {
    auto running = Quest(3);
    QuestManager::SetCurrentSettlementQuest(running);
    SettlementFortDefence* fort = Battle(Quest(7));
    EXPECT_EQ(fort->questData, running);
    EXPECT_EQ(fort->WaveNumber->text(), "1/3");
}

}  // namespace
}  // namespace fort_defence_test

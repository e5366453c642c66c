// Settlement battles: the canyon quest's battle, the settlement battle set-up and the world
// map's kill-quest bridge.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "game/ai/ships/AllyHealth.h"
#include "game/ai/ships/CompanionHealth.h"
#include "game/ai/ships/Enemy.h"
#include "game/foundation/content/Database.h"
#include "game/foundation/events/EventManager.h"
#include "game/hub/api/SettlementAddon.h"
#include "game/hub/api/ShopData.h"
#include "game/missions/api/MissionEvents.h"
#include "game/missions/kinds/DynamicMission.h"
#include "game/missions/kinds/NodeNetwork.h"
#include "game/missions/kinds/SettlementCanyon.h"
#include "game/missions/kinds/SettlementKillQuestBehaviour.h"
#include "game/missions/kinds/SettlementMission.h"
#include "game/profile/account/Account.h"
#include "game/profile/account/PlayerData.h"
#include "game/quests/QuestManager.h"
#include "game/quests/SettlementQuestData.h"
#include "game/quests/governor/SettlementKillQuest.h"
#include "game/ships/core/CharacterShip.h"
#include "game/ships/damage/Health.h"
#include "game/worldmap/Encounters.h"
#include "game/worldmap/api/EnemyShipData.h"
#include "game/worldmap/api/MissionMapEvents.h"

namespace settlement_battle_test {
namespace {

using engine::Vector3;

// The quests' owner and the hub addon's location use this same value. That match is what lets the
// set-up test find the settlement through the running quest.
constexpr LocationID kSettlement = static_cast<LocationID>(12);

// An AI ship that only takes its values: no hull, no tree, no drive.
class StillAiShip : public ::Enemy {
protected:
    // With the base methods replaced by empty ones, stepping the engine does not sail the ships,
    // so positions read after a step are those the spawning gave them.
    void Start() override {}
    void Update() override {}
    void FixedUpdate() override {}
};

// Differs from a plain CharacterShip only in this answer, so the player and the fort can be told
// apart although neither is an AI ship.
class PlayerShipStandIn : public CharacterShip {
public:
    bool IsPlayerController() const override { return true; }
};

// The ships the enemy template has built, in order (while a test listens).
std::vector<engine::Transform*>* builtShips = nullptr;

// Ships are recorded while they are being built, before the spawning code has finished with them.
// The list holds build order, which the escort test relies on, and raw pointers that are valid
// only until the scene is reset.
const engine::RegisterTemplate kEnemy("Tests/Settlement/Enemy", [](engine::GameObject& root) {
    root.AddComponent<Health>();
    root.AddComponent<StillAiShip>();
    if (builtShips) builtShips->push_back(root.transform());
});

// The events count into this object, and the enemy template writes into its list through a global
// pointer. Both links have to end with the test, so set-up and tear-down mirror each other.
class SettlementBattleTest : public ::testing::Test {
protected:
    SettlementBattleTest() {
        PlayerData::CurrentEnemy.reset();
        PlayerData::SettlementID = LocationID::None;
        builtShips = &spawned;
        EventManager::OnShowVictoryAnimation.Add(this,
                                                 [this](std::function<void()>) { ++victories; });
        EventManager::OnShowDefeatAnimation.Add(this, [this](std::function<void()>) { ++defeats; });
    }
    ~SettlementBattleTest() override {
        // The bridge test's handler captures a local list by reference, so it must not stay
        // subscribed once that test is over.
        MissionMapEvents::OnStartCombatData.RemoveAll(this);
        // The canyon test stops scaled time. Putting the scale back keeps later tests from running
        // with a frozen clock.
        engine::Time::SetTimeScale(1.0f);
        engine.Reset();
        // Cleared after the scene reset and before the list is destroyed, so a ship built by a
        // later test cannot be written into a vector that no longer exists.
        builtShips = nullptr;
        QuestManager::SetCurrentSettlementQuest(nullptr);
        PlayerData::CurrentEnemy.reset();
        PlayerData::SettlementID = LocationID::None;
    }

    // The kinds differ in two independent ways, health component and ship component. Ally and
    // companion are AI ships exactly like an enemy and show their side only by their health type.
    // Player and fort have ordinary health but are no AI ships. Counting by one component alone
    // would therefore include the wrong ones.
    enum class Kind { AiEnemy, AiAlly, AiCompanion, Player, Structure };
    static engine::Transform* Placed(const char* name, Kind kind) {
        engine::GameObject* go = engine::GameObject::Create(name);
        // The health is added first and the ship second, the same order as in the enemy template.
        switch (kind) {
            case Kind::AiAlly:
                go->AddComponent<AllyHealth>();
                break;
            case Kind::AiCompanion:
                go->AddComponent<CompanionHealth>();
                break;
            default:
                go->AddComponent<Health>();
                break;
        }
        switch (kind) {
            case Kind::Player:
                go->AddComponent<PlayerShipStandIn>();
                break;
            case Kind::Structure:  // an armed ship that the AI does not sail
                go->AddComponent<CharacterShip>();
                break;
            default:
                go->AddComponent<StillAiShip>();
                break;
        }
        return go->transform();
    }

    // The AI ship of a spawned ship.
    static const ::Enemy& Ai(engine::Transform* ship) { return *ship->GetComponent<::Enemy>(); }

    // Builds a path of nodes 1000 units apart along x, the first at x = 1000 and the third at x =
    // 3000. The points are children of the network's object.
    static NodeNetwork* Graph(const char* tag, int nodes) {
        engine::GameObject* go = engine::GameObject::Create(tag);
        // An empty tag means an untagged network, which the canyon uses; the settlement set-up
        // needs tagged ones to tell the two sides apart.
        if (tag[0] != '\0') go->SetTag(tag);
        auto* network = go->AddComponent<NodeNetwork>();
        for (int i = 0; i < nodes; ++i) {
            engine::GameObject* point = engine::GameObject::Create("Node", go->transform());
            point->transform()->SetPosition({1000.0f * (i + 1), 0.0f, 0.0f});
            NodeNetwork::Node node;
            node.myTransform = point->transform();
            network->Nodes.push_back(node);
        }
        return network;
    }

    // A canyon battle of 15 ships with `progress` already sunk: four enemy ships, the player, an
    // ally, a fort and a companion are placed in the scene.
    SettlementCanyon* Canyon(std::uint32_t progress) {
        // Quest, current enemy, node network and placed ships must all exist before the canyon is
        // activated, because it reads them when it starts.
        quest = std::make_shared<SettlementCanyonQuestData>();
        quest->QuestOwner = kSettlement;
        quest->EnemyFaction = Factions::Dutch;
        quest->SetCurrentAmount(progress);
        QuestManager::SetCurrentSettlementQuest(quest);
        PlayerData::CurrentEnemy = MissionMap::Encounters::ForLevel(3, false, false);
        Graph("", 3);
        // Only the four real enemies go into the placed list. The other ships are there to be left
        // out of the count.
        for (int i = 0; i < 4; ++i) placed.push_back(Placed("Enemy", Kind::AiEnemy));
        Placed("Player", Kind::Player);
        Placed("Ally", Kind::AiAlly);
        fort = Placed("Fort", Kind::Structure);
        Placed("Companion", Kind::AiCompanion);
        engine::GameObject* go = engine::GameObject::Create("Canyon");
        go->SetActive(false);
        auto* canyon = go->AddComponent<SettlementCanyon>();
        canyon->EnemyTemplate = engine::Templates::Find("Tests/Settlement/Enemy");
        go->SetActive(true);
        // Runs the start, so the spawning is finished when the caller gets the canyon.
        engine.Step();
        return canyon;
    }

    // Filled by the enemy template, so it holds the ships the missions spawn and not those made by
    // Placed.
    std::vector<engine::Transform*> spawned;
    std::vector<engine::Transform*> placed;
    engine::Transform* fort = nullptr;
    std::shared_ptr<SettlementCanyonQuestData> quest;
    int victories = 0;
    int defeats = 0;
    // Declared last, so it is destroyed first: the lists and counters above still exist while the
    // engine goes down.
    engine::EngineTestHarness engine;
};

// The quest needs 15 ships and 4 are placed, so 11 are spawned. EnemiesLeft stays at 4, which
// shows that it holds the ships found in the scene without the spawned ones.
TEST_F(SettlementBattleTest, CanyonSpawnsTheShipsThatAreMissingAndCountsOnlyEnemyShips) {
    SettlementCanyon* canyon = Canyon(0);
    EXPECT_TRUE(PlayerData::CurrentEnemy->IgnoreDeath) << "the kill count does not end it";
    EXPECT_EQ(canyon->EnemyFaction, Factions::Dutch);
    EXPECT_EQ(canyon->EnemiesLeft, 4) << "the player, ally, fort and companion do not count";
    ASSERT_EQ(spawned.size(), 11u);
    for (engine::Transform* ship : spawned) EXPECT_EQ(Ai(ship).Name, "");

    engine::Transform* prop = engine::GameObject::Create("Barrel")->transform();
    EventManager::EnemyKilled(prop);
    // The fort does have health and a ship component, so the kill handler has to look for more
    // than those to refuse it.
    EventManager::EnemyKilled(fort);
    EXPECT_EQ(quest->CurrentAmount(), 0u) << "props and forts are not ships";
    // Placed and spawned ships are joined, 4 + 11 = 15, because both kinds of kill must count.
    // Fourteen leave the battle open and the last one completes it.
    std::vector<engine::Transform*> ships = placed;
    ships.insert(ships.end(), spawned.begin(), spawned.end());
    for (int i = 0; i < 14; ++i) EventManager::EnemyKilled(ships[static_cast<std::size_t>(i)]);
    EXPECT_EQ(quest->CurrentAmount(), 14u) << "each kill counts into the quest at once";
    EXPECT_FALSE(canyon->completed());

    EventManager::EnemyKilled(ships[14]);
    EXPECT_TRUE(canyon->completed());
    EXPECT_EQ(quest->CurrentAmount(), 15u);
    const auto reward = PlayerData::CurrentEnemy;
    // Without an account the level counts as 1. The reward is then 7 * (9 * 1 + 100) = 763; the 7
    // comes from the integer division of 15 by 2.
    const int level = Account::Instance() ? Account::Instance()->Level() : 1;
    EXPECT_EQ(reward->Experience, 7 * (9 * std::max(level, 1) + 100))
        << "7 combats' worth (15 / 2)";
    // Completion replaces the current enemy with a reward record. It keeps the quest's faction and
    // still ignores deaths, so kills during the delay do not end the battle in another way.
    EXPECT_TRUE(reward->IgnoreDeath);
    EXPECT_EQ(reward->Faction, Factions::Dutch);

    // Kills in the delay complete nothing again; the victory comes once, on real time.
    EventManager::EnemyKilled(Placed("Late", Kind::AiEnemy));
    // Compares the pointers: a second completion would have put a new reward record here.
    EXPECT_EQ(PlayerData::CurrentEnemy, reward);
    // With scaled time stopped, a delay on game time would not run out. After 2.4 seconds of
    // frames there is no victory, and after 2.6 there is one, so the delay lies between them. The
    // conversion to whole frames rounds down.
    engine::Time::SetTimeScale(0.0f);
    engine.Step(static_cast<int>(2.4f / engine.FrameTime()));
    EXPECT_EQ(victories, 0);
    engine.Step(static_cast<int>(0.2f / engine.FrameTime()));
    EXPECT_EQ(victories, 1);
    engine.Step(static_cast<int>(3.0f / engine.FrameTime()));
    EXPECT_EQ(victories, 1);
    // The late ship was a valid enemy, yet the amount stays at the 15 the quest needed.
    EXPECT_EQ(quest->CurrentAmount(), 15u);
}

// Progress does not reduce the number of ships, only the kills still needed: 10 are done, so four
// more make 14 and the fifth makes 15.
TEST_F(SettlementBattleTest, CanyonReenteredWithProgressWinsOnTheRemainingKills) {
    SettlementCanyon* canyon = Canyon(10);
    ASSERT_EQ(spawned.size(), 11u) << "all 15 ships are there again";
    for (int i = 0; i < 4; ++i) EventManager::EnemyKilled(spawned[static_cast<std::size_t>(i)]);
    EXPECT_FALSE(canyon->completed());
    EventManager::EnemyKilled(spawned[4]);
    EXPECT_TRUE(canyon->completed()) << "the fifth kill wins";

    // No time has passed since the winning kill, so this is the delay before the victory. The
    // player's death in it still raises a defeat.
    EventManager::PlayerKilled();
    EXPECT_EQ(defeats, 1);
}

// The ship count follows the settlement's difficulty, capped by the enemy graph's nodes; the
// running quest names the settlement. Without a settlement the authored values stand.
TEST_F(SettlementBattleTest, SettlementSetUpSpawnsShipsByDifficulty) {
    // The difficulty value acts as the ship count, cut to the number of enemy nodes: min(3, 2) =
    // 2, min(2, 4) = 2 and min(0, 4) = 0. A negative value stands for a case with no registered
    // settlement, where the authored Easy gives one ship.
    struct Case {
        const char* name;
        int difficulty;  // of the settlement; < 0: no settlement
        int enemyNodes;
        int ships;
    };
    const Case cases[] = {
        {"hard, two nodes", 3, 2, 2},
        {"medium", 2, 4, 2},
        {"none", 0, 4, 0},
        {"no settlement: the authored easy", -1, 4, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Database* db = Database::Instance();  // made afresh after every reset
        ASSERT_NE(db, nullptr);
        auto settlement = std::make_shared<Quorvale::Hub::ShopData>();
        auto addon = std::make_shared<Quorvale::Hub::SettlementAddon>();
        addon->Location = kSettlement;
        addon->Faction = Factions::French;
        addon->Difficulty = c.difficulty;
        settlement->Addons.push_back(addon);
        // The settlement is built in each case but registered only here, together with a quest
        // that names it as owner. In the last case both are absent, so the set-up has nothing to
        // look up.
        if (c.difficulty >= 0) {
            db->Settlements.push_back(settlement);
            auto running = std::make_shared<SettlementCanyonQuestData>();
            running->QuestOwner = kSettlement;
            QuestManager::SetCurrentSettlementQuest(running);
        }
        // One node leaves a single possible place for the player, so the spawner's position can be
        // checked exactly.
        NodeNetwork* players = Graph(SettlementMission::PLAYER_NETWORK_TAG, 1);
        Graph(SettlementMission::ENEMY_NETWORK_TAG, c.enemyNodes);
        engine::Transform* spawner = engine::GameObject::Create("PlayerSpawner")->transform();
        engine::GameObject* go = engine::GameObject::Create("Settlement");
        go->SetActive(false);
        auto* setUp = go->AddComponent<SettlementMission>();
        setUp->PlayerSpawner = spawner;
        // The authored faction differs from the settlement's French one on purpose of the check
        // below: the ships' faction then shows which source was used.
        setUp->faction = Factions::Pirate;
        setUp->difficulty = SettlementMission::Difficulty::Easy;
        go->SetActive(true);
        engine.Step();

        // Each encounter's main ship (the named one; its escorts sail beside it).
        std::vector<const ::Enemy*> mains;
        for (const ::Enemy* ship : engine::Object::FindObjectsOfType<::Enemy>())
            if (!ship->Name.empty()) mains.push_back(ship);
        EXPECT_EQ(static_cast<int>(mains.size()), c.ships);
        EXPECT_EQ(spawner->position(), players->Nodes[0].myTransform->position());
        const Factions expected = c.difficulty >= 0 ? Factions::French : Factions::Pirate;
        for (const ::Enemy* ship : mains) EXPECT_EQ(ship->Faction, expected);
        // Comparing with the first ship is enough, as no case has more than two main ships. With
        // none or one the loop does not run.
        for (std::size_t i = 1; i < mains.size(); ++i) {
            EXPECT_NE(mains[i]->transform()->position(), mains[0]->transform()->position())
                << "own nodes";
        }
        if (c.difficulty >= 0) {
            EXPECT_EQ(PlayerData::SettlementID, kSettlement) << "the running quest's settlement";
        }
        // Everything a case leaves behind is removed before the next one. The last case depends on
        // it, since a leftover quest or settlement ID could lead the set-up to a settlement. The
        // spawned list is emptied because its pointers end with the scene.
        std::erase(db->Settlements, settlement);
        spawned.clear();
        QuestManager::SetCurrentSettlementQuest(nullptr);
        PlayerData::SettlementID = LocationID::None;
        engine.Reset();
    }
}

// Two ships in a row each bring their own list of two escorts. The levels are all different, 2 and
// 3 for the first ship and 12 and 13 for the second, so an escort built from the wrong list or
// entry is noticed.
TEST_F(SettlementBattleTest, EscortsTakeTheEntriesOfTheirOwnShipsList) {
    engine::GameObject* go = engine::GameObject::Create("Settlement");
    // The object is never activated. The set-up's own spawning does not run, and the six ships
    // come from the direct calls below.
    go->SetActive(false);
    auto* setUp = go->AddComponent<SettlementMission>();
    engine::Transform* point = engine::GameObject::Create("Point")->transform();
    for (int ship = 0; ship < 2; ++ship) {
        auto record = MissionMap::Encounters::ForLevel(4, false, false);
        record->Adds = std::make_shared<std::vector<std::shared_ptr<MissionMap::ShipTypeLevel>>>();
        for (int i = 0; i < 2; ++i) {
            auto add = std::make_shared<MissionMap::ShipTypeLevel>();
            add->level = 10 * ship + i + 2;
            record->Adds->push_back(add);
        }
        const engine::Template hull = engine::Templates::Find("Tests/Settlement/Enemy");
        // The counter goes back to zero for each ship, so its two SpawnAdds calls begin at the
        // first entry of its list. Each call builds one escort and moves on by one entry.
        setUp->addCounter = 0;
        setUp->SpawnEnemy(hull, point, *record);
        for (int i = 0; i < 2; ++i) setUp->SpawnAdds(hull, point, *record);
    }
    // Two main ships with two escorts each. Build order gives main, escort, escort and then the
    // same again, which is how the expected levels are laid out.
    ASSERT_EQ(spawned.size(), 6u);
    // Each escort has the level of its own entry (0: a main ship).
    const int expected[] = {0, 2, 3, 0, 12, 13};
    for (std::size_t i = 0; i < 6; ++i) {
        if (expected[i] == 0) continue;
        EXPECT_EQ(Ai(spawned[i]).Level(), expected[i]) << i;
        EXPECT_EQ(Ai(spawned[i]).Name, "");
        // An escort may be placed off the point, but by no more than 100 units, so it stays near
        // its main ship.
        EXPECT_LE((spawned[i]->position() - point->position()).Magnitude(), 100.0f);
    }
}

// Covers three situations in turn: a quest of another type, a kill quest with a chosen index, and
// an event after the bridge is gone.
TEST_F(SettlementBattleTest, KillQuestBridgeStartsTheChosenEncounterOnly) {
    std::vector<std::shared_ptr<MissionMap::EnemyShipData>> started;
    MissionMapEvents::OnStartCombatData.Add(
        this, [&](std::shared_ptr<MissionMap::EnemyShipData> e) { started.push_back(e); });
    // No engine step follows before the first event is raised, so the bridge must be subscribed as
    // soon as it has been added.
    auto bridge = engine::GameObject::Create("Map")->AddComponent<SettlementKillQuestBehaviour>();
    EXPECT_EQ(victories, 0) << "no victory raise on the world map";

    auto other = std::make_shared<SettlementCanyonQuestData>();
    QuestManager::SetCurrentSettlementQuest(other);
    {
        engine::LogCapture log;
        // A quest of the wrong type must stop at the error: no combat is started and the current
        // enemy stays null.
        MissionMapEvents::EnterSettlementMissionLocation(0);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                                 "Current quest is not of type SettlementKillQuestData!"));
    }
    EXPECT_TRUE(started.empty());
    EXPECT_EQ(PlayerData::CurrentEnemy, nullptr);

    auto kill = std::make_shared<SettlementKillQuestData>();
    kill->EnemyShipData = {MissionMap::Encounters::ForLevel(2, false, false),
                           MissionMap::Encounters::ForLevel(6, false, false)};
    QuestManager::SetCurrentSettlementQuest(kill);
    // Index 1 picks the second encounter. The checks compare pointers, so the started combat and
    // the current enemy must both be the very record held in the quest.
    MissionMapEvents::EnterSettlementMissionLocation(1);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0], kill->EnemyShipData[1]);
    EXPECT_EQ(PlayerData::CurrentEnemy, kill->EnemyShipData[1]);
    // The kill quest is still current and index 0 is valid, so a subscription that outlived the
    // component would start a second combat here.
    engine::Object::DestroyImmediate(bridge->gameObject());
    MissionMapEvents::EnterSettlementMissionLocation(0);
    EXPECT_EQ(started.size(), 1u) << "gone with the world map";
}

}  // namespace
}  // namespace settlement_battle_test

// The objective-based quest model: kill and trade objectives counting sinkings and market trades,
// and the statuses of objectives and quests.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/ui/Text.h"
#include "game/foundation/events/EventManager.h"
#include "game/quests/objectives/QuestInfoUI.h"
#include "game/quests/objectives/QuestObjectives.h"
#include "game/ships/core/CharacterShip.h"

namespace quest_objectives_test {
namespace {

using namespace Quorvale::Saltreign::QuestSystem;

class QuestObjectivesTest : public ::testing::Test {
protected:
    // The event is static and outlives the fixture, so a listener left on it would still be called
    // by sinkings in a later test.
    ~QuestObjectivesTest() override { EventManager::OnEnemyKilled.Clear(); }

    // Returns the transform because that is what EnemyKilled takes; the faction is found on the
    // CharacterShip of the same object.
    engine::Transform* Ship(Factions faction) {
        engine::GameObject* go = engine::GameObject::Create("Ship");
        go->AddComponent<CharacterShip>()->Faction = faction;
        return go->transform();
    }

    // Writes Status directly and not through SetStatus, which would refuse any change once the
    // status has left Uncompleted.
    static std::shared_ptr<QuestObjectiveBase> Objective(ObjectiveStatus status) {
        auto objective = std::make_shared<QuestObjectiveBase>();
        objective->Status = status;
        return objective;
    }

    // A member, so the engine is up before a test body creates objects and is torn down only after
    // the destructor's body has cleared the event.
    engine::EngineTestHarness engine;
};

TEST_F(QuestObjectivesTest, AKillObjectiveCountsItsFactionAndStopsListeningAtItsMaximum) {
    QuestObjectiveKill kill;
    kill.Name = "Sink pirates";
    kill.MaxProgress = 3;
    kill.EnemyFaction = Factions::Pirate;
    // Listening starts here; a sinking reported earlier would not be counted.
    kill.OnActivate();
    engine::Transform* pirate = Ship(Factions::Pirate);
    // The Dutch ship leaves the count alone, so three sinkings read 2/3. Reporting the same pirate
    // twice counts twice: reports are counted, not distinct ships.
    EventManager::EnemyKilled(Ship(Factions::Dutch));
    EventManager::EnemyKilled(pirate);
    EventManager::EnemyKilled(pirate);
    EXPECT_EQ(kill.GetObjectiveText(), "Sink pirates: 2/3");
    EXPECT_EQ(kill.Status, ObjectiveStatus::Uncompleted);
    EventManager::EnemyKilled(pirate);
    EXPECT_EQ(kill.Status, ObjectiveStatus::Completed);
    EventManager::EnemyKilled(pirate);
    EXPECT_EQ(kill.CurrentProgress, 3) << "no longer listening";
}

TEST_F(QuestObjectivesTest, ATradeObjectiveCountsWholeUnitsOfItsTradeUpToItsMaximum) {
    QuestObjectiveTrade sell;
    sell.MaxProgress = 5;
    sell.TransferItem = ItemType::Rum;
    sell.TransferAction = TradeAction::Sell;
    sell.TransferFaction = Factions::Spanish;
    sell.OnActivate();
    auto& trade = Quorvale::Hub::MarketResourceList::OnItemTrade;
    // Only whole units count: 2.7 adds 2, it is not rounded up to 3.
    trade.Invoke(InventoryItem(ItemType::Rum, 2.7f), TradeAction::Sell, Factions::Spanish);
    EXPECT_EQ(sell.CurrentProgress, 2);
    // Each of these three trades differs from the objective in one respect only, and its 9 units
    // would reach the maximum if that respect were ignored.
    trade.Invoke(InventoryItem(ItemType::Rum, 9.0f), TradeAction::Buy, Factions::Spanish);
    trade.Invoke(InventoryItem(ItemType::Rum, 9.0f), TradeAction::Sell, Factions::British);
    trade.Invoke(InventoryItem(ItemType::Lumber, 9.0f), TradeAction::Sell, Factions::Spanish);
    EXPECT_EQ(sell.CurrentProgress, 2) << "another action, faction or goods";
    // 2 + 9 = 11 is held to 5, and reaching the maximum also completes the objective.
    trade.Invoke(InventoryItem(ItemType::Rum, 9.0f), TradeAction::Sell, Factions::Spanish);
    EXPECT_EQ(sell.CurrentProgress, 5) << "capped at the maximum";
    EXPECT_EQ(sell.Status, ObjectiveStatus::Completed);
}

// A quest's status from its objectives' (stored or computed), and SetStatus only from
// Uncompleted.
TEST_F(QuestObjectivesTest, TheStatusTable) {
    struct Case {
        ObjectiveStatus first, second;
        QuestStatus reads, stored;
    };
    // The two quest columns differ in the middle row: a failure is written to the quest's _Status,
    // while completion is only worked out when asked for, and _Status stays Uncompleted.
    const Case cases[] = {
        {ObjectiveStatus::Completed, ObjectiveStatus::Failed, QuestStatus::Failed,
         QuestStatus::Failed},
        {ObjectiveStatus::Completed, ObjectiveStatus::Completed, QuestStatus::Completed,
         QuestStatus::Uncompleted},
        {ObjectiveStatus::Completed, ObjectiveStatus::Uncompleted, QuestStatus::Uncompleted,
         QuestStatus::Uncompleted},
    };
    for (const Case& c : cases) {
        QuestBase asset;
        asset.Name = "Trade war";
        asset.Objectives->push_back(Objective(c.first));
        asset.Objectives->push_back(Objective(c.second));
        auto quest = asset.CreateQuest();
        EXPECT_EQ(quest->_Objectives, asset.Objectives) << "the list is shared";
        quest->OnAccept();
        EXPECT_EQ(quest->GetQuestStatus(), c.reads);
        EXPECT_EQ(quest->_Status, c.stored);
    }

    auto failed = Objective(ObjectiveStatus::Failed);
    failed->SetStatus(ObjectiveStatus::Completed);
    EXPECT_EQ(failed->Status, ObjectiveStatus::Failed);

    // A parent reads its sub-objectives: the first uncompleted one decides.
    QuestObjectiveBase parent;
    parent.Name = "Convoy";
    parent.Objectives = std::make_shared<ObjectiveList>();
    // Its progress is already 1 of 1 but its status still says Uncompleted, so it shows whether
    // the parent brings a sub-objective up to date before judging it.
    auto reached = Objective(ObjectiveStatus::Uncompleted);
    reached->MaxProgress = 1;
    reached->CurrentProgress = 1;
    auto open = Objective(ObjectiveStatus::Uncompleted);
    open->MaxProgress = 1;
    parent.Objectives->push_back(reached);
    parent.Objectives->push_back(open);
    // The walk turns the first sub-objective to Completed, goes on to the second, finds it still
    // open and answers Uncompleted. The text below then counts sub-objectives, one done out of
    // two.
    EXPECT_EQ(parent.GetStatus(), ObjectiveStatus::Uncompleted);
    EXPECT_EQ(reached->Status, ObjectiveStatus::Completed) << "refreshed on the way";
    EXPECT_EQ(parent.GetObjectiveText(), "Complete Convoy: 1/2");
}

// The panel shows its quest's name and count, and the quest's update notification refreshes it.
TEST_F(QuestObjectivesTest, AnInformationPanelFollowsItsQuest) {
    QuestBase asset;
    asset.Name = "Trade war";
    asset.Objectives->push_back(Objective(ObjectiveStatus::Completed));
    asset.Objectives->push_back(Objective(ObjectiveStatus::Uncompleted));
    auto quest = asset.CreateQuest();
    engine::GameObject* go = engine::GameObject::Create("Panel");
    auto* panel = go->AddComponent<QuestInfoUISmall>();
    panel->TitleTextComponent = engine::GameObject::Create("Title")->AddComponent<engine::Text>();
    panel->ProgressionText = engine::GameObject::Create("Count")->AddComponent<engine::Text>();
    // Comes after the two text components are set, because it fills them at once; it also hooks
    // the panel to the quest's update.
    panel->SetQuestData(quest);
    EXPECT_EQ(panel->TitleTextComponent->text(), "Trade war");
    EXPECT_EQ(panel->ProgressionText->text(), "Complete Trade war: 1/2");
    (*asset.Objectives)[1]->Status = ObjectiveStatus::Completed;
    ASSERT_TRUE(quest->OnQuestUpdate);
    quest->OnQuestUpdate();
    EXPECT_EQ(panel->ProgressionText->text(), "Complete Trade war: 2/2");
    // Destroyed at once, so the panel is already gone when the quest, which lives on, sends its
    // next update.
    engine::Object::DestroyImmediate(go);
    quest->OnQuestUpdate();  // the panel is gone: nothing happens
}

}  // namespace
}  // namespace quest_objectives_test

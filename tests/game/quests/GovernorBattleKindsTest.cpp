// The governor quests with battles of their own, the dialogue quest and the composites, with their
// content definitions: what each places on the map, what a won or lost battle leaves, and what a
// restart reads back.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "game/economy/rewards/RewardKinds.h"
#include "game/foundation/content/Database.h"
#include "game/foundation/content/SpriteAsset.h"
#include "game/foundation/events/EventManager.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/profile/account/PlayerData.h"
#include "game/quests/QuestManager.h"
#include "game/quests/SettlementFortDefenceQuestData.h"
#include "game/quests/SettlementQuests.h"
#include "game/quests/factions/NationsManager.h"
#include "game/quests/governor/GovernorQuests.h"
#include "game/quests/governor/SettlementCompositeQuests.h"
#include "game/quests/governor/SettlementCustomScenesQuest.h"
#include "game/quests/governor/SettlementDialogueQuest.h"
#include "game/quests/governor/SettlementKillQuest.h"
#include "game/worldmap/api/EnemyShipData.h"
#include "game/worldmap/api/MissionMapEvents.h"
#include "tests/game/quests/QuestsFixture.h"

namespace governor_battle_kinds_test {
namespace {

using Quorvale::Quests::NationsManager;

constexpr auto kOwner = LocationID::Settlement_Trinidad;

class GovernorBattleKindsTest : public quests_test::QuestsTest {
protected:
    void SetUp() override {
        QuestsTest::SetUp();
        engine.Step(1);
        RegisterRewardKinds();
        db->SettlementData = engine::Resources::Load<SettlementGlobalData>("quests/SettlementData");
        QuestManager::Initialise();
        InScene(SceneState::Hub);
        LoadInScenes::Instance()->MissionMapState = MissionMapState::MissionMap;
        // The map's placer: every request is kept and answered with a plain object.
        MissionMapEvents::OnPlaceQuestLocation.Add(this, [this](const QuestLocationRequest& r) {
            placed.push_back(r);
            return engine::GameObject::Create("Spot " + r.TemplatePath);
        });
    }
    void TearDown() override {
        EventManager::OnMissionComplete.Clear();
        LoadInScenes::SetSceneStateForTests(SceneState::None);
        QuestsTest::TearDown();
    }

    static void InScene(SceneState state) { LoadInScenes::SetSceneStateForTests(state); }

    template <class Record>
    std::shared_ptr<Record> Accept(const std::string& path, Factions faction = Factions::British) {
        auto definition = engine::Resources::Load<SettlementQuestData>(path);
        EXPECT_NE(definition, nullptr) << path;
        auto quest = Quorvale::Quests::CreateGovernorQuest(definition, path, faction, kOwner);
        EXPECT_NE(quest, nullptr) << path;
        auto record = quest ? std::dynamic_pointer_cast<Record>(quest->QuestData) : nullptr;
        EXPECT_NE(record, nullptr) << path;
        return record;
    }

    std::vector<std::string> PlacedPaths() const {
        std::vector<std::string> paths;
        for (const auto& r : placed) paths.push_back(r.TemplatePath);
        return paths;
    }

    // The map entered again: what the earlier map placed is gone with its scene.
    template <class Record>
    void EnterTheMap(Record& record) {
        placed.clear();
        InScene(SceneState::MissionMap);
        record.EnterMissionMap();
    }

    engine::EngineTestHarness engine;
    std::vector<QuestLocationRequest> placed;
};

// Winning the battle accepted at the quest's own spot completes it; a battle won after the map
// was entered again (not accepted there) does not; neither does a lost one.
TEST_F(GovernorBattleKindsTest, ACustomSceneQuestCompletesOnlyByItsOwnWonBattle) {
    auto record = Accept<SettlementCustomScenesQuestData>("quests/governor/StormBattle");
    ASSERT_NE(record, nullptr);
    EXPECT_FALSE(record->ShowProgressBar());
    EXPECT_EQ(record->GetDescription(), "Win the battle the governor's spies found for you.");

    // Twice: first a battle after a fresh map entry, then the accepted one.
    EnterTheMap(*record);
    ASSERT_EQ(PlacedPaths(), std::vector<std::string>{"MissionMap/GovernorBattleSpot"});
    EXPECT_EQ(placed[0].Scenes.back(), "MissionDestroy");
    EXPECT_EQ(placed[0].NearLocation, LocationID::Settlement_Havanna);
    EnterTheMap(*record);
    InScene(SceneState::BattleMap);
    record->EnterBattleMap();
    EventManager::MissionComplete();
    EXPECT_FALSE(record->QuestIsComplete) << "a battle not accepted at the spot";

    EnterTheMap(*record);
    ASSERT_EQ(placed.size(), 1u);
    placed[0].OnAccept();
    ASSERT_NE(PlayerData::CurrentEnemy, nullptr);
    EXPECT_EQ(PlayerData::CurrentEnemy->Faction, Factions::Pirate);
    record->EnterBattleMap();
    EXPECT_FALSE(record->IsQuestComplete(kOwner)) << "a lost battle leaves it";
    EventManager::MissionComplete();
    EXPECT_TRUE(record->IsQuestComplete(kOwner));
    EXPECT_EQ(record->GetDescription(), "Claim reward");
    EXPECT_FALSE(record->listening());
    EnterTheMap(*record);
    EXPECT_TRUE(placed.empty()) << "a complete quest places nothing";
}

// The canyon's record from its definition: 15 pirate ships, counted by the canyon battle; the
// rescue's: 1 merchant, its count back to 0 at every battle, anywhere near the map's origin.
TEST_F(GovernorBattleKindsTest, TheCanyonAndRescueRecordsComeFromTheirDefinitions) {
    auto canyon = Accept<SettlementCanyonQuestData>("quests/governor/CanyonRun");
    ASSERT_NE(canyon, nullptr);
    EXPECT_EQ(canyon->Amount(), 15u);
    EXPECT_EQ(canyon->EnemyFaction, Factions::Pirate);
    canyon->SetCurrentAmount(14);
    EXPECT_FALSE(canyon->IsQuestComplete(kOwner));
    canyon->SetCurrentAmount(15);
    EXPECT_TRUE(canyon->IsQuestComplete(kOwner));
    EXPECT_FALSE(canyon->IsQuestComplete(LocationID::Settlement_Havanna));
    QuestManager::AbandonQuest(QuestManager::Quests.front());

    auto rescue = Accept<SettlementRescueQuestData>("quests/governor/MerchantRescue");
    ASSERT_NE(rescue, nullptr);
    EXPECT_EQ(rescue->Amount(), 1u);
    EXPECT_EQ(rescue->GetDescription(), "Save 1 merchant ship from the raiders.");
    EnterTheMap(*rescue);
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0].RandomRadius, 2000.0f);
    auto definition =
        std::dynamic_pointer_cast<SettlementRescueQuest>(rescue->SettlementQuestData());
    ASSERT_NE(definition, nullptr);
    EXPECT_TRUE(definition->merchantTemplate) << "the merchant's template is looked up";
    EXPECT_EQ(definition->enemyAmount, 2);
    rescue->SetCurrentAmount(1);
    InScene(SceneState::BattleMap);
    rescue->EnterBattleMap();
    EXPECT_EQ(rescue->CurrentAmount(), 0u) << "every rescue battle starts afresh";
}

// The icon goes on the circle around the battle location, once per map scene; the attackers are
// the owner's enemies at war unless the definition names its own.
TEST_F(GovernorBattleKindsTest, AFortDefenceQuestPlacesOneIconAndKnowsItsAttackers) {
    auto record = Accept<SettlementFortDefenceQuestData>("quests/governor/FortWatch");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->Amount(), 1u);
    EXPECT_EQ(record->CurrentAmount(), 0u);
    EXPECT_EQ(record->BattleLocation, LocationID::Settlement_Havanna);
    EXPECT_EQ(record->EnemyFaction(), Factions::Pirate) << "Britain is at war with the pirates";
    ASSERT_NE(record->FortDefenceQuest(), nullptr);
    EXPECT_EQ(record->FortDefenceQuest()->NumberOfWaves, 5);

    PlayerData::CurrentEnemy = std::make_shared<MissionMap::EnemyShipData>();
    EnterTheMap(*record);
    ASSERT_EQ(PlacedPaths(), std::vector<std::string>{"MissionMap/GovernorFortIcon"});
    EXPECT_NE(PlayerData::CurrentEnemy, nullptr) << "the fort defence keeps the current enemy";
    EXPECT_TRUE(placed[0].OnlyNearLocation);
    EXPECT_EQ(placed[0].NearLocation, LocationID::Settlement_Havanna);
    EXPECT_EQ(placed[0].DistanceFromLocation, 200.0f);
    EXPECT_EQ(placed[0].TriggerRadiusFactor, 2.0f);
    ASSERT_TRUE(placed[0].Info);
    EXPECT_EQ(placed[0].Info->Title(), "1.Fort Watch");
    placed.clear();
    record->EnterMissionMap();
    EXPECT_TRUE(placed.empty()) << "the icon of this map scene is still there";

    auto custom = std::make_shared<SettlementFortDefenceQuest>();
    custom->CustomEnemyFactionType = Factions::Dutch;
    auto own = std::dynamic_pointer_cast<SettlementFortDefenceQuestData>(
        custom->CreateNewMissionSaveData());
    ASSERT_NE(own, nullptr);
    own->FactionOwner = Factions::British;
    EXPECT_EQ(own->EnemyFaction(), Factions::Dutch) << "the custom faction over the war";
}

// The chapter played at the dialogue spot completes the quest; the spot is placed again on every
// map entry until the claim.
TEST_F(GovernorBattleKindsTest, ADialogueQuestIsClaimableAfterItsChapterAndStaysPlaced) {
    auto record =
        Accept<Quorvale::Quests::SettlementDialogueQuestData>("quests/governor/EnvoyTidings");
    ASSERT_NE(record, nullptr);
    EXPECT_FALSE(record->ShowProgressBar());
    EnterTheMap(*record);
    ASSERT_EQ(PlacedPaths(), std::vector<std::string>{"MissionMap/GovernorDialogueSpot"});
    EXPECT_EQ(placed[0].Record, record) << "the spot completes this record";
    EXPECT_FALSE(record->IsQuestComplete(kOwner));
    placed[0].Record->QuestIsComplete = true;  // what the spot does when its chapter ends
    EXPECT_TRUE(record->IsQuestComplete(kOwner));
    EnterTheMap(*record);
    EXPECT_EQ(placed.size(), 1u) << "placed until the claim";
}

// A kill and a deliver objective: their spots are placed once at acceptance on the map; the
// container is complete at the owner only when both are.
TEST_F(GovernorBattleKindsTest, AMultipleQuestRunsEachObjectivesHookOnceAndNeedsBoth) {
    InScene(SceneState::MissionMap);
    auto record = Accept<SettlementMultipleQuestData>("quests/governor/HuntAndHaul");
    ASSERT_NE(record, nullptr);
    ASSERT_EQ(record->Objectives.size(), 2u);
    EXPECT_EQ(PlacedPaths(), (std::vector<std::string>{"MissionMap/GovernorKillSpot0",
                                                       "MissionMap/GovernorKillSpot1",
                                                       "MissionMap/GovernorKillSpot2"}))
        << "each kill spot placed once at acceptance";
    auto kill = std::dynamic_pointer_cast<SettlementKillQuestData>(record->Objectives[0]);
    auto deliver = std::dynamic_pointer_cast<SettlementDeliverQuestData>(record->Objectives[1]);
    ASSERT_NE(kill, nullptr);
    ASSERT_NE(deliver, nullptr);
    EXPECT_EQ(kill->_mapLocations.size(), 3u);
    EXPECT_EQ(kill->QuestOwner, kOwner);
    EXPECT_EQ(record->Amount(), 2u);
    EXPECT_EQ(record->CurrentAmount(), 0u);

    kill->ShipsIds.clear();
    EXPECT_EQ(record->CurrentAmount(), 1u);
    EXPECT_FALSE(record->IsQuestComplete(kOwner)) << "the deliveries are still to make";
    const auto places = record->GetRequiredLocations();
    EXPECT_EQ(std::count(places.begin(), places.end(), kOwner), 0) << "never the owner yet";
    deliver->QuestIsComplete = true;
    deliver->LocationID = kOwner;
    EXPECT_TRUE(record->IsQuestComplete(kOwner));
    EXPECT_FALSE(record->IsQuestComplete(LocationID::Settlement_Havanna));
    EXPECT_EQ(record->GetRequiredLocations(), std::vector<LocationID>{kOwner});
}

// Three objectives one after another: once the first is done, refreshing makes the second; the
// index and the second's record come back after a restart; after the last the claim waits.
TEST_F(GovernorBattleKindsTest, ASequenceMovesOnAndComesBackAtItsIndexAfterARestart) {
    auto record = Accept<SettlementSequenceQuestData>("quests/governor/ThreeTasks");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->CurrentObjective, nullptr) << "made at the first refresh";
    record->UpdateQuest(kOwner);
    ASSERT_NE(record->CurrentObjective, nullptr);
    EXPECT_EQ(record->ObjectiveIndex, 0);
    EXPECT_NE(std::dynamic_pointer_cast<Quorvale::Quests::SettlementDialogueQuestData>(
                  record->CurrentObjective),
              nullptr);
    EXPECT_FALSE(record->IsQuestComplete(kOwner));

    record->CurrentObjective->QuestIsComplete = true;
    record->UpdateQuest(kOwner);
    EXPECT_EQ(record->ObjectiveIndex, 1);
    auto cull = std::dynamic_pointer_cast<SettlementSimpleKillQuestData>(record->CurrentObjective);
    ASSERT_NE(cull, nullptr);
    EXPECT_EQ(record->GetDescription(), cull->GetDescription());
    EXPECT_EQ(record->Amount(), 3u);
    record->SetCurrentAmount(2);

    Account::Instance()->Save();
    Restart();
    RegisterQuestTypes();
    QuestManager::Initialise();
    auto loaded = std::dynamic_pointer_cast<SettlementSequenceQuestData>(
        QuestManager::GetCurrentSettlementQuestData());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->ObjectiveIndex, 1);
    ASSERT_NE(std::dynamic_pointer_cast<SettlementSimpleKillQuestData>(loaded->CurrentObjective),
              nullptr);
    EXPECT_EQ(loaded->CurrentAmount(), 2u) << "the second objective's progress";

    loaded->SetCurrentAmount(3);
    loaded->UpdateQuest(kOwner);
    EXPECT_EQ(loaded->ObjectiveIndex, 2);
    ASSERT_NE(loaded->CurrentObjective, nullptr);
    loaded->CurrentObjective->QuestIsComplete = true;
    loaded->UpdateQuest(kOwner);
    EXPECT_EQ(loaded->CurrentObjective, nullptr);
    EXPECT_TRUE(loaded->IsQuestComplete(kOwner));
    EXPECT_EQ(loaded->GetDescription(), "Claim reward");
}

// The composites' icons: the multiple quest shows its definition's own, the sequence that of its
// current objective (a dialogue has none, the pirate cull the pirates' flag) and none before the
// first or after the last; the battle kinds of their own show none.
TEST_F(GovernorBattleKindsTest, TheCompositesShowTheirOwnOrTheirCurrentObjectivesIcon) {
    auto pirates = std::make_shared<SpriteAsset>();
    pirates->OnLoaded();
    for (const auto& faction : db->Factions)
        if (faction->Type == Factions::Pirate) faction->Icon.SetValue(pirates->Sprite());

    auto multiple = Accept<SettlementMultipleQuestData>("quests/governor/HuntAndHaul");
    ASSERT_NE(multiple, nullptr);
    auto own = engine::Resources::Load<SpriteAsset>("ui/quests/QuestIcon_HuntAndHaul");
    ASSERT_NE(own, nullptr);
    ASSERT_NE(own->Sprite(), nullptr);
    EXPECT_EQ(multiple->ObjectiveIcon(), own->Sprite());
    multiple->AbandonQuest();
    NoQuests();

    auto sequence = Accept<SettlementSequenceQuestData>("quests/governor/ThreeTasks");
    ASSERT_NE(sequence, nullptr);
    EXPECT_EQ(sequence->ObjectiveIcon(), nullptr) << "no current objective yet";
    sequence->UpdateQuest(kOwner);
    ASSERT_NE(sequence->CurrentObjective, nullptr);
    EXPECT_EQ(sequence->ObjectiveIcon(), nullptr) << "the envoy's dialogue";
    sequence->CurrentObjective->QuestIsComplete = true;
    sequence->UpdateQuest(kOwner);
    ASSERT_EQ(sequence->ObjectiveIndex, 1);
    EXPECT_EQ(sequence->ObjectiveIcon(), pirates->Sprite()) << "the pirate cull";
    sequence->SetCurrentAmount(3);
    sequence->UpdateQuest(kOwner);
    ASSERT_NE(sequence->CurrentObjective, nullptr);
    EXPECT_EQ(sequence->ObjectiveIcon(), nullptr) << "the storm battle";
    sequence->CurrentObjective->QuestIsComplete = true;
    sequence->UpdateQuest(kOwner);
    ASSERT_EQ(sequence->CurrentObjective, nullptr);
    EXPECT_EQ(sequence->ObjectiveIcon(), nullptr) << "after the last";
}

// Three battles on the map: the second won, only the other two are placed next time and the quest
// shows 1 of 3; a battle won after a fresh map entry adds nothing.
TEST_F(GovernorBattleKindsTest, AMultipleCustomSceneQuestRecordsEachWonEntryOnce) {
    auto definition = std::make_shared<Quorvale::Quests::SettlementMultipleCustomScenesQuest>();
    definition->_objectiveDescription = "GovernorMissions/ThreeTasks_Description";
    for (const char* spot : {"Spot/A", "Spot/B", "Spot/C"}) {
        Quorvale::Quests::CustomScenesInfo entry;
        entry.MapLocation = spot;
        entry.Scenes = {"MissionDestroy"};
        definition->CustomScenes.push_back(entry);
    }
    definition->CustomScenes[2].EnemyFaction = Factions::Dutch;
    definition->CustomScenes[2].Title = "GovernorMissions/StormBattle_Title";
    auto record = std::dynamic_pointer_cast<SettlementMultipleCustomScenesQuestData>(
        definition->CreateNewMissionSaveData());
    ASSERT_NE(record, nullptr);
    record->_settlementQuestData = definition;
    record->QuestOwner = kOwner;
    EXPECT_EQ(record->Amount(), 3u);
    EXPECT_TRUE(record->ShowProgressBar());

    EnterTheMap(*record);
    ASSERT_EQ(PlacedPaths(), (std::vector<std::string>{"Spot/A", "Spot/B", "Spot/C"}));
    EXPECT_EQ(placed[2].Info->_title, "GovernorMissions/StormBattle_Title");
    EXPECT_EQ(placed[0].Info->_description, "GovernorMissions/ThreeTasks_Description");
    placed[2].OnAccept();
    ASSERT_NE(PlayerData::CurrentEnemy, nullptr);
    EXPECT_EQ(PlayerData::CurrentEnemy->Faction, Factions::Dutch);
    InScene(SceneState::BattleMap);
    record->EnterBattleMap();
    EventManager::MissionComplete();
    EventManager::MissionComplete();
    EXPECT_EQ(record->_objectives, std::vector<int>{2}) << "the handler ran once";
    EXPECT_EQ(record->CurrentAmount(), 1u);

    EnterTheMap(*record);
    EXPECT_EQ(PlacedPaths(), (std::vector<std::string>{"Spot/A", "Spot/B"}));
    InScene(SceneState::BattleMap);
    record->EnterBattleMap();
    EventManager::MissionComplete();
    EXPECT_EQ(record->CurrentAmount(), 1u) << "an unrelated battle adds no entry";
    EXPECT_FALSE(record->IsQuestComplete(kOwner));
    record->_objectives = {2, 0, 1};
    EXPECT_TRUE(record->IsQuestComplete(kOwner));
    EXPECT_EQ(record->GetDescription(), "Claim reward");
}

}  // namespace
}  // namespace governor_battle_kinds_test

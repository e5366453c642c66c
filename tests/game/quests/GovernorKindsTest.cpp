// The governor quest kinds with their content definitions: the kill quest's map spots struck off
// battle by battle, the simple kill quest's tracker, the collect quest's spot and count, the
// deliver quest's legs handed in one after another, and the convoy's stores from acceptance to
// arrival or loss.
#include <gtest/gtest.h>

#include <map>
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
#include "game/presentation/text/DialogueText.h"
#include "game/profile/account/PlayerData.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/quests/QuestManager.h"
#include "game/quests/factions/NationsManager.h"
#include "game/quests/governor/GovernorQuests.h"
#include "game/quests/governor/QuestTrackers.h"
#include "game/quests/governor/SettlementCollectQuest.h"
#include "game/quests/governor/SettlementConvoyQuest.h"
#include "game/quests/governor/SettlementKillQuest.h"
#include "game/quests/story/CustomQuestUI.h"
#include "game/ships/core/CharacterShip.h"
#include "game/worldmap/api/EnemyShipData.h"
#include "game/worldmap/api/IWorldMap.h"
#include "game/worldmap/api/MissionMapEvents.h"
#include "tests/game/quests/QuestsFixture.h"

namespace governor_kinds_test {
namespace {

using Quorvale::Quests::NationsManager;

constexpr auto kOwner = LocationID::Settlement_Havanna;
constexpr auto kTrinidad = LocationID::Settlement_Trinidad;
constexpr auto kNassau = LocationID::Settlement_Nassau;
constexpr const char* kRaiders = "quests/governor/RaiderHunt";
constexpr const char* kCull = "quests/governor/PirateCull";
constexpr const char* kCargo = "quests/governor/LostCargo";
constexpr const char* kSupply = "quests/governor/SupplyRun";
constexpr const char* kConvoy = "quests/governor/MerchantConvoy";

class GovernorKindsTest : public quests_test::QuestsTest {
protected:
    void SetUp() override {
        QuestsTest::SetUp();
        engine.Step(1);
        RegisterRewardKinds();
        db->SettlementData = engine::Resources::Load<SettlementGlobalData>("quests/SettlementData");
        QuestManager::Initialise();
        LoadInScenes::SetSceneStateForTests(SceneState::Hub);
        LoadInScenes::Instance()->MissionMapState = MissionMapState::MissionMap;
        // The map's placer: every request is kept and answered with a plain object.
        MissionMapEvents::OnPlaceQuestLocation.Add(this, [this](const QuestLocationRequest& r) {
            placed.push_back(r);
            return engine::GameObject::Create("Spot " + r.TemplatePath);
        });
    }
    void TearDown() override {
        EventManager::OnMissionComplete.Clear();
        EventManager::OnSaveAllyHealth.Clear();
        PlayerData::ConvoyHealthModifier = 0.0f;
        PlayerData::RemainingConvoySpawns = 0;
        PlayerData::ConvoyQuestComplete = false;
        LoadInScenes::SetSceneStateForTests(SceneState::None);
        QuestsTest::TearDown();
    }

    template <class Record>
    std::shared_ptr<Record> Accept(const std::string& path) {
        auto definition = engine::Resources::Load<SettlementQuestData>(path);
        EXPECT_NE(definition, nullptr) << path;
        auto quest =
            Quorvale::Quests::CreateGovernorQuest(definition, path, Factions::Spanish, kOwner);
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

    std::shared_ptr<Quest> QuestOf(const std::shared_ptr<QuestData>& record) {
        for (const auto& quest : QuestManager::Quests)
            if (quest && quest->QuestData == record) return quest;
        return nullptr;
    }

    engine::EngineTestHarness engine;
    std::vector<QuestLocationRequest> placed;
};

// Three spots; the battle of spot 1 won; on the next map entry only 0 and 2 are placed, the
// text counts two ships and the progress is 1 of 3; the ids are saved.
TEST_F(GovernorKindsTest, AWonKillBattleStrikesOffItsSpotAndOnlyThatOne) {
    auto record = Accept<SettlementKillQuestData>(kRaiders);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->ShipsIds, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(record->Amount(), 3u);
    EXPECT_EQ(record->FactionType, Factions::Pirate);
    EXPECT_EQ(record->GetFactionRequired(), std::vector<Factions>{Factions::Pirate});
    EXPECT_EQ(record->GetDescription(), "Defeat 3 pirate ships");

    record->EnterMissionMap();
    EXPECT_EQ(PlacedPaths(), (std::vector<std::string>{"MissionMap/GovernorKillSpot0",
                                                       "MissionMap/GovernorKillSpot1",
                                                       "MissionMap/GovernorKillSpot2"}));
    ASSERT_EQ(record->EnemyShipData.size(), 3u);
    EXPECT_EQ(record->EnemyShipData[1]->Faction, Factions::Pirate);
    ASSERT_TRUE(placed[1].Info);
    EXPECT_EQ(placed[1].Info->_title, "GovernorMissions/RaiderHunt_Title");

    // Accepting at spot 1 makes its enemy the coming one and loads the battle.
    placed[1].OnAccept();
    EXPECT_EQ(PlayerData::CurrentEnemy, record->EnemyShipData[1]);
    EXPECT_EQ(LoadInScenes::CurrentSceneState(), SceneState::BattleMap);
    record->EnterBattleMap();
    EventManager::MissionComplete();
    EXPECT_EQ(record->ShipsIds, (std::vector<int>{0, 2}));
    EventManager::MissionComplete();
    EXPECT_EQ(record->ShipsIds, (std::vector<int>{0, 2})) << "the handler ran once";
    record->UpdateQuest(LocationID::None);
    EXPECT_EQ(record->CurrentAmount(), 1u);
    EXPECT_EQ(record->GetDescription(), "Defeat 2 pirate ships");

    placed.clear();
    record->EnterMissionMap();
    EXPECT_EQ(PlacedPaths(), (std::vector<std::string>{"MissionMap/GovernorKillSpot0",
                                                       "MissionMap/GovernorKillSpot2"}));

    // A victory with no spot accepted since the map entry strikes nothing off.
    record->EnterBattleMap();
    EventManager::MissionComplete();
    EXPECT_EQ(record->ShipsIds, (std::vector<int>{0, 2}));

    Account::Instance()->Save();
    Restart();
    RegisterQuestTypes();
    QuestManager::Initialise();
    auto loaded = std::dynamic_pointer_cast<SettlementKillQuestData>(
        QuestManager::GetCurrentSettlementQuestData());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->ShipsIds, (std::vector<int>{0, 2}));
    EXPECT_TRUE(loaded->EnemyShipData.empty()) << "the enemies are made anew";
}

TEST_F(GovernorKindsTest, TheLastKillShipIsSingularAndItsVictoryLeavesTheClaim) {
    auto record = Accept<SettlementKillQuestData>(kRaiders);
    ASSERT_NE(record, nullptr);
    record->ShipsIds = {2};
    EXPECT_EQ(record->GetDescription(), "Defeat 1 pirate ship");
    EXPECT_FALSE(record->IsQuestComplete(kOwner));
    record->EnterMissionMap();
    ASSERT_EQ(placed.size(), 1u);
    placed[0].OnAccept();
    record->EnterBattleMap();
    EventManager::MissionComplete();
    EXPECT_TRUE(record->IsQuestComplete(kOwner));
    EXPECT_FALSE(record->IsQuestComplete(kTrinidad));
    EXPECT_TRUE(record->GetFactionRequired().empty());
    EXPECT_EQ(record->GetDescription(), "Claim reward");
    placed.clear();
    record->EnterMissionMap();
    EXPECT_TRUE(placed.empty()) << "a finished quest places nothing";
}

// A quest of the winter map stays off the ordinary map; hard enemies are 5 levels up; leaving
// for the harbour drops an accepted battle.
TEST_F(GovernorKindsTest, AKillQuestsSpotsFollowItsMapAndItsEnemiesItsLevel) {
    // The world map's generator, noting the level of each encounter it makes.
    struct NotedGenerator : IWorldMap {
        explicit NotedGenerator(std::vector<int>& levels) : levels(levels) {}
        std::shared_ptr<MissionMap::EnemyShipData> MakeEnemy(int level, Factions faction) override {
            levels.push_back(level);
            auto enemy = std::make_shared<MissionMap::EnemyShipData>();
            enemy->Faction = faction;
            return enemy;
        }
        std::vector<int>& levels;
    };
    std::vector<int> levels;
    providers::Provider<IWorldMap>::Install(std::make_unique<NotedGenerator>(levels));
    auto winter = std::make_shared<SettlementKillQuest>();
    winter->mapLocations = {"MissionMap/GovernorKillSpot0", "MissionMap/GovernorKillSpot1"};
    winter->EnemyFaction = Factions::British;
    winter->MissionMap = MissionMapState::MissionMap_Christmas;
    winter->HardEnemy = true;
    auto record =
        std::dynamic_pointer_cast<SettlementKillQuestData>(winter->CreateNewMissionSaveData());
    record->_settlementQuestData = winter;
    record->QuestOwner = kOwner;
    record->InitializeQuest();
    QuestManager::SetCurrentSettlementQuest(record);

    record->EnterMissionMap();
    EXPECT_TRUE(placed.empty()) << "not on the ordinary map";
    LoadInScenes::Instance()->MissionMapState = MissionMapState::MissionMap_Christmas;
    record->EnterMissionMap();
    EXPECT_EQ(placed.size(), 2u);
    const int level = Account::Instance()->Level();
    EXPECT_EQ(levels, (std::vector<int>{level + 5, level + 5})) << "made once, then kept";

    placed[0].OnAccept();
    record->EnterHubMap();
    record->EnterBattleMap();
    EventManager::MissionComplete();
    EXPECT_EQ(record->ShipsIds.size(), 2u) << "the harbour in between keeps the id";
}

// Only ships of the enemy faction count, as they sink; three complete the quest.
TEST_F(GovernorKindsTest, TheSimpleKillTrackerCountsOnlyItsFaction) {
    auto record = Accept<SettlementSimpleKillQuestData>(kCull);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->Amount(), 3u);
    EXPECT_EQ(record->FactionType, Factions::Pirate);
    EXPECT_EQ(record->GetDescription(), "Defeat 3 pirate ships");
    EXPECT_TRUE(placed.empty());

    record->EnterBattleMap();
    engine::GameObject* tracker = engine::GameObject::Find("SettlementSimpleKillQuestData");
    ASSERT_NE(tracker, nullptr);
    ASSERT_NE(tracker->GetComponent<QuestKillTracker>(), nullptr);
    const auto sink = [&](Factions faction) {
        engine::GameObject* ship = engine::GameObject::Create("Ship");
        ship->AddComponent<CharacterShip>()->Faction = faction;
        engine::GameObject* hull = engine::GameObject::Create("Hull");
        hull->transform()->SetParent(ship->transform(), false);
        EventManager::EnemyKilled(hull->transform());
    };
    sink(Factions::Spanish);
    sink(Factions::British);
    EXPECT_EQ(record->CurrentAmount(), 0u);
    sink(Factions::Pirate);
    sink(Factions::Pirate);
    EXPECT_FALSE(record->IsQuestComplete(kOwner));
    sink(Factions::Pirate);
    EXPECT_EQ(record->CurrentAmount(), 3u);
    EXPECT_TRUE(record->IsQuestComplete(kOwner));
    EXPECT_FALSE(record->IsQuestComplete(kTrinidad));
    EXPECT_EQ(record->GetDescription(), "Claim reward");
    EXPECT_TRUE(record->GetFactionRequired().empty());
}

// The collect quest's spot carries the pickup battle's scenes; 3 of 5 gathered in a lost battle
// stay, the guards stay at the definition's count.
TEST_F(GovernorKindsTest, ACollectQuestPlacesItsSpotAndKeepsItsCount) {
    auto record = Accept<SettlementCollectQuestData>(kCargo);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->Amount(), 5u);
    EXPECT_EQ(record->CurrentAmount(), 0u);
    EXPECT_EQ(record->CurrentEnemyAmount, 2);
    EXPECT_EQ(record->GetDescription(),
              "Recover 5 drifting crates from the Spanish ships guarding them");
    auto definition =
        std::dynamic_pointer_cast<SettlementCollectQuest>(record->SettlementQuestData());
    ASSERT_NE(definition, nullptr);
    EXPECT_EQ(definition->pickupTemplates.size(), 1u) << "the pickups' templates are found";
    EXPECT_TRUE(definition->enemyTemplate);

    record->EnterMissionMap();
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0].TemplatePath, "MissionMap/GovernorCollectSpot");
    EXPECT_EQ(placed[0].Scenes.back(), "MissionPickup");
    EXPECT_FALSE(record->_isActive);
    placed[0].OnAccept();
    EXPECT_TRUE(record->_isActive);

    record->SetCurrentAmount(3);  // the pickups of a lost battle
    record->EnterHubMap();
    EXPECT_FALSE(record->_isActive);
    EXPECT_FALSE(record->IsQuestComplete(kOwner));
    EXPECT_EQ(record->Amount() - record->CurrentAmount(), 2u) << "the pickups still to spawn";
    record->SetCurrentAmount(5);
    EXPECT_TRUE(record->IsQuestComplete(kOwner));
    placed.clear();
    record->EnterMissionMap();
    EXPECT_TRUE(placed.empty());
}

// The legs to Trinidad (10 lumber) and Nassau (1 rum) for the owner Havanna, handed in one after
// another through the registry; a short cargo is refused; the owner's claim pays.
TEST_F(GovernorKindsTest, ADeliverQuestWalksItsLegsAndRefusesAShortCargo) {
    auto* box = engine::GameObject::Create("Dialogue")->AddComponent<Quorvale::UI::DialogueText>();
    auto record = Accept<SettlementDeliverQuestData>(kSupply);
    ASSERT_NE(record, nullptr);
    auto quest = QuestOf(record);
    ASSERT_NE(quest, nullptr);
    EXPECT_EQ(record->GetDescription(), "Deliver 10 lumber to Trinidad");
    EXPECT_TRUE(record->GetRequiredLocations().empty()) << "the goods are bought first";
    Account* account = Account::Instance();
    const auto cargo = [&](ItemType type) {
        return account->GetItemCount(InventoryType::ShipInventory, type);
    };

    struct HandIn {
        LocationID at;
        ItemType goods;
        int held;
        bool claimed;  // the registry took the hand-in
        int heldAfter;
        const char* dialogue;  // the line the box shows, or none
        LocationID next;
        bool finished;  // the reward is paid and the quest gone
    };
    const HandIn walk[] = {
        {kTrinidad, ItemType::Lumber, 9, false, 9, nullptr, kTrinidad, false},
        {kTrinidad, ItemType::Lumber, 12, true, 2, "Dialogue/GovernorSupplyRunTrinidad", kNassau,
         false},
        {kNassau, ItemType::Rum, 0, false, 0, nullptr, kNassau, false},
        {kNassau, ItemType::Rum, 1, true, 0, "Dialogue/GovernorSupplyRunNassau", kOwner, false},
        {kOwner, ItemType::Rum, 4, true, 4, nullptr, kOwner, true},
    };
    int row = 0;
    for (const HandIn& step : walk) {
        SCOPED_TRACE(row++);
        Goods(InventoryType::ShipInventory, step.goods, step.held);
        record->UpdateQuest(step.at);
        const int goldBefore = account->HardCurrency();
        box->CloseDialogue();
        EXPECT_EQ(QuestManager::ClaimQuest(quest, 0, 0, 0, step.at), step.claimed);
        EXPECT_EQ(cargo(step.goods), step.heldAfter);
        if (step.dialogue) {
            ASSERT_TRUE(box->CurrentDialogue());
            ASSERT_FALSE(box->CurrentDialogue()->Dialogues.empty());
            // The box speaks the leg's line sentence by sentence.
            const std::string& first = box->CurrentDialogue()->Dialogues[0].Text;
            EXPECT_FALSE(first.empty());
            EXPECT_EQ(engine::LocalizationManager::GetTranslation(step.dialogue).rfind(first, 0),
                      0u)
                << first;
        }
        EXPECT_EQ(record->LocationID, step.next);
        EXPECT_EQ(QuestOf(record) == nullptr, step.finished);
        EXPECT_EQ(account->HardCurrency() - goldBefore, step.finished ? 600 : 0);
        if (row == 2) {
            EXPECT_EQ(record->GetDescription(), "Deliver 1 barrel of rum to Nassau");
        }
    }
    EXPECT_EQ(record->DeliverIndex, 2);
}

// A first leg at the owner is handed in there like any other: the reward waits for the last.
TEST_F(GovernorKindsTest, AFirstLegAtTheOwnerDoesNotEndTheQuest) {
    auto definition = std::make_shared<SettlementDeliverQuest>();
    definition->DeliverLocations = {{ItemType::Lumber, 2, kOwner, nullptr},
                                    {ItemType::Rum, 1, kNassau, nullptr}};
    auto record = std::dynamic_pointer_cast<SettlementDeliverQuestData>(
        definition->CreateNewMissionSaveData());
    record->_settlementQuestData = definition;
    record->QuestOwner = kOwner;
    record->QuestType = QuestType::Custom;
    record->InitializeQuest();
    auto quest = QuestManager::CreateQuest(std::make_shared<Quest>(record));
    ASSERT_NE(quest, nullptr);
    EXPECT_FALSE(record->ShowInActiveQuest()) << "the first leg lies at the owner";
    Goods(InventoryType::ShipInventory, ItemType::Lumber, 2);
    EXPECT_EQ(record->GetRequiredLocations(), std::vector<LocationID>{kOwner});
    EXPECT_TRUE(QuestManager::ClaimQuest(quest, 0, 0, 0, kOwner));
    EXPECT_NE(QuestOf(record), nullptr) << "a leg remains";
    EXPECT_EQ(record->LocationID, kNassau);
    EXPECT_EQ(record->ItemType, ItemType::Rum);
    EXPECT_FALSE(record->QuestIsComplete);

    // Defining no legs: complete at the owner at once.
    auto none = std::make_shared<SettlementDeliverQuest>();
    SettlementDeliverQuestData empty;
    none->LoadMission(empty);
    empty.LocationID = kOwner;
    empty.QuestOwner = kOwner;
    EXPECT_TRUE(empty.IsQuestComplete(kOwner));
    // The described leg is clamped to the legs.
    definition->DescriptionIndex = 7;
    EXPECT_EQ(definition->ObjectiveDescription(), "Deliver 1 barrel of rum to Nassau");
}

// Accepted: full health, four attacks, not arrived, the convoy ship the ally. A battle leaves
// 0.3, which the next map entry restores; a missing key keeps the convoy at full health; a
// sunk convoy is given up at the next map entry.
TEST_F(GovernorKindsTest, TheConvoysStoresCarryItFromBattleToBattle) {
    std::vector<std::shared_ptr<SettlementConvoyQuest>> setOut;
    MissionMapEvents::OnSpawnConvoyAttackers.Add(
        this, [&](std::shared_ptr<SettlementConvoyQuest> q) { setOut.push_back(q); });
    int abandoned = 0;
    MissionMapEvents::OnAbandonConvoyQuest.Add(this, [&] { ++abandoned; });
    auto record = Accept<SettlementConvoyQuestData>(kConvoy);
    ASSERT_NE(record, nullptr);
    EXPECT_FLOAT_EQ(SecurePlayerPrefs::GetFloat("SettlementConvoyHealth", -1.0f), 1.0f);
    EXPECT_EQ(SecurePlayerPrefs::GetInt("SettlementConvoyRemainingSpawns", -1), 4);
    EXPECT_EQ(SecurePlayerPrefs::GetInt("SettlementConvoyComplete", -1), 0);
    EXPECT_FLOAT_EQ(PlayerData::ConvoyHealthModifier, 1.0f);
    ASSERT_NE(PlayerData::CurrentAlly, nullptr);
    EXPECT_EQ(PlayerData::CurrentAlly->Name, "General/Cargo Ship");
    EXPECT_TRUE(PlayerData::CurrentAlly->LocalisedName);
    EXPECT_EQ(PlayerData::CurrentAlly->Faction, Factions::Spanish);
    EXPECT_EQ(record->LocationID, kOwner);
    EXPECT_EQ(record->GetDescription(), "Escort the convoy to Havanna");

    // A battle: the tracker takes one attack off and asks the ally for its health.
    int healthAsked = 0;
    EventManager::OnSaveAllyHealth.Add(this, [&] {
        ++healthAsked;
        SecurePlayerPrefs::SetFloat("SettlementConvoyHealth", 0.3f);
    });
    record->EnterBattleMap();
    ASSERT_NE(engine::GameObject::Find("SettlementConvoyQuestData"), nullptr);
    EventManager::MissionComplete();
    EXPECT_EQ(healthAsked, 1);
    EXPECT_EQ(SecurePlayerPrefs::GetInt("SettlementConvoyRemainingSpawns", -1), 3);
    engine::Object::DestroyImmediate(engine::GameObject::Find("SettlementConvoyQuestData"));

    PlayerData::CurrentAlly = nullptr;  // a restart
    PlayerData::RemainingConvoySpawns = 0;
    record->EnterMissionMap();
    EXPECT_FLOAT_EQ(PlayerData::ConvoyHealthModifier, 0.3f);
    EXPECT_EQ(PlayerData::RemainingConvoySpawns, 3);
    EXPECT_NE(PlayerData::CurrentAlly, nullptr) << "made again";
    ASSERT_EQ(setOut.size(), 1u);
    EXPECT_EQ(setOut[0], record->SettlementQuestData());

    SecurePlayerPrefs::DeleteKey("SettlementConvoyHealth");
    record->EnterMissionMap();
    EXPECT_FLOAT_EQ(PlayerData::ConvoyHealthModifier, 1.0f) << "never stored: full health";
    EXPECT_NE(QuestOf(record), nullptr);
    EXPECT_EQ(setOut.size(), 2u);

    SecurePlayerPrefs::SetFloat("SettlementConvoyHealth", 0.0f);
    record->EnterMissionMap();
    EXPECT_EQ(QuestOf(record), nullptr) << "a sunk convoy is given up";
    EXPECT_EQ(abandoned, 1);
    EXPECT_EQ(PlayerData::CurrentAlly, nullptr);
    EXPECT_EQ(setOut.size(), 2u);
    EXPECT_FLOAT_EQ(SecurePlayerPrefs::GetFloat("SettlementConvoyHealth", -1.0f), 0.0f)
        << "the keys stay";
}

// Arrival completes the quest wherever it is asked and points it back to the owner.
TEST_F(GovernorKindsTest, AnArrivedConvoyIsCompleteEverywhereAndPointsHome) {
    auto* box = engine::GameObject::Create("Dialogue")->AddComponent<Quorvale::UI::DialogueText>();
    auto record = Accept<SettlementConvoyQuestData>(kConvoy);
    ASSERT_NE(record, nullptr);
    record->QuestOwner = kTrinidad;  // an owner away from the destination
    EXPECT_EQ(record->GetRequiredLocations(), std::vector<LocationID>{kOwner});
    EXPECT_FALSE(record->IsQuestComplete(kTrinidad));
    record->OnQuestTasksComplete();
    EXPECT_EQ(PlayerData::CurrentAlly, nullptr);
    EXPECT_EQ(SecurePlayerPrefs::GetInt("SettlementConvoyComplete", -1), 1);
    for (LocationID at : {LocationID::None, kTrinidad, kNassau})
        EXPECT_TRUE(record->IsQuestComplete(at)) << static_cast<int>(at);
    EXPECT_EQ(record->GetRequiredLocations(), std::vector<LocationID>{kTrinidad});
    ASSERT_TRUE(box->CurrentDialogue());
    EXPECT_EQ(box->CurrentDialogue()->Dialogues[0].Text, "The cargo ship is safe in harbour.");

    // The next map entry reads the arrival back and sets nothing out.
    PlayerData::ConvoyQuestComplete = false;
    int setOut = 0;
    MissionMapEvents::OnSpawnConvoyAttackers.Add(
        this, [&](std::shared_ptr<SettlementConvoyQuest>) { ++setOut; });
    record->EnterMissionMap();
    EXPECT_TRUE(PlayerData::ConvoyQuestComplete);
    EXPECT_EQ(setOut, 0);
}

// What the row of each kind shows as its objective's icon: the kill quest with map spots the
// catalogue's icon of the custom quests (not the main quests' one), the simple kill the nation to
// sink, the delivery its goods and, once done, the owner's nation, the convoy its attackers.
TEST_F(GovernorKindsTest, EachKindShowsTheIconOfWhatItAsksFor) {
    const auto sprite = [] {
        auto asset = std::make_shared<SpriteAsset>();
        asset->OnLoaded();
        return asset;
    };
    const auto questIcon = [&](QuestType type, bool main) {
        auto icon = std::make_shared<Database::QuestIcon>();
        icon->QuestType = type;
        icon->MainQuest = main;
        icon->Icon = sprite();
        db->QuestIcons.push_back(icon);
        return icon->Icon->Sprite();
    };
    questIcon(QuestType::Custom, true);  // the main quests' icon comes first
    questIcon(QuestType::Kill, false);
    const auto custom = questIcon(QuestType::Custom, false);
    std::map<Factions, std::shared_ptr<engine::Sprite>> flags;
    for (const auto& faction : db->Factions) {
        auto icon = sprite()->Sprite();
        faction->Icon.SetValue(icon);
        flags[faction->Type] = icon;
    }
    auto lumber = std::make_shared<Database::Item>();
    lumber->Type = ItemType::Lumber;
    lumber->Icon = sprite();
    db->Items.push_back(lumber);

    auto kill = Accept<SettlementKillQuestData>(kRaiders);
    auto cull = Accept<SettlementSimpleKillQuestData>(kCull);
    auto supply = Accept<SettlementDeliverQuestData>(kSupply);
    auto convoy = Accept<SettlementConvoyQuestData>(kConvoy);
    ASSERT_TRUE(kill && cull && supply && convoy);
    EXPECT_EQ(kill->ObjectiveIcon(), custom);
    EXPECT_EQ(cull->ObjectiveIcon(), flags[Factions::Pirate]);
    EXPECT_EQ(supply->ObjectiveIcon(), lumber->Icon->Sprite()) << "the goods to bring";
    supply->QuestIsComplete = true;
    EXPECT_EQ(supply->ObjectiveIcon(), flags[Factions::Spanish]) << "done: the owner's nation";
    EXPECT_EQ(convoy->ObjectiveIcon(), flags[Factions::Pirate]) << "the attackers, not the ally";

    // A catalogue without the records gives none.
    db->QuestIcons.clear();
    db->Factions.clear();
    EXPECT_EQ(kill->ObjectiveIcon(), nullptr);
    EXPECT_EQ(cull->ObjectiveIcon(), nullptr);
    EXPECT_EQ(convoy->ObjectiveIcon(), nullptr);
}

}  // namespace
}  // namespace governor_kinds_test

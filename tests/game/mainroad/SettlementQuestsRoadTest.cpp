// A settlement's quest board on the road: the ship sails into Havanna, whose frame shows its
// building page, its quest board; the Spanish standing decides how many contracts it offers; a
// contract taken there by touch is fought for at sea and claimed on the board's active page back
// at Havanna. The map's quest log button counts the treasure maps held.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/scenes/Battle.h"
#include "content/scenes/MissionMapScenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Text.h"
#include "game/ai/ships/Enemy.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/hub/api/ShopData.h"
#include "game/hub/menus/HubMenuBase.h"
#include "game/hub/menus/LockedItem.h"
#include "game/profile/account/Account.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/quests/QuestGenerator.h"
#include "game/quests/QuestManager.h"
#include "game/quests/factions/NationsManager.h"
#include "game/quests/givers/QuestGiver.h"
#include "game/ships/damage/Health.h"
#include "game/worldmap/api/EnemyShipData.h"
#include "game/worldmap/api/MissionMapEvents.h"
#include "game/worldmap/mapscene/MissionMap.h"
#include "game/worldmap/mapscene/PlayerMapShip.h"
#include "game/worldmap/mapscene/locations/MapIcon.h"
#include "tests/game/mainroad/RoadGovernor.h"
#include "tests/game/mainroad/RoadPointer.h"
#include "tests/game/mainroad/RoadQuests.h"
#include "tests/game/mainroad/RoadRun.h"

namespace settlement_quests_road_test {
namespace {

constexpr int kFps = 30;

class SettlementQuestsRoadTest : public ::testing::Test {
protected:
    static constexpr int kSeed = 4321;
    static constexpr int kOfferSeed = 90000;
    SettlementQuestsRoadTest() { mainroad::PrepareRun(dataDir.path(), kSeed); }
    ~SettlementQuestsRoadTest() override {
        MissionMapEvents::OnEnterSettlement.RemoveAll(this);
        mainroad::TearDownRun();
    }

    // On the map with its menus, once the loading screen has faded.
    bool OnTheMap() {
        return engine.StepUntil(
                   [] {
                       return MissionMap::MissionMap::Instance() &&
                              engine::SceneManager::IsLoaded(content::MissionMapScenes::kMap);
                   },
                   kFps * 20) &&
               engine.StepUntil([] { return road::Finger::Blocked("QuestLogButton").empty(); },
                                kFps * 5);
    }

    // The ship sails into Havanna; the building data the settlement hands on as it is entered.
    std::shared_ptr<Quorvale::Hub::ShopData> EnterHavanna() {
        return road::SailInto(engine, "Havanna");
    }

    // The building's page that the settlement's frame shows once the ship has entered, bound to
    // the settlement's building data `data`, on its contracts.
    Quorvale::Quests::QuestGiver* OpenBoard(const std::shared_ptr<Quorvale::Hub::ShopData>& data) {
        if (!data) {
            ADD_FAILURE() << "no building data";
            return nullptr;
        }
        if (!engine.StepUntil([] { return road::Finger::Blocked("ContractsTab").empty(); },
                              kFps * 5) ||
            !finger.Tap("ContractsTab")) {
            ADD_FAILURE() << "contracts tab: " << road::Finger::Blocked("ContractsTab");
            return nullptr;
        }
        engine.Step(2);
        engine::GameObject* frame = engine::GameObject::Find("SettlementPage");
        if (!frame || !frame->activeInHierarchy()) {
            ADD_FAILURE() << "the settlement's frame is not shown";
            return nullptr;
        }
        auto* page = frame->GetComponentInChildren<Quorvale::Hub::HubMenuBase>();
        if (!page || page->MenuData() != data) {
            ADD_FAILURE() << "the frame's page is not bound to the settlement";
            return nullptr;
        }
        auto* giver = frame->GetComponentInChildren<Quorvale::Quests::QuestGiver>();
        return giver && giver->gameObject()->activeInHierarchy() ? giver : nullptr;
    }

    // The frame's LEAVE; the frame and its page go.
    void CloseBoard() {
        Press("CloseSettlement");
        engine.Step(2);
        EXPECT_FALSE(road::Finger::Shown("SettlementPanel")) << "the frame closes";
    }

    void Press(const char* name) {
        ASSERT_TRUE(
            engine.StepUntil([name] { return road::Finger::Blocked(name).empty(); }, kFps * 2))
            << road::Finger::Blocked(name);
        finger.Tap(name);
        engine.Step();
    }

    // A battle against `record` as the map starts it, its ships sunk, the victory claimed and
    // back on the map.
    bool WinAndSailBack(const std::shared_ptr<MissionMap::EnemyShipData>& record) {
        if (!mainroad::FightRecord(engine, record)) return false;
        for (Enemy* e : mainroad::Afloat())
            e->health()->TakeDamage(1.0e9f, ProjectileType::Cannonball, e->transform()->position(),
                                    nullptr, nullptr);
        if (!finger.UntilPastTheLoot("MissionComplete", kFps * 15)) return false;
        if (!engine.StepUntil([] { return mainroad::Shown("NormalClaim"); }, kFps * 10))
            return false;
        if (!finger.Tap("NormalClaim")) return false;
        if (!engine.StepUntil([] { return mainroad::Shown("NavButtons"); }, kFps * 10))
            return false;
        engine.Step();
        return finger.Tap("Map") && OnTheMap();
    }

    engine::TempFolder dataDir{"settlementquestsroad"};
    engine::EngineTestHarness engine{1.0f / kFps};
    engine::ScriptedInput script;
    road::Finger finger{script, engine};
};

TEST_F(SettlementQuestsRoadTest, HavannasBoardOffersByStandingAndPaysItsContractThere) {
    Account::Instance()->SetCurrentStoryQuestIndex(1);
    Account::Instance()->ActiveTreasureMaps.SetProperty({TreasureID::Treasure_1});
    LoadInScenes::Instance()->LoadMissionMap();
    ASSERT_TRUE(OnTheMap());
    // The quest log's button counts the treasure map held.
    engine::GameObject* maps = engine::GameObject::Find("TreasureMapsBadge");
    ASSERT_TRUE(maps && maps->activeInHierarchy());
    EXPECT_EQ(maps->GetComponentInChildren<engine::Text>()->text(), "1");
    Quorvale::Quests::NationsManager::SetAffinity(Factions::Spanish, 0.75f);

    // The settlement's offers are drawn once and kept: here from a seed of the test's own, so
    // that one of them is a Kill whatever the frames before have drawn.
    engine::Random::InitState(kOfferSeed);
    QuestGenerator::GetQuests(4, true, false, Factions::Spanish, LocationID::Settlement_Havanna);
    const std::shared_ptr<Quorvale::Hub::ShopData> havanna = EnterHavanna();
    ASSERT_NE(havanna, nullptr) << "the settlement hands on its building";
    ASSERT_EQ(havanna->ShopTemplate, "Settlement/QuestBoardPage");
    ASSERT_TRUE(road::Finger::Shown("SettlementPanel")) << "the settlement's frame opens";
    Quorvale::Quests::QuestGiver* giver = OpenBoard(havanna);
    ASSERT_NE(giver, nullptr) << "Havanna's page shows in its frame, on its contracts";
    EXPECT_EQ(giver->LocationID, LocationID::Settlement_Havanna);
    const mainroad::Offers offers = mainroad::OffersOn(*giver, QuestType::Kill);
    EXPECT_EQ(offers.shown, 4) << "six times a standing of 0.75, halves to even";
    EXPECT_EQ(engine::Object::FindObjectOfType<Quorvale::Hub::LockedItem>(), nullptr)
        << "a settlement locks no places";
    ASSERT_NE(offers.first, nullptr) << "a Kill contract among the offers: " << offers.kinds;
    const std::shared_ptr<Quest> contract = mainroad::TakeOffer(finger, engine, *offers.first);
    ASSERT_NE(contract, nullptr);
    ASSERT_EQ(QuestManager::Quests.size(), 1u);
    const QuestData& record = *contract->QuestData;
    EXPECT_EQ(record.LocationID, LocationID::Settlement_Havanna) << "claimed where it was taken";
    EXPECT_EQ(giver->virtualQuestAmount, 1);
    const int amount = static_cast<int>(record.Amount());
    ASSERT_GT(amount, 0);
    CloseBoard();

    for (int won = 0; won < amount; ++won) {
        auto encounter = content::Battle::RoadEncounter();
        encounter->Faction = record.FactionType;
        ASSERT_TRUE(WinAndSailBack(encounter)) << "victory " << won + 1;
    }
    EXPECT_EQ(static_cast<int>(record.CurrentAmount()), amount);

    // Back at Havanna the board's active page claims it.
    Account* account = Account::Instance();
    const int gold = account->HardCurrency();
    ASSERT_NE(OpenBoard(EnterHavanna()), nullptr);
    Press("ActiveTab");
    engine.Step(2);
    Press("QuestClaim");
    engine.Step(2);
    EXPECT_TRUE(QuestManager::Quests.empty());
    EXPECT_EQ(account->HardCurrency(), gold + static_cast<int>(record.Reward));
    EXPECT_EQ(SecurePlayerPrefs::GetInt("DailyContractQuestsFinished", 0), 1)
        << "the period's count is shared with the harbour's board";
    CloseBoard();
}

}  // namespace
}  // namespace settlement_quests_road_test

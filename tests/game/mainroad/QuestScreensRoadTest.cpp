// The harbour's tutorial screens and its quest screens on the road: the first visit chooses the
// quartermaster, who then speaks in the dialogue box, and the journey-ends card fades out; a
// contract taken at the quest board is fought for against ships met on the world map, followed
// in the quest log and claimed at the board, and the period's count of contracts outlives a
// restart.
#include <gtest/gtest.h>

#include <string>

#include "content/scenes/Battle.h"
#include "content/scenes/Hub.h"
#include "content/scenes/MissionMapScenes.h"
#include "content/scenes/MissionMapView.h"
#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TimeSpan.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Text.h"
#include "game/ai/ships/Enemy.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/hub/BuildingProgress.h"
#include "game/missions/battle/GameManager.h"
#include "game/missions/kinds/DynamicMission.h"
#include "game/presentation/text/DialogueText.h"
#include "game/profile/account/Account.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/quests/QuestGenerator.h"
#include "game/quests/QuestLogUI.h"
#include "game/quests/QuestManager.h"
#include "game/quests/givers/QuestGiver.h"
#include "game/ships/damage/Health.h"
#include "game/worldmap/api/EnemyShipData.h"
#include "game/worldmap/mapscene/MapShip.h"
#include "game/worldmap/mapscene/MissionMap.h"
#include "game/worldmap/mapscene/PlayerMapShip.h"
#include "game/worldmap/mapscene/locations/MapIcon.h"
#include "tests/game/mainroad/RoadBroadsides.h"
#include "tests/game/mainroad/RoadPointer.h"
#include "tests/game/mainroad/RoadQuests.h"
#include "tests/game/mainroad/RoadRun.h"
#include "tests/game/mainroad/RoadTitle.h"

namespace quest_screens_road_test {
namespace {

class QuestScreensRoadTest : public ::testing::Test {
protected:
    static constexpr int kSeed = 1234;
    static constexpr int kOfferSeed = 90000;
    QuestScreensRoadTest() { mainroad::PrepareRun(dataDir.path(), kSeed); }
    ~QuestScreensRoadTest() override { mainroad::TearDownRun(); }

    // A player past the first story battle comes into the harbour.
    bool InTheHarbour() {
        Account::Instance()->SetCurrentStoryQuestIndex(1);
        SecurePlayerPrefs::SetInt("SaveGameExists", 1);
        if (!mainroad::StartFromTheTitle(engine, finger, "ContinueButton")) return false;
        return engine.StepUntil([] { return engine::SceneManager::IsLoaded("HubEssentials"); },
                                30 * 20) &&
               engine.StepUntil([] { return road::Finger::Blocked("SetSail").empty(); }, 30 * 3);
    }

    void Press(const char* name) {
        const std::string blocked = road::Finger::Blocked(name);
        ASSERT_TRUE(blocked.empty()) << blocked;
        finger.Tap(name);
        engine.Step();
    }

    // On the world map: waits for a roaming ship of `faction`, keeps the player's ship
    // alongside it until the encounter dialog asks, presses Battle and sinks it; true once
    // the victory's rewards are claimed and the map is loaded again.
    bool WinAtSea(Factions faction) {
        using Controller = MissionMap::MissionMap;
        using content::MissionMapView;
        if (road::Finger::Shown("TutorialClose")) finger.Tap("TutorialClose");
        MissionMap::MapShip* enemy = nullptr;
        for (int frame = 0; frame < 30 * 180 && !enemy; ++frame) {
            for (const auto& roaming : Controller::Instance()->NpcSpawnedShips()) {
                auto* ship = roaming && roaming->activeInHierarchy()
                                 ? roaming->GetComponent<MissionMap::MapShip>()
                                 : nullptr;
                if (ship && ship->ShipData && ship->ShipData->Faction == faction) enemy = ship;
            }
            if (!enemy) engine.Step();
        }
        if (!enemy) return Fail("no ship of the contract's faction sails the map");
        engine::GameObject* player = engine::GameObject::Find(content::MissionMapScenes::kPlayer);
        player->GetComponent<MissionMap::PlayerMapShip>()->SetEnemyTarget(enemy->transform());
        bool asked = false;
        for (int frame = 0; frame < 30 * 5 && !asked; ++frame) {
            player->transform()->SetPosition(enemy->transform()->position() +
                                             engine::Vector3(30.0f, 0.0f, 0.0f));
            engine.Step();
            asked = road::Finger::Shown(MissionMapView::kCombatPanel) != nullptr;
        }
        if (!asked) return Fail("the engagement opens no encounter dialog");
        if (PlayerData::CurrentEnemy != enemy->ShipData) return Fail("another encounter asks");
        if (!engine.StepUntil(
                [] { return road::Finger::Blocked(MissionMapView::kBattleButton).empty(); }, 30))
            return Fail(road::Finger::Blocked(MissionMapView::kBattleButton));
        const int previous = GameManager::BattleNumber();
        if (!finger.Tap(MissionMapView::kBattleButton)) return Fail("battle not pressed");
        if (!engine.StepUntil(
                [previous] {
                    return GameManager::BattleNumber() != previous &&
                           engine::SceneManager::IsLoaded(content::Battle::kMissionDestroy) &&
                           engine::Object::FindObjectOfType<DynamicMission>() &&
                           !mainroad::Afloat().empty();
                },
                30 * 30))
            return Fail("no battle");
        engine.Step(2);
        for (Enemy* e : mainroad::Afloat())
            e->health()->TakeDamage(1.0e9f, ProjectileType::Cannonball, e->transform()->position(),
                                    nullptr, nullptr);
        if (!finger.UntilPastTheLoot("MissionComplete", 30 * 15)) return Fail("no victory");
        if (!engine.StepUntil([] { return mainroad::Shown("NormalClaim"); }, 30 * 10) ||
            !finger.Tap("NormalClaim"))
            return Fail("no claim");
        if (!engine.StepUntil([] { return mainroad::Shown("NavButtons"); }, 30 * 10))
            return Fail("no way on");
        engine.Step();
        if (!finger.Tap("Map")) return Fail("map not pressed: " + road::Finger::Blocked("Map"));
        return engine.StepUntil(
                   [] {
                       return Controller::Instance() &&
                              engine::SceneManager::IsLoaded(content::MissionMapScenes::kMap);
                   },
                   30 * 20) &&
               engine.StepUntil([] { return road::Finger::Blocked("QuestLogButton").empty(); },
                                30 * 5);  // the loading screen fades
    }

    static bool Fail(const std::string& why) {
        ADD_FAILURE() << why;
        return false;
    }

    // The contract page of the quest board, opened from the harbour.
    Quorvale::Quests::QuestGiver* OpenBoard() {
        if (!engine.StepUntil([] { return road::Finger::Blocked("QuestBoardButton").empty(); },
                              30 * 3))
            return nullptr;
        finger.Tap("QuestBoardButton");
        engine.Step(5);
        finger.Tap("ContractsTab");  // the board keeps the page it showed last
        engine.Step(2);
        auto* giver = engine::Object::FindObjectOfType<Quorvale::Quests::QuestGiver>();
        return giver && giver->gameObject()->activeInHierarchy() ? giver : nullptr;
    }

    void CloseBoard() {
        Press("Close");
        engine.Step(5);
    }

    std::int64_t now = engine::DateTime(2026, 12, 28, 9, 0, 0).Ticks();
    engine::TempFolder dataDir{"questscreensroad"};
    engine::EngineTestHarness engine{1.0f / 30.0f};
    engine::ScriptedInput script;
    road::Finger finger{script, engine};
};

TEST_F(QuestScreensRoadTest, TheFirstHarbourVisitChoosesTheQuartermasterWhoThenSpeaks) {
    ASSERT_TRUE(InTheHarbour());
    ASSERT_TRUE(mainroad::Shown("QuartermasterFemale")) << "the pages open on the choice";
    Press("QuartermasterFemale");
    engine.Step(40);  // the chosen side grows
    EXPECT_EQ(Account::Instance()->QuartermasterGender.Property(), Gender::Male)
        << "stored on NEXT";
    Press("TutorialNext");
    EXPECT_EQ(Account::Instance()->QuartermasterGender.Property(), Gender::Female);
    ASSERT_TRUE(mainroad::Shown("QuartermasterPortrait"));
    Press("TutorialNext");
    Press("TutorialNext");  // the last text page: the quartermaster speaks

    Quorvale::UI::DialogueText* box = Quorvale::UI::DialogueText::Instance();
    ASSERT_NE(box, nullptr) << "the harbour has a dialogue box";
    ASSERT_TRUE(box->TextboxPanel->activeSelf());
    EXPECT_EQ(box->Name->text(), "Quartermaster Wren") << "the chosen quartermaster speaks";
    for (int taps = 0; taps < 10 && box->TextboxPanel->activeSelf(); ++taps) {
        finger.Tap("TextboxPanel");
        engine.Step(10);
    }
    EXPECT_FALSE(box->TextboxPanel->activeSelf());
    EXPECT_FALSE(mainroad::Shown("TutorialPage")) << "the script's end closes the pages";
    ASSERT_TRUE(mainroad::Shown("JourneyEnds"));
    engine.Step(30 * 6);
    EXPECT_FALSE(mainroad::Shown("JourneyEnds")) << "the closing card fades out";
    EXPECT_EQ(SecurePlayerPrefs::GetInt("HubTutorial_TutorialUI", 0), 1);
}

TEST_F(QuestScreensRoadTest, AContractFromTheBoardIsFoughtForFollowedAndClaimed) {
    Quorvale::Hub::BuildingProgress::SetClock([this] { return now; });
    ASSERT_TRUE(InTheHarbour());
    Press("TutorialClose");

    // The board offers contracts: take the first.
    // The harbour's offers are drawn once and kept: here they are drawn from a seed of the
    // test's own, as the board would draw them (two places at its first tier), so that one of
    // them is a Kill paying gold whatever the frames before have drawn.
    engine::Random::InitState(kOfferSeed);
    QuestGenerator::GetQuests(2, true, false, Factions::None, LocationID::Hub);
    Quorvale::Quests::QuestGiver* board = OpenBoard();
    ASSERT_NE(board, nullptr) << "the quest board opens on its contracts";
    const mainroad::Offers offers = mainroad::OffersOn(*board, QuestType::Kill);
    ASSERT_NE(offers.first, nullptr) << "a Kill contract among the offers: " << offers.kinds;
    const std::shared_ptr<Quest> contract = mainroad::TakeOffer(finger, engine, *offers.first);
    ASSERT_NE(contract, nullptr);
    ASSERT_EQ(QuestManager::Quests.size(), 1u);
    const QuestData& record = *contract->QuestData;
    ASSERT_EQ(record.QuestType, QuestType::Kill) << "the harbour's board offers no collecting";
    const int amount = static_cast<int>(record.Amount());
    ASSERT_GT(amount, 0);
    CloseBoard();

    // At sea: each victory over a roaming ship of the contract's faction counts.
    Press("SetSail");
    ASSERT_TRUE(engine.StepUntil(
        [] {
            return MissionMap::MissionMap::Instance() &&
                   engine::SceneManager::IsLoaded(content::Battle::kMapPlaceholder);
        },
        30 * 20));
    engine.Step(30);
    for (int won = 0; won < amount; ++won) {
        ASSERT_TRUE(WinAtSea(record.FactionType)) << "victory " << won + 1;
        EXPECT_EQ(static_cast<int>(record.CurrentAmount()), won + 1);
    }

    // Back on the map, its quest log counts the contract too; then home through the map's port.
    // There the log's contract row shows the progress.
    Press("QuestLogButton");
    auto* mapLog = engine::Object::FindObjectOfType<Quorvale::UI::QuestLogUI>();
    ASSERT_TRUE(mapLog && mapLog->GetToggle());
    EXPECT_EQ(mapLog->categoryGroups[2].CategoryUI->TotalQuestCount->text(), "1");
    Press("QuestLogClose");
    engine::GameObject* port = engine::GameObject::FindWithTag(content::MissionMapScenes::kPortTag);
    engine::GameObject* ship = engine::GameObject::Find(content::MissionMapScenes::kPlayer);
    ASSERT_TRUE(port && ship);
    ship->GetComponent<MissionMap::PlayerMapShip>()->SetDestination(port->GetComponent<MapIcon>());
    ship->transform()->SetPosition(port->transform()->position());
    ASSERT_TRUE(engine.StepUntil([] { return road::Finger::Blocked("PortYes").empty(); }, 30 * 2));
    Press("PortYes");
    ASSERT_TRUE(engine.StepUntil(
        [] { return engine::SceneManager::IsLoaded(content::HubScenes::kEssentials); }, 30 * 20));
    ASSERT_TRUE(engine.StepUntil([] { return road::Finger::Blocked("SetSail").empty(); }, 30 * 5));
    Press("QuestLogButton");
    auto* log = engine::Object::FindObjectOfType<Quorvale::UI::QuestLogUI>();
    ASSERT_TRUE(log && log->GetToggle());
    QuestLogQuestCategory* contracts = log->categoryGroups[2].CategoryUI.Get();
    EXPECT_EQ(contracts->TotalQuestCount->text(), "1");
    contracts->transform()->GetChild(0)->gameObject()->SetName("ContractsBar");
    Press("ContractsBar");
    QuestObjectiveUI* row = log->questsUI[0].Get();
    ASSERT_TRUE(row->gameObject()->activeInHierarchy()) << "the header opens on its row";
    const std::string progress = std::to_string(amount) + "/" + std::to_string(amount);
    EXPECT_EQ(row->questProgressText->text(), progress);
    Press("QuestLogClose");
    EXPECT_FALSE(log->GetToggle());

    // The board's active page claims it.
    Account* account = Account::Instance();
    const int gold = account->HardCurrency();
    const int experience = account->Experience();
    const int level = account->Level();
    ASSERT_NE(OpenBoard(), nullptr);
    Press("ActiveTab");
    engine.Step(2);
    Press("QuestClaim");
    engine.Step(2);
    EXPECT_TRUE(QuestManager::Quests.empty());
    EXPECT_EQ(account->HardCurrency(), gold + static_cast<int>(record.Reward));
    EXPECT_TRUE(account->Experience() != experience || account->Level() != level);
    EXPECT_EQ(SecurePlayerPrefs::GetInt("DailyContractQuestsFinished", 0), 1);
    CloseBoard();
    account->Save();

    // The next run of the game reads the period's count back and keeps it until a day later.
    mainroad::ReadSaveAgain();
    EXPECT_EQ(SecurePlayerPrefs::GetInt("HardCurrency", -1),
              gold + static_cast<int>(record.Reward));
    now += 3 * engine::TimeSpan::TicksPerHour;
    auto* giver = OpenBoard();
    ASSERT_NE(giver, nullptr);
    EXPECT_EQ(giver->dailyQuestsFinished, 1) << "the same period";
    CloseBoard();
    now += 24 * engine::TimeSpan::TicksPerHour;
    giver = OpenBoard();
    ASSERT_NE(giver, nullptr);
    EXPECT_EQ(giver->dailyQuestsFinished, 0) << "a new period";
    Quorvale::Hub::BuildingProgress::SetClock(nullptr);
}

}  // namespace
}  // namespace quest_screens_road_test

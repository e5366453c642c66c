// The governor quests with battles of their own on the real map and in real battles: a canyon
// quest taken on Trinidad's governor page leads from its map spot into the canyon, where fifteen
// sunk ships complete it, and is claimed at Trinidad; a fort defence is held over its five waves
// from its icon beside Havanna; a multiple quest's row in the map's quest log shows its own icon;
// the map's sudden quest appears once its wait on the local clock is over and leads into its
// battle.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "content/scenes/Battle.h"
#include "content/scenes/MissionMapScenes.h"
#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ai/ships/Enemy.h"
#include "game/foundation/content/SpriteAsset.h"
#include "game/hub/api/ShopData.h"
#include "game/missions/endless/SettlementFortDefence.h"
#include "game/missions/kinds/SettlementCanyon.h"
#include "game/profile/account/Account.h"
#include "game/quests/QuestLogUI.h"
#include "game/quests/QuestManager.h"
#include "game/quests/QuestTimer.h"
#include "game/quests/SettlementFortDefenceQuestData.h"
#include "game/quests/SettlementQuests.h"
#include "game/quests/governor/SettlementCompositeQuests.h"
#include "game/quests/governor/SettlementCustomScenesQuest.h"
#include "game/quests/governor/SettlementDialogueQuest.h"
#include "game/quests/governor/governorpage/SettlementQuestsTab.h"
#include "game/quests/governor/governorpage/SettlementQuestsUI.h"
#include "game/quests/sudden/SuddenQuest.h"
#include "game/quests/ui/QuestObjectiveUI.h"
#include "game/ships/damage/Health.h"
#include "game/worldmap/mapscene/MissionMap.h"
#include "game/worldmap/mapscene/PlayerMapShip.h"
#include "game/worldmap/mapscene/locations/MapIcon.h"
#include "tests/game/mainroad/RoadGovernor.h"
#include "tests/game/mainroad/RoadPointer.h"
#include "tests/game/mainroad/RoadRun.h"

namespace governor_battles_road_test {
namespace {

using Quorvale::Quests::SettlementQuestsUI;
using State = Quorvale::Quests::GovernorQuestItem::GovernorQuestState;

// Frames per simulated second. The harness below steps 1/kFps of a second at a time, so a limit
// given to StepUntil reads as seconds: kFps * 10 is 300 steps, or ten seconds of game time.
constexpr int kFps = 30;

// Runs the whole way from the map to the governor page, into a battle and back. The helpers answer
// false instead of asserting, so a test must wrap them in ASSERT_TRUE to stop at the first broken
// step; going on would use pages or spots that never came up.
class GovernorBattlesRoadTest : public ::testing::Test {
protected:
    // The body runs after every member is built, so the run is prepared with the folder, the
    // engine and the pointer already in place.
    GovernorBattlesRoadTest() { mainroad::PrepareRun(dataDir.path(), 8642); }
    // A destructor's body runs before the members go, so the run is torn down while the engine and
    // the data folder still exist.
    ~GovernorBattlesRoadTest() override { mainroad::TearDownRun(); }

    bool SailToTheMap() { return road::SailToTheMap(engine); }
    bool OnTheMap() { return road::OnTheMap(engine); }

    // Trinidad's governor page over the map; its cards are named "TrinidadCard<i>".
    SettlementQuestsUI* GovernorPage() {
        return road::GovernorPage(engine, "settlements/Trinidad", "TrinidadCard");
    }

    // Taps card `index` of the page, once it can be pressed.
    bool TapCard(std::size_t index) {
        const std::string name = "TrinidadCard" + std::to_string(index);
        // Blocked answers the reason a press would not reach the control, and an empty text once
        // it would. That is why the same call serves as the wait's condition and as the failure's
        // message.
        if (!engine.StepUntil([&] { return road::Finger::Blocked(name).empty(); }, kFps * 2))
            return Fail(name + ": " + road::Finger::Blocked(name));
        return finger.Tap(name);
    }

    // The player's ship heads for `place` and is moved into it; the popup's Battle is pressed.
    bool EnterAndAccept(MapIcon* place) {
        // The ship is looked up on each call, because the tests leave the map for battles and come
        // back to it, and a kept pointer would not outlast the scene.
        engine::GameObject* player = engine::GameObject::Find(content::MissionMapScenes::kPlayer);
        if (!player || !place) return Fail("no ship or no place");
        // The place is made the ship's destination before the ship is put there. The move itself
        // is a jump, so no sailing time has to be simulated.
        player->GetComponent<MissionMap::PlayerMapShip>()->SetDestination(place);
        player->transform()->SetPosition(place->transform()->position());
        engine.Step(3);
        if (!engine.StepUntil([] { return road::Finger::Blocked("Battle").empty(); }, kFps * 2))
            return Fail("no battle button: " + road::Finger::Blocked("Battle"));
        return finger.Tap("Battle");
    }

    bool SceneLoaded(const std::string& scene) {
        // Both scenes must be in: the mission's own and the essentials shared by the battles.
        // Being loaded says nothing yet about enemies, so a test that needs ships waits for them
        // separately.
        return engine.StepUntil(
            [&] {
                return engine::SceneManager::IsLoaded(scene) &&
                       engine::SceneManager::IsLoaded(content::Battle::kEssentials);
            },
            kFps * 30);
    }

    // Every enemy sunk as it comes (the fort's dialogue read on between waves), the victory
    // claimed, back to the map.
    bool WinTheBattle() {
        // Plays any of these battles to its end within 180 s of game time (5400 frames). It starts
        // in a loaded battle and, when it answers true, leaves the player on the map, ready for
        // ClaimAtTrinidad.
        bool won = false;
        for (int frame = 0; frame < kFps * 180 && !won; ++frame) {
            // The ships afloat are asked for anew each frame, so those of a later wave are sunk as
            // soon as they appear.
            for (Enemy* e : mainroad::Afloat())
                e->health()->TakeDamage(1.0e9f, ProjectileType::Cannonball,
                                        e->transform()->position(), nullptr, nullptr);
            // A Continue that is shown but cannot take a press yet is left for a later frame
            // rather than counted as a failure.
            if (road::Finger::Shown("Continue") && road::Finger::Blocked("Continue").empty())
                finger.Tap("Continue");
            // A victory may show the loot window before the claim, so either control ends the
            // loop; UntilPastTheLoot then leads on to the claim in both cases.
            won = road::Finger::Shown("NormalClaim") || road::Finger::Shown("TransferAll");
            if (!won) engine.Step();
        }
        if (!won || !finger.UntilPastTheLoot("NormalClaim", kFps * 15)) return Fail("no claim");
        if (!finger.Tap("NormalClaim")) return Fail("claim not pressed");
        if (!engine.StepUntil([] { return road::Finger::Shown("NavButtons") != nullptr; },
                              kFps * 10))
            return Fail("no way home");
        engine.Step();
        if (!finger.Tap("Map")) return Fail("map not pressed: " + road::Finger::Blocked("Map"));
        return OnTheMap();
    }

    // The claim on Trinidad's page of the quest on card `index`; true once it is paid.
    bool ClaimAtTrinidad(std::size_t index) {
        // Opens a fresh page, so the card shows the quest's present state. The index must be that
        // of an existing card, 0 to 6 on this page.
        SettlementQuestsUI* page = GovernorPage();
        if (!page) return Fail("no page");
        // Checked before the tap because a tap on the same card also takes a quest; only in the
        // Claim state does it mean the payment.
        if (page->_governorQuestItems[index]->CurrentState != State::Claim)
            return Fail("the card shows no claim");
        if (!TapCard(index)) return false;
        // The claim is known by the current settlement quest becoming null. The gold can still be
        // on its way then, so a test that counts it steps on for a while first.
        return engine.StepUntil([] { return !QuestManager::GetCurrentSettlementQuestData(); },
                                kFps * 10);
    }

    // Records the reason and gives the false to return. The ASSERT macros cannot do this here, as
    // they expand to a plain return, which does not compile in a function answering bool.
    static bool Fail(const std::string& why) {
        ADD_FAILURE() << why;
        return false;
    }

    // The order matters: the pointer is built from the script and the engine, so it comes after
    // both, and the folder comes first so that it is destroyed last, after the engine.
    engine::TempFolder dataDir{"governorbattlesroad"};
    engine::ScriptedInput script;
    engine::EngineTestHarness engine{1.0f / kFps};
    road::Finger finger{script, engine};
};

TEST_F(GovernorBattlesRoadTest, ACanyonQuestIsTakenSunkThroughAndClaimedAtTrinidad) {
    ASSERT_TRUE(SailToTheMap());
    SettlementQuestsUI* page = GovernorPage();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->_governorQuestItems.size(), 7u);
    // The number in a title counts within its tier, not over the page: card 2 opens the second
    // tier as "1.Fort Watch", and card 5 is "2.Hunt and Haul" in the third.
    EXPECT_EQ(page->_governorQuestItems[0]->TitleText->text(), "1.Canyon Run");
    ASSERT_TRUE(TapCard(0));
    ASSERT_TRUE(engine.StepUntil(
        [] { return QuestManager::GetCurrentSettlementQuestData() != nullptr; }, kFps * 10));
    // The cast gives null if the card handed out another kind of quest. The shared pointer also
    // keeps the record readable through the battle and after the claim.
    auto record = std::dynamic_pointer_cast<SettlementCanyonQuestData>(
        QuestManager::GetCurrentSettlementQuestData());
    ASSERT_NE(record, nullptr);
    // The page lies over the map, so it has to go before the map's own controls are pressed.
    engine::Object::Destroy(page->gameObject());
    engine.Step(2);
    engine::GameObject* spot = record->_mapLocation.Get();
    ASSERT_NE(spot, nullptr) << "the canyon's spot is placed on acceptance";

    ASSERT_TRUE(EnterAndAccept(spot->GetComponent<MapIcon>()));
    ASSERT_TRUE(SceneLoaded("SettlementCanyon"));
    SettlementCanyon* canyon = nullptr;
    // The mission object can be there before its first ship, so the wait asks for both; the
    // pointer is looked up again on each frame until then.
    ASSERT_TRUE(engine.StepUntil(
        [&] {
            canyon = engine::Object::FindObjectOfType<SettlementCanyon>();
            return canyon && !mainroad::Afloat().empty();
        },
        kFps * 10));
    // The same record, not an equal one: the sinkings must count on the object that the governor
    // page later reads for the claim.
    EXPECT_EQ(canyon->questData, record);

    // The fifteenth sinking completes the quest; the victory follows 2.5 s later.
    int frame = 0;
    // One ship is sunk per frame and completion is tested before the next, so the loop stops at
    // the completing ship and the amount can be compared with exactly 15.
    for (; frame < kFps * 60 && !record->IsQuestComplete(record->QuestOwner); ++frame) {
        if (Enemy* e = mainroad::Afloat().empty() ? nullptr : mainroad::Afloat().front())
            e->health()->TakeDamage(1.0e9f, ProjectileType::Cannonball, e->transform()->position(),
                                    nullptr, nullptr);
        engine.Step();
    }
    ASSERT_TRUE(record->IsQuestComplete(LocationID::Settlement_Trinidad));
    EXPECT_EQ(record->CurrentAmount(), 15u);
    EXPECT_TRUE(canyon->completed());
    // Two seconds, 60 steps, keep the check short of the 2.5 s delay; WinTheBattle then waits out
    // the rest.
    engine.Step(kFps * 2);
    EXPECT_FALSE(road::Finger::Shown("NormalClaim")) << "not before 2.5 s";
    ASSERT_TRUE(WinTheBattle());
    EXPECT_EQ(record->_mapLocation.Get(), nullptr) << "a complete quest places no spot";

    // Read after the battle's own reward was claimed, so the difference of 600 is the quest's pay
    // alone.
    const int goldBefore = Account::Instance()->HardCurrency();
    ASSERT_TRUE(ClaimAtTrinidad(0));
    engine.Step(kFps * 3);
    EXPECT_EQ(Account::Instance()->HardCurrency() - goldBefore, 600);
}

TEST_F(GovernorBattlesRoadTest, AFortDefenceIsHeldOverItsWavesFromItsIconBesideHavanna) {
    ASSERT_TRUE(SailToTheMap());
    SettlementQuestsUI* page = GovernorPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->_governorQuestItems[2]->TitleText->text(), "1.Fort Watch");
    ASSERT_TRUE(TapCard(2));
    ASSERT_TRUE(engine.StepUntil(
        [] { return QuestManager::GetCurrentSettlementQuestData() != nullptr; }, kFps * 10));
    auto record = std::dynamic_pointer_cast<SettlementFortDefenceQuestData>(
        QuestManager::GetCurrentSettlementQuestData());
    ASSERT_NE(record, nullptr);
    engine::Object::Destroy(page->gameObject());
    engine.Step(2);
    engine::GameObject* icon = record->MapLocationIcon.Get();
    ASSERT_NE(icon, nullptr);
    const engine::Vector3 offset =
        icon->transform()->position() - content::MissionMapScenes::kSettlement;
    // The distance is taken in the map's plane, without the height: an offset of 120 in x and 160
    // in z gives 200.
    EXPECT_NEAR(std::hypot(offset.x, offset.z), 200.0f, MapIcon::kBorderTolerance)
        << "on the circle around Havanna";
    auto* place = icon->GetComponent<MapIcon>();
    EXPECT_FLOAT_EQ(place->TriggerRadius, 80.0f) << "twice the spot's trigger";

    ASSERT_TRUE(EnterAndAccept(place));
    ASSERT_TRUE(SceneLoaded("SettlementFortDefence"));
    auto* fort = engine::Object::FindObjectOfType<SettlementFortDefence>();
    ASSERT_NE(fort, nullptr);
    EXPECT_EQ(fort->questData, record);
    EXPECT_EQ(fort->fortMaxWaves, 5);
    ASSERT_TRUE(WinTheBattle());
    EXPECT_TRUE(record->IsQuestComplete(LocationID::Settlement_Trinidad));
    EXPECT_EQ(record->MapLocationIcon.Get(), nullptr) << "no icon once complete";
    ASSERT_TRUE(ClaimAtTrinidad(2));
}

// The rescue's spot lies within 2000 units of the map's origin; its won battle makes it 1 of 1.
TEST_F(GovernorBattlesRoadTest, AWonRescueBattleCompletesTheRescueQuest) {
    ASSERT_TRUE(SailToTheMap());
    // The fort watch before it in the second tier was claimed in an earlier run.
    engine::Resources::Load<Quorvale::Quests::SettlementQuestsTab>(
        "settlements/TrinidadGovernor_Level2")
        ->UnlockQuest(1);
    // The page is opened after the unlock above, so that its cards are built from the changed tab.
    SettlementQuestsUI* page = GovernorPage();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(TapCard(3));
    ASSERT_TRUE(engine.StepUntil(
        [] { return QuestManager::GetCurrentSettlementQuestData() != nullptr; }, kFps * 10));
    auto record = std::dynamic_pointer_cast<SettlementRescueQuestData>(
        QuestManager::GetCurrentSettlementQuestData());
    ASSERT_NE(record, nullptr);
    engine::Object::Destroy(page->gameObject());
    engine.Step(2);
    engine::GameObject* spot = record->_mapLocation.Get();
    ASSERT_NE(spot, nullptr);
    const engine::Vector3 at = spot->transform()->position();
    EXPECT_LE(std::hypot(at.x, at.z), 2000.0f);
    ASSERT_TRUE(EnterAndAccept(spot->GetComponent<MapIcon>()));
    ASSERT_TRUE(SceneLoaded("MissionRescue"));
    // Entering the battle alone counts nothing; the amount goes from 0 to 1 with the victory.
    EXPECT_EQ(record->CurrentAmount(), 0u);
    ASSERT_TRUE(WinTheBattle());
    EXPECT_EQ(record->CurrentAmount(), 1u);
    EXPECT_TRUE(record->IsQuestComplete(LocationID::Settlement_Trinidad));
}

// The envoy's spot plays its chapter; its CONTINUE completes the quest, whose spot is placed again
// on the next map entry until the claim at Trinidad.
TEST_F(GovernorBattlesRoadTest, ADialogueQuestsChapterCompletesItAndItsSpotStaysUntilTheClaim) {
    ASSERT_TRUE(SailToTheMap());
    SettlementQuestsUI* page = GovernorPage();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(TapCard(4));
    ASSERT_TRUE(engine.StepUntil(
        [] { return QuestManager::GetCurrentSettlementQuestData() != nullptr; }, kFps * 10));
    auto record = std::dynamic_pointer_cast<Quorvale::Quests::SettlementDialogueQuestData>(
        QuestManager::GetCurrentSettlementQuestData());
    ASSERT_NE(record, nullptr);
    engine::Object::Destroy(page->gameObject());
    engine.Step(2);
    engine::GameObject* spot = record->MapLocationDialogue.Get();
    ASSERT_NE(spot, nullptr);
    // The ship is moved by hand here, since EnterAndAccept waits for a Battle button and this spot
    // opens a chapter instead.
    engine::GameObject* player = engine::GameObject::Find(content::MissionMapScenes::kPlayer);
    ASSERT_NE(player, nullptr);
    player->GetComponent<MissionMap::PlayerMapShip>()->SetDestination(
        spot->GetComponent<MapIcon>());
    player->transform()->SetPosition(spot->transform()->position());
    ASSERT_TRUE(
        engine.StepUntil([] { return road::Finger::Blocked("EnvoyContinue").empty(); }, kFps * 3))
        << road::Finger::Blocked("EnvoyContinue");
    // Opening the chapter is not enough; the quest stays incomplete until its button is pressed.
    EXPECT_FALSE(record->IsQuestComplete(LocationID::Settlement_Trinidad));
    ASSERT_TRUE(finger.Tap("EnvoyContinue"));
    ASSERT_TRUE(engine.StepUntil(
        [&] { return record->IsQuestComplete(LocationID::Settlement_Trinidad); }, kFps * 3));
    engine.Step(2);
    EXPECT_EQ(record->MapLocationDialogue.Get(), nullptr) << "the spot went with its chapter";

    // The map entered again (loaded anew): the spot is placed again until the claim.
    LoadInScenes::Instance()->LoadMissionMap();
    // The wait reads the record's handle anew each frame. The spot placed now is another object
    // than the one held in the local pointer, which must not be used any more.
    EXPECT_TRUE(
        engine.StepUntil([&] { return record->MapLocationDialogue.Get() != nullptr; }, kFps * 20));
    ASSERT_TRUE(ClaimAtTrinidad(4));
}

// The hunt-and-haul quest taken on Trinidad's page shows its own icon on its row of the map's
// quest log.
TEST_F(GovernorBattlesRoadTest, AMultipleQuestsLogRowShowsItsOwnIcon) {
    ASSERT_TRUE(SailToTheMap());
    // The envoy's tidings before it in the third tier were claimed in an earlier run.
    engine::Resources::Load<Quorvale::Quests::SettlementQuestsTab>(
        "settlements/TrinidadGovernor_Level3")
        ->UnlockQuest(2);
    SettlementQuestsUI* page = GovernorPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->_governorQuestItems[5]->TitleText->text(), "2.Hunt and Haul");
    ASSERT_TRUE(TapCard(5));
    ASSERT_TRUE(engine.StepUntil(
        [] { return QuestManager::GetCurrentSettlementQuestData() != nullptr; }, kFps * 10));
    auto record = std::dynamic_pointer_cast<SettlementMultipleQuestData>(
        QuestManager::GetCurrentSettlementQuestData());
    ASSERT_NE(record, nullptr);
    engine::Object::Destroy(page->gameObject());
    engine.Step(2);

    ASSERT_TRUE(
        engine.StepUntil([] { return road::Finger::Blocked("QuestLogButton").empty(); }, kFps * 2))
        << road::Finger::Blocked("QuestLogButton");
    ASSERT_TRUE(finger.Tap("QuestLogButton"));
    engine.Step();
    auto* log = engine::Object::FindObjectOfType<Quorvale::UI::QuestLogUI>();
    ASSERT_TRUE(log && log->GetToggle());
    QuestLogQuestCategory* governor = log->categoryGroups[1].CategoryUI.Get();
    ASSERT_NE(governor, nullptr);
    EXPECT_EQ(governor->TotalQuestCount->text(), "1");
    // The pointer finds controls by name, so the category's header, its first child, gets a name
    // of its own to be tapped by.
    governor->transform()->GetChild(0)->gameObject()->SetName("GovernorBar");
    ASSERT_TRUE(
        engine.StepUntil([] { return road::Finger::Blocked("GovernorBar").empty(); }, kFps * 2))
        << road::Finger::Blocked("GovernorBar");
    ASSERT_TRUE(finger.Tap("GovernorBar"));
    engine.Step();
    QuestObjectiveUI* row = log->questsUI[0].Get();
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->gameObject()->activeInHierarchy()) << "the header opens on its row";
    // Ties the row to the quest just taken, so the icon checked next cannot be that of another
    // quest.
    ASSERT_EQ(row->quest->QuestData, record);
    auto icon = engine::Resources::Load<SpriteAsset>("ui/quests/QuestIcon_HuntAndHaul");
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(row->objectiveIcon->gameObject()->activeInHierarchy()) << "a custom quest's icon";
    EXPECT_EQ(row->objectiveIcon->sprite(), icon->Sprite());
}

TEST_F(GovernorBattlesRoadTest, TheSuddenQuestAppearsAfterItsWaitAndLeadsIntoItsBattle) {
    engine::DateTime now(2026, 6, 1, 10, 0, 0, engine::DateTimeKind::Utc);
    // The clock reads the local variable by reference: time moves only when the test changes it,
    // and stepping the engine does not advance it.
    engine::DateTime::SetClock([&now] { return now; });
    ASSERT_TRUE(SailToTheMap());
    auto* sudden = engine::Object::FindObjectOfType<SuddenQuest>();
    ASSERT_NE(sudden, nullptr);
    ASSERT_NE(sudden->questTimer.Get(), nullptr);
    engine.Step(kFps);
    now = now.AddSeconds(59.0);
    // A full second of frames passes, yet the clock stands at 59 s, so the quest has to stay away.
    // Two seconds more make 61 and bring it out.
    engine.Step(kFps);
    EXPECT_FALSE(sudden->questActive) << "within the minute";
    now = now.AddSeconds(2.0);
    engine.Step(2);
    ASSERT_TRUE(sudden->questActive);
    engine::GameObject* spot = sudden->mapLocation.Get();
    ASSERT_NE(spot, nullptr);
    const engine::Vector3 at = spot->transform()->position();
    EXPECT_LE(std::hypot(at.x, at.z), 2000.0f);

    // The name is copied while the map is still loaded; the list must not be empty, and its last
    // entry is the battle's scene.
    const std::string battle = sudden->randomQuest->Scenes.back();
    ASSERT_TRUE(EnterAndAccept(spot->GetComponent<MapIcon>()));
    ASSERT_TRUE(SceneLoaded(battle)) << battle;
    // Exactly one: the timer has to survive the change of scenes, and no load may add a second.
    EXPECT_EQ(engine::Object::FindObjectsOfType<QuestTimer>().size(), 1u)
        << "one timer, kept across the loads";
}

}  // namespace
}  // namespace governor_battles_road_test

// The governor kill quest and the convoy on the real map and in real battles: the kill quest is
// taken on Havanna's governor page, each of its map spots leads into a battle that strikes it
// off, and the claim at Havanna pays and advances the tier; the convoy sails beside the player
// from battle to battle with its health carried, to its destination.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "content/scenes/Battle.h"
#include "content/scenes/MissionMapScenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Canvas.h"
#include "game/ai/ships/Enemy.h"
#include "game/ai/ships/StoryAlly.h"
#include "game/hub/api/ShopData.h"
#include "game/missions/kinds/PickupMission.h"
#include "game/profile/account/Account.h"
#include "game/profile/account/PlayerData.h"
#include "game/profile/save/SecurePlayerPrefs.h"
#include "game/quests/QuestManager.h"
#include "game/quests/governor/GovernorQuests.h"
#include "game/quests/governor/SettlementCollectQuest.h"
#include "game/quests/governor/SettlementConvoyQuest.h"
#include "game/quests/governor/SettlementKillQuest.h"
#include "game/quests/governor/governorpage/SettlementQuestsTab.h"
#include "game/quests/governor/governorpage/SettlementQuestsUI.h"
#include "game/ships/damage/Health.h"
#include "game/worldmap/mapscene/MissionMap.h"
#include "game/worldmap/mapscene/PlayerMapShip.h"
#include "game/worldmap/mapscene/locations/MapIcon.h"
#include "tests/game/mainroad/RoadGovernor.h"
#include "tests/game/mainroad/RoadPointer.h"
#include "tests/game/mainroad/RoadRun.h"

namespace governor_kinds_road_test {
namespace {

using Quorvale::Quests::SettlementQuestsUI;
using State = Quorvale::Quests::GovernorQuestItem::GovernorQuestState;

constexpr int kFps = 30;

class GovernorKindsRoadTest : public ::testing::Test {
protected:
    GovernorKindsRoadTest() { mainroad::PrepareRun(dataDir.path(), 5150); }
    ~GovernorKindsRoadTest() override {
        QuestManager::SetCurrentSettlementQuest(nullptr);
        mainroad::TearDownRun();
    }

    bool SailToTheMap() { return road::SailToTheMap(engine); }
    bool OnTheMap() { return road::OnTheMap(engine); }

    // Havanna's governor page, as the settlement's window shows it over the map.
    SettlementQuestsUI* GovernorPage() {
        return road::GovernorPage(engine, "settlements/Havanna", "GovernorCard");
    }

    // Havanna's governor gives the quest at `path`, as taken on the map.
    template <class Record>
    static std::shared_ptr<Record> Accept(const char* path) {
        auto quest = Quorvale::Quests::CreateGovernorQuest(
            engine::Resources::Load<SettlementQuestData>(path), path, Factions::Spanish,
            LocationID::Settlement_Havanna);
        return quest ? std::dynamic_pointer_cast<Record>(quest->QuestData) : nullptr;
    }

    // The player's ship heads for `place` and is moved into it.
    void Enter(MapIcon* place) {
        engine::GameObject* player = engine::GameObject::Find(content::MissionMapScenes::kPlayer);
        ASSERT_NE(player, nullptr);
        player->GetComponent<MissionMap::PlayerMapShip>()->SetDestination(place);
        player->transform()->SetPosition(place->transform()->position());
        engine.Step(3);
    }

    // Every enemy sunk as it comes, the victory claimed, back to the map.
    bool WinTheBattle() {
        bool won = false;
        for (int frame = 0; frame < kFps * 90 && !won; ++frame) {
            for (Enemy* e : mainroad::Afloat()) {
                if (dynamic_cast<StoryAlly*>(e)) continue;
                e->health()->TakeDamage(1.0e9f, ProjectileType::Cannonball,
                                        e->transform()->position(), nullptr, nullptr);
            }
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

    // The card of the kill quest "3.Raider Hunt" tapped on Havanna's page; its record.
    void TakeTheRaiderHunt(std::shared_ptr<SettlementKillQuestData>& record) {
        ASSERT_TRUE(engine.StepUntil([] { return road::Finger::Blocked("GovernorCard2").empty(); },
                                     kFps * 2))
            << road::Finger::Blocked("GovernorCard2");
        ASSERT_TRUE(finger.Tap("GovernorCard2"));
        ASSERT_TRUE(engine.StepUntil(
            [] { return QuestManager::GetCurrentSettlementQuestData() != nullptr; }, kFps * 10));
        record = std::dynamic_pointer_cast<SettlementKillQuestData>(
            QuestManager::GetCurrentSettlementQuestData());
        ASSERT_NE(record, nullptr);
    }

    // Each spot of the kill quest `record`, in the order of its ships `ids`, entered and its
    // battle won; each win strikes its ship off.
    void SinkEverySpot(SettlementKillQuestData* record, std::initializer_list<int> ids) {
        ASSERT_NE(record, nullptr);
        for (int id : ids) {
            SCOPED_TRACE(id);
            // The spot of ship `id`, among those placed on this map entry.
            const auto at = std::find(record->ShipsIds.begin(), record->ShipsIds.end(), id);
            ASSERT_NE(at, record->ShipsIds.end());
            const auto slot = static_cast<std::size_t>(at - record->ShipsIds.begin());
            ASSERT_LT(slot, record->_mapLocations.size());
            engine::GameObject* spot = record->_mapLocations[slot].Get();
            ASSERT_NE(spot, nullptr);
            engine.Step(2);
            Enter(spot->GetComponent<MapIcon>());
            ASSERT_TRUE(
                engine.StepUntil([] { return road::Finger::Blocked("Battle").empty(); }, kFps * 2))
                << road::Finger::Blocked("Battle");
            ASSERT_TRUE(finger.Tap("Battle"));
            ASSERT_TRUE(engine.StepUntil(
                [] {
                    return engine::SceneManager::IsLoaded(content::Battle::kMissionDestroy) &&
                           !mainroad::Afloat().empty();
                },
                kFps * 30));
            EXPECT_EQ(PlayerData::CurrentEnemy,
                      record->EnemyShipData[static_cast<std::size_t>(id)]);
            ASSERT_TRUE(WinTheBattle());
            engine.Step(3);
            EXPECT_EQ(std::count(record->ShipsIds.begin(), record->ShipsIds.end(), id), 0);
            EXPECT_EQ(record->_mapLocations.size(), record->ShipsIds.size())
                << "only the spots of the ships left are placed again";
        }
    }

    static bool Fail(const std::string& why) {
        ADD_FAILURE() << why;
        return false;
    }

    engine::TempFolder dataDir{"governorkindsroad"};
    engine::ScriptedInput script;
    engine::EngineTestHarness engine{1.0f / kFps};
    road::Finger finger{script, engine};
};

TEST_F(GovernorKindsRoadTest, AKillQuestIsTakenFoughtSpotBySpotAndClaimedAtTheGovernor) {
    ASSERT_TRUE(SailToTheMap());
    SettlementQuestsUI* page = GovernorPage();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->_governorQuestItems.size(), 3u);
    EXPECT_EQ(page->_governorQuestItems[2]->TitleText->text(), "3.Raider Hunt");
    std::shared_ptr<SettlementKillQuestData> record;
    ASSERT_NO_FATAL_FAILURE(TakeTheRaiderHunt(record));
    EXPECT_EQ(record->TierLevel, 1);
    engine::Object::Destroy(page->gameObject());
    engine.Step(2);
    ASSERT_EQ(record->_mapLocations.size(), 3u) << "the spots are placed on acceptance";

    ASSERT_NO_FATAL_FAILURE(SinkEverySpot(record.get(), {1, 0, 2}));
    EXPECT_TRUE(record->ShipsIds.empty());

    // The count is in the profile's save.
    Account::Instance()->Save();
    const auto saved = Account::Instance()->GetQuestData();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].get(), record.get());

    // The claim on Havanna's page pays the reward a second later and advances the tier.
    const int goldBefore = Account::Instance()->HardCurrency();
    page = GovernorPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->_governorQuestItems[2]->CurrentState, State::Claim);
    ASSERT_TRUE(
        engine.StepUntil([] { return road::Finger::Blocked("GovernorCard2").empty(); }, kFps * 2));
    ASSERT_TRUE(finger.Tap("GovernorCard2"));
    ASSERT_TRUE(
        engine.StepUntil([] { return !QuestManager::GetCurrentSettlementQuestData(); }, kFps * 10));
    engine.Step(kFps * 3);
    EXPECT_EQ(Account::Instance()->HardCurrency() - goldBefore, 600);
    EXPECT_EQ(page->_settlementQuestsTab[1]->GetClaimed(1), 1);
}

// The claim marker in the corner of Havanna's governor tab stays dark while the kill quest is
// under way, lights once its last ship is sunk, and goes out when the tab is tapped.
TEST_F(GovernorKindsRoadTest, HavannasGovernorTabLightsItsClaimMarkerOnceTheKillQuestIsDone) {
    ASSERT_TRUE(SailToTheMap());
    SettlementQuestsUI* page = GovernorPage();
    ASSERT_NE(page, nullptr);
    std::shared_ptr<SettlementKillQuestData> record;
    ASSERT_NO_FATAL_FAILURE(TakeTheRaiderHunt(record));
    engine::Object::Destroy(page->gameObject());
    engine.Step(2);

    ASSERT_NE(road::SailInto(engine, "Havanna"), nullptr);
    ASSERT_TRUE(
        engine.StepUntil([] { return road::Finger::Shown("GovernorTab") != nullptr; }, kFps * 2));
    EXPECT_EQ(road::Finger::Shown("GovernorClaimMarker"), nullptr) << "nothing sunk yet";
    ASSERT_TRUE(finger.Tap("CloseSettlement"));
    engine.Step(3);

    ASSERT_NO_FATAL_FAILURE(SinkEverySpot(record.get(), {0, 1, 2}));
    ASSERT_TRUE(record->IsQuestComplete(LocationID::Settlement_Havanna));
    ASSERT_NE(road::SailInto(engine, "Havanna"), nullptr);
    ASSERT_TRUE(
        engine.StepUntil([] { return road::Finger::Shown("GovernorTab") != nullptr; }, kFps * 2));
    EXPECT_NE(road::Finger::Shown("GovernorClaimMarker"), nullptr) << "the quest can be claimed";
    ASSERT_TRUE(
        engine.StepUntil([] { return road::Finger::Blocked("GovernorTab").empty(); }, kFps * 2))
        << road::Finger::Blocked("GovernorTab");
    ASSERT_TRUE(finger.Tap("GovernorTab"));
    engine.Step(2);
    EXPECT_EQ(road::Finger::Shown("GovernorClaimMarker"), nullptr) << "the tap put it out";
    auto* governor = engine::Object::FindObjectOfType<SettlementQuestsUI>();
    ASSERT_NE(governor, nullptr) << "the tab shows the governor's page";
    EXPECT_TRUE(governor->gameObject()->activeInHierarchy());
}

// The convoy sets out at acceptance; an attacker's battle ends with the convoy at 30 %, which
// the next battle starts from; entering Havanna with the convoy completes the quest.
TEST_F(GovernorKindsRoadTest, AConvoySailsFromBattleToBattleWithItsHealthToItsDestination) {
    ASSERT_TRUE(SailToTheMap());
    // Near Havanna, where the attackers set out, as a captain leaving the settlement would be.
    engine::GameObject* player = engine::GameObject::Find(content::MissionMapScenes::kPlayer);
    ASSERT_NE(player, nullptr);
    player->transform()->SetPosition(content::MissionMapScenes::kSettlement +
                                     engine::Vector3(-250.0f, 0.0f, 150.0f));
    auto record = Accept<SettlementConvoyQuestData>("quests/governor/MerchantConvoy");
    ASSERT_NE(record, nullptr);
    ASSERT_NE(PlayerData::CurrentAlly, nullptr);

    float fraction = 0.3f;
    for (int battle = 1; battle <= 2; ++battle) {
        SCOPED_TRACE(battle);
        // An attacker catches the player; the encounter dialog offers the battle.
        StoryAlly* convoy = road::IntoTheConvoysBattle(engine, finger);
        ASSERT_NE(convoy, nullptr);
        engine.Step(3);
        Health* hull = convoy->health();
        EXPECT_NEAR(hull->CurrentHealth() / hull->StartHealth, battle == 1 ? 1.0f : fraction, 0.01f)
            << "the convoy starts with the health it ended the last battle with";
        if (battle == 1) hull->SetHealth(hull->StartHealth * fraction);
        ASSERT_TRUE(WinTheBattle());
        engine.Step(3);
        // What is carried on is the health the convoy leaves the battle with, which may be a
        // little below what it had when the last enemy sank.
        const float saved = SecurePlayerPrefs::GetFloat("SettlementConvoyHealth", -1.0f);
        EXPECT_NEAR(saved, fraction, 0.1f) << "the convoy keeps the health it was given";
        EXPECT_EQ(SecurePlayerPrefs::GetInt("SettlementConvoyRemainingSpawns", -1), 4 - battle);
        EXPECT_NEAR(PlayerData::ConvoyHealthModifier, saved, 0.01f);
        fraction = saved;
    }

    // Havanna reached with the convoy: complete, and the quest points back to its owner.
    engine::GameObject* havanna = engine::GameObject::Find("Havanna");
    ASSERT_NE(havanna, nullptr);
    Enter(havanna->GetComponent<MapIcon>());
    engine.Step(kFps);
    EXPECT_TRUE(PlayerData::ConvoyQuestComplete);
    EXPECT_EQ(SecurePlayerPrefs::GetInt("SettlementConvoyComplete", -1), 1);
    EXPECT_EQ(PlayerData::CurrentAlly, nullptr);
    EXPECT_TRUE(record->IsQuestComplete(LocationID::None));
    EXPECT_EQ(record->GetRequiredLocations(), std::vector{LocationID::Settlement_Havanna});
}

// A collect quest with 3 of its 5 crates gathered in a lost battle: its spot on the map leads
// into the pickup battle, which sets out only the 2 crates still missing.
TEST_F(GovernorKindsRoadTest, ACollectQuestsNextPickupBattleSetsOutOnlyTheMissingCrates) {
    ASSERT_TRUE(SailToTheMap());
    auto record = Accept<SettlementCollectQuestData>("quests/governor/LostCargo");
    ASSERT_NE(record, nullptr);
    record->SetCurrentAmount(3);
    engine::GameObject* spot = record->_mapLocation.Get();
    ASSERT_NE(spot, nullptr);
    engine.Step(2);
    Enter(spot->GetComponent<MapIcon>());
    ASSERT_TRUE(engine.StepUntil([] { return road::Finger::Blocked("Battle").empty(); }, kFps * 2))
        << road::Finger::Blocked("Battle");
    ASSERT_TRUE(finger.Tap("Battle"));
    EXPECT_TRUE(record->_isActive);
    PickupMission* mission = nullptr;
    ASSERT_TRUE(engine.StepUntil(
        [&] {
            mission = engine::Object::FindObjectOfType<PickupMission>();
            return mission && !mission->pickupTargets.empty();
        },
        kFps * 30));
    EXPECT_EQ(mission->pickupTargets.size(), 2u);
    EXPECT_EQ(mission->GetPickupAmountLeft(), 2);
    EXPECT_EQ(record->CurrentAmount(), 3u);
    EXPECT_FALSE(record->IsQuestComplete(LocationID::Settlement_Havanna));
}

}  // namespace
}  // namespace governor_kinds_road_test

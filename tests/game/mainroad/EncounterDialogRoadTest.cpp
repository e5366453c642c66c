// The world map's encounter dialog with the real content: the player's ship engages a roaming
// ship, the dialog shows that ship's encounter, and Battle loads the battle of the map's
// weather; the story quest's place opens the quest popup, whose fight loads the story battle.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "content/scenes/Battle.h"
#include "content/scenes/MissionMapScenes.h"
#include "content/scenes/MissionMapView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/foundation/scenes/LoadInScenes.h"
#include "game/profile/account/Account.h"
#include "game/profile/account/PlayerData.h"
#include "game/quests/Quest.h"
#include "game/quests/QuestManager.h"
#include "game/quests/factions/NationsManager.h"
#include "game/worldmap/api/MissionMapEvents.h"
#include "game/worldmap/mapscene/MapShip.h"
#include "game/worldmap/mapscene/MissionMap.h"
#include "game/worldmap/mapscene/PlayerMapShip.h"
#include "game/worldmap/mapscene/locations/MapLocation.h"
#include "game/worldmap/mapscene/view/MissionMapIcons.h"
#include "tests/game/mainroad/RoadHarbour.h"
#include "tests/game/mainroad/RoadPointer.h"
#include "tests/game/mainroad/RoadRun.h"

namespace encounter_dialog_road_test {
namespace {

using Controller = MissionMap::MissionMap;
using content::MissionMapView;
using engine::Vector3;

// The tests load the world map, bring the player's ship to an encounter or a quest place, and
// answer the dialog by touch. What follows is read from three places: the controls on the screen,
// the current enemy record and the scenes loaded. The record is the thread between map and battle,
// so the tests compare it before and after the change of scenes.
class EncounterDialogRoadTest : public ::testing::Test {
protected:
    EncounterDialogRoadTest() { mainroad::PrepareRun(dataDir.path(), 5150); }
    ~EncounterDialogRoadTest() override { mainroad::TearDownRun(); }

    // Both conditions are needed: the controller that the tests ask for ships, and the placeholder
    // scene. The wait gives up after 600 frames and returns false.
    bool LoadMap() {
        LoadInScenes::Instance()->LoadMissionMap();
        return engine.StepUntil(
            [] {
                return Controller::Instance() &&
                       engine::SceneManager::IsLoaded(content::Battle::kMapPlaceholder);
            },
            30 * 20);
    }
    // One loaded scene out of the list is enough, since a weather has several maps to choose from;
    // an empty list gives false. Being static, it can be called from the tests' lambdas that
    // capture nothing.
    static bool Loaded(const std::vector<std::string>& scenes) {
        return std::any_of(scenes.begin(), scenes.end(),
                           [](const std::string& s) { return engine::SceneManager::IsLoaded(s); });
    }

    // The finger is built from the script and the engine and must stay below them.
    engine::TempFolder dataDir{"encounterdialog"};
    engine::ScriptedInput script;
    engine::EngineTestHarness engine{1.0f / 30.0f};
    road::Finger finger{script, engine};
};

TEST_F(EncounterDialogRoadTest, AnEngagedShipsDialogShowsItsEncounterAndBattleSailsTheMapsWeather) {
    ASSERT_TRUE(LoadMap());
    engine.Step(30);
    // The tutorial is closed only if it is up, so the test runs the same with or without it.
    if (road::Finger::Shown("TutorialClose")) finger.Tap("TutorialClose");
    engine::GameObject* player = engine::GameObject::Find(content::MissionMapScenes::kPlayer);
    ASSERT_NE(player, nullptr);
    auto* ship = player->GetComponent<MissionMap::PlayerMapShip>();
    MissionMap::MapShip* enemy = nullptr;
    // Takes the first active ship that carries a record. Entries of the list can be null, and a
    // ship without a record may remain in the variable when the loop runs out, which is why the
    // assertion after it checks both.
    for (const auto& roaming : Controller::Instance()->NpcSpawnedShips()) {
        if (roaming && roaming->activeInHierarchy())
            enemy = roaming->GetComponent<MissionMap::MapShip>();
        if (enemy && enemy->ShipData) break;
    }
    ASSERT_TRUE(enemy && enemy->ShipData) << "the map has roaming ships";
    // The places have their icons on the map's overlay: the port, the settlement, the
    // islands and the quest spots.
    auto* icons =
        engine::GameObject::Find(MissionMapView::kIconLayer)->GetComponent<MissionMapIcons>();
    ASSERT_NE(icons, nullptr);
    int ports = 0;
    // Counts only the port's icons, skipping null entries; exactly one is expected, while the
    // total is only given a lower bound.
    for (const auto& icon : icons->Icons())
        if (icon && icon->LocationID == ::LocationID::Hub) ++ports;
    EXPECT_EQ(ports, 1);
    EXPECT_GE(icons->Icons().size(), 8u);
    EXPECT_FALSE(road::Finger::Shown(MissionMapView::kCombatPanel)) << "closed until engaged";

    // The player's ship heads for the tapped enemy and keeps alongside it until it engages.
    ship->SetEnemyTarget(enemy->transform());
    bool asked = false;
    // At most 150 frames, five seconds. The enemy may move, so the player's ship is put back 30
    // units beside it before every step; placed only once, it could fall behind.
    for (int frame = 0; frame < 30 * 5 && !asked; ++frame) {
        player->transform()->SetPosition(enemy->transform()->position() +
                                         engine::Vector3(30.0f, 0.0f, 0.0f));
        engine.Step();
        asked = road::Finger::Shown(MissionMapView::kCombatPanel) != nullptr;
    }
    ASSERT_TRUE(asked) << "the engagement opens the encounter dialog";
    // Pointers are compared: the dialog must work on the engaged ship's own record, not on an
    // equal copy.
    EXPECT_EQ(PlayerData::CurrentEnemy, enemy->ShipData);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "the map stops";
    // One more frame passes before the labels are read. Frames still run while the time scale is
    // zero.
    engine.Step();
    auto* name = engine::GameObject::Find(MissionMapView::kShipName)->GetComponent<engine::Text>();
    EXPECT_EQ(name->text(), enemy->ShipData->Name) << "the name, its trailing blank trimmed";
    EXPECT_EQ(mainroad::CounterText("GemCounter"),
              std::to_string(Account::Instance()->IAPCurrency()))
        << "the gems an escape is bought with";

    // Escape closes it without a battle; the map sails on.
    ASSERT_TRUE(finger.Tap(MissionMapView::kEscapeButton))
        << road::Finger::Blocked(MissionMapView::kEscapeButton);
    EXPECT_FALSE(road::Finger::Shown(MissionMapView::kCombatPanel));
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);

    // Engaged again on a stormy map, Battle loads a battle of that weather.
    Controller::Instance()->CampaignMap = CampaignMap::Overcast;
    ship->SetEnemyTarget(enemy->transform());
    // The flag is still true from the first engagement; left so, the loop below would not run at
    // all.
    asked = false;
    for (int frame = 0; frame < 30 * 5 && !asked; ++frame) {
        player->transform()->SetPosition(enemy->transform()->position() +
                                         engine::Vector3(30.0f, 0.0f, 0.0f));
        engine.Step();
        asked = road::Finger::Shown(MissionMapView::kCombatPanel) != nullptr;
    }
    ASSERT_TRUE(asked);
    // Holding the pointer here lets the check after loading prove that the battle kept this
    // encounter.
    const auto record = PlayerData::CurrentEnemy;
    // An empty text from Blocked means that the button can take a touch; otherwise the text gives
    // the reason and serves as the failure message.
    ASSERT_TRUE(engine.StepUntil(
        [] { return road::Finger::Blocked(MissionMapView::kBattleButton).empty(); }, 30))
        << road::Finger::Blocked(MissionMapView::kBattleButton);
    ASSERT_TRUE(finger.Tap(MissionMapView::kBattleButton));
    ASSERT_TRUE(engine.StepUntil(
        [] {
            return engine::SceneManager::IsLoaded(content::Battle::kMissionDestroy) &&
                   Loaded(LoadInScenes::kOvercastMaps);
        },
        30 * 20));
    EXPECT_EQ(PlayerData::CurrentEnemy, record);
    // The dialog had stopped time at 0, so the battle would stand still if the scale were not put
    // back.
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

// A captain at war with every nation, as sinking their ships brings about: the hunters carry
// their marker, and the player sails the open sea towards the nearest one, tapping only the
// water, until a hunter runs the ship down; its engagement opens the dialog as a chase, which
// Escape alone does not end.
TEST_F(EncounterDialogRoadTest, AShipAtWarRunsThePlayerDownAndTheChaseAsksToFight) {
    // The taps below are computed in screen pixels, so the size of the screen is fixed first.
    engine::Screen::SetResolution(1280, 720);
    // Sets factions 1 to 6 to 0.1, far below a middle standing of 0.5. This is done and saved
    // before the map loads, so the map starts with the hostile standings.
    for (int faction = 1; faction <= 6; ++faction)
        Quorvale::Quests::NationsManager::SetAffinity(static_cast<::Factions>(faction), 0.1f);
    Quorvale::Quests::NationsManager::Save();
    ASSERT_TRUE(LoadMap());
    engine.Step(30);
    if (road::Finger::Shown("TutorialClose")) finger.Tap("TutorialClose");
    engine::Transform* player =
        engine::GameObject::Find(content::MissionMapScenes::kPlayer)->transform();
    int hunts = 0;
    // The handler writes to a local variable by reference and must be removed before the test
    // returns. Nothing between here and the removal may leave the function, so an ASSERT does not
    // belong there.
    MissionMapEvents::OnEnemyPersue.Add(this, [&](engine::Transform*) { ++hunts; });
    // The nearest ship that shows its marker (a hunter, waiting or hunting).
    auto nearestMarked = [&]() -> engine::Transform* {
        engine::Transform* best = nullptr;
        float bestDistance = 0.0f;
        for (const auto& roaming : Controller::Instance()->NpcSpawnedShips()) {
            auto* ship = roaming ? roaming->GetComponent<MissionMap::MapShip>() : nullptr;
            if (!ship || !roaming->activeInHierarchy() || !ship->persueIcon ||
                !ship->persueIcon->gameObject()->activeInHierarchy())
                continue;
            // Squared distances sort the same way as real ones and need no root.
            const float d = (ship->transform()->position() - player->position()).SqrMagnitude();
            // The comma keeps both assignments under the if. On equal distances the ship found
            // first stays.
            if (!best || d < bestDistance) best = ship->transform(), bestDistance = d;
        }
        return best;
    };
    bool asked = false;
    // Up to 90 rounds of one tap and about a second of sailing. Aiming again each round follows a
    // hunter that moves or a different one that has come nearer.
    for (int round = 0; round < 90 && !asked; ++round) {
        // Sailing past a quest spot may open its popup: the player declines and sails on.
        if (road::Finger::Shown(MissionMapView::kQuestEscapeButton) &&
            road::Finger::Blocked(MissionMapView::kQuestEscapeButton).empty())
            finger.Tap(MissionMapView::kQuestEscapeButton);
        if (engine::Transform* hunter = nearestMarked()) {
            // The water a little way from the ship towards the hunter, never the hunter itself.
            engine::Camera* camera = engine::Camera::main();
            const Vector3 from = camera->WorldToScreenPoint(player->position());
            const Vector3 to = camera->WorldToScreenPoint(hunter->position());
            engine::Vector2 towards{to.x - from.x, to.y - from.y};
            // A point behind the camera projects mirrored, so the direction is turned round.
            if (to.z < 0.0f) towards = towards * -1.0f;
            // Scales the offset to 200 pixels. With the player at (640, 360) and the hunter at
            // (1040, 660) the offset (400, 300) has length 500 and becomes (160, 120), a tap at
            // (800, 480). The lower limit of 1 prevents a division by zero when both lie on the
            // same point.
            towards = towards * (200.0f / std::max(towards.Magnitude(), 1.0f));
            const engine::Vector2 at{from.x + towards.x, from.y + towards.y};
            engine::RectTransform* panel = road::Finger::Shown(MissionMapView::kTouchPanel);
            // If a control covers the point, this round makes no tap and the ship simply sails on.
            if (panel && road::Finger::BlockedAt(*panel, at).empty()) {
                engine::Input::SetSource(&script);
                // The touch begins on the current frame and a step carries it out; the end is then
                // written for the next frame, which the first step of the loop below plays.
                script.At(script.currentFrame()).TouchBegin(0, at);
                engine.Step();
                script.At(script.currentFrame()).TouchEnd(0, at);
            }
        }
        for (int i = 0; i < 30 && !asked; ++i) {
            engine.Step();
            asked = road::Finger::Shown(MissionMapView::kCombatPanel) != nullptr;
        }
    }
    // Removed before the assertions, since a failing ASSERT returns at once and would leave the
    // handler pointing at a dead counter.
    MissionMapEvents::OnEnemyPersue.RemoveAll(this);
    ASSERT_TRUE(asked) << "a hunter ran the player down; hunts: " << hunts;
    EXPECT_GT(hunts, 0);
    ASSERT_NE(PlayerData::CurrentEnemy, nullptr);
    engine.Step();
    auto* name = engine::GameObject::Find(MissionMapView::kShipName)->GetComponent<engine::Text>();
    EXPECT_EQ(name->text(), PlayerData::CurrentEnemy->Name);
    ASSERT_TRUE(finger.Tap(MissionMapView::kEscapeButton))
        << road::Finger::Blocked(MissionMapView::kEscapeButton);
    // Unlike the engagement the player sought in the test above, the same tap here brings up a
    // notice and leaves the dialog open.
    EXPECT_TRUE(road::Finger::Shown(MissionMapView::kCannotEscape)) << "a chase is not escaped";
    EXPECT_TRUE(road::Finger::Shown(MissionMapView::kCombatPanel));
}

TEST_F(EncounterDialogRoadTest, TheStoryQuestsPlaceOpensThePopupWhoseFightLoadsTheStoryBattle) {
    auto data = std::make_shared<StoryQuestData>();
    data->QuestType = ::QuestType::Kill;
    data->StoryQuestID = ::StoryQuestID::StoryQuest1;
    ASSERT_TRUE(LoadMap());
    engine.Step(30);
    if (road::Finger::Shown("TutorialClose")) finger.Tap("TutorialClose");
    // The story quest is a static shared with other tests, so the old one is kept and put back at
    // the end.
    const std::shared_ptr<Quest> before = QuestManager::StoryQuest;
    QuestManager::StoryQuest = std::make_shared<Quest>(data);
    MapLocation* place = nullptr;
    // The argument true includes inactive places, as the story place may be switched off; it is
    // activated below.
    for (MapLocation* location : engine::Object::FindObjectsOfType<MapLocation>(true))
        if (location->LocationType == ::LocationType::StoryQuest) place = location;
    ASSERT_NE(place, nullptr);
    place->gameObject()->SetActive(true);
    engine::GameObject* player = engine::GameObject::Find(content::MissionMapScenes::kPlayer);
    // The destination is set first and the ship then moved onto it, so it arrives without the
    // voyage.
    player->GetComponent<MissionMap::PlayerMapShip>()->SetDestination(place);
    player->transform()->SetPosition(place->transform()->position());
    ASSERT_TRUE(engine.StepUntil(
        [] { return road::Finger::Blocked(MissionMapView::kQuestBattleButton).empty(); }, 30))
        << road::Finger::Blocked(MissionMapView::kQuestBattleButton);
    ASSERT_TRUE(finger.Tap(MissionMapView::kQuestBattleButton));
    ASSERT_TRUE(
        engine.StepUntil([] { return engine::SceneManager::IsLoaded("StoryBattle"); }, 30 * 20));
    ASSERT_NE(PlayerData::CurrentEnemy, nullptr);
    EXPECT_TRUE(PlayerData::CurrentEnemy->IsStoryQuest);
    QuestManager::StoryQuest = before;
}

TEST_F(EncounterDialogRoadTest, BattleWithoutAMapControllerTakesTheDefaultCampaignMap) {
    ASSERT_TRUE(LoadMap());
    engine.Step(30);
    if (road::Finger::Shown("TutorialClose")) finger.Tap("TutorialClose");
    // Destruction takes effect with the next step, so the null check must come after it.
    engine::Object::Destroy(Controller::Instance()->gameObject());
    engine.Step();
    ASSERT_EQ(Controller::Instance(), nullptr);
    // A quest's encounter, as a kill quest's spot hands it over.
    PlayerData::CurrentEnemy = content::Battle::RoadEncounter();
    // With no controller to report an engagement, the event is raised by hand to open the dialog.
    MissionMapEvents::StartCombatData(PlayerData::CurrentEnemy);
    ASSERT_TRUE(engine.StepUntil(
        [] { return road::Finger::Blocked(MissionMapView::kBattleButton).empty(); }, 30))
        << road::Finger::Blocked(MissionMapView::kBattleButton);
    ASSERT_TRUE(finger.Tap(MissionMapView::kBattleButton));
    ASSERT_TRUE(engine.StepUntil(
        [] {
            return engine::SceneManager::IsLoaded(content::Battle::kMissionDestroy) &&
                   Loaded(LoadInScenes::kCampaignMaps);
        },
        30 * 20));
}

}  // namespace
}  // namespace encounter_dialog_road_test

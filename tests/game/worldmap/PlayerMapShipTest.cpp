// The player's map ship on the test sea: the engagement with a tapped enemy and with hunters,
// which of the hunt notifications an encounter raises, the record and the saved place; and the
// map camera's zoom, drag and flights at time scale 0, and the speed slider.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/prefabs/MissionMap/MapShips.h"
#include "content/scenes/MapTestSea.h"
#include "content/scenes/MissionMapView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Paths.h"
#include "engine/core/Quaternion.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/StaticPhaseReset.h"
#include "engine/core/testing/TempFolder.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/foundation/content/ContentTypes.h"
#include "game/profile/account/Account.h"
#include "game/profile/account/PlayerData.h"
#include "game/ships/api/PlayerShipData.h"
#include "game/ships/damage/HealthModifierSaveData.h"
#include "game/worldmap/api/MissionMapEvents.h"
#include "game/worldmap/mapscene/AllyMapShip.h"
#include "game/worldmap/mapscene/CombatTimer.h"
#include "game/worldmap/mapscene/MapShip.h"
#include "game/worldmap/mapscene/PlayerMapShip.h"
#include "game/worldmap/mapscene/locations/MapLocation.h"
#include "game/worldmap/mapscene/view/MissionMapCamera.h"
#include "game/worldmap/mapscene/view/TimeSlider.h"

namespace player_map_ship_test {
namespace {

using engine::Vector3;
using MissionMap::MapShip;
using MissionMap::PlayerMapShip;

// One harness step. In steps, the 1.8 s an enemy must stay in range are 54, a departure at 1.7 s
// is step 51, and a wait of 1.9 s is 57.
constexpr float kFrame = 1.0f / 30.0f;

// Puts the player's ship at the origin, holds it there and records what the map events report in
// the fields at the end. A test can then set a distance by a z coordinate alone, let time pass
// with Run() and compare the recorded values.
class PlayerMapShipTest : public ::testing::Test {
protected:
    PlayerMapShipTest() {
        // A data folder of its own: no other test program's profile or preferences reach it.
        engine::Paths::SetDataDir(dataDir.path());
        RegisterContentTypes();
        engine::RegisterPhysicsModule();
        engine::RegisterNavModule();
        engine::SceneManager::LoadScene(content::MapTestSea::kSceneName);
        engine.Step();
        player = content::MissionMapView::PlacePlayer("PlayerShip", Vector3())
                     ->GetComponent<PlayerMapShip>();
        engine.Step(2);
        // It holds its place: the distances of a case are the ones it sets.
        player->agent()->SetSpeed(0.0f);
        player->body()->SetIsKinematic(true);
        MissionMapEvents::OnUpdateCombatTimer.Add(this, [this](float f, IconType icon) {
            // Keeps the latest bar value. A 0 that arrives after the encounter has started is
            // noted separately, because the bar is also set to 0 when an enemy leaves the range.
            bar = f;
            barIcon = icon;
            if (started && f == 0.0f) hiddenAfterStart = true;
        });
        MissionMapEvents::OnStartCombat.Add(this, [this](engine::Transform* t) { started = t; });
        MissionMapEvents::OnSetPersuitCombat.Add(this, [this] { ++persuit; });
        MissionMapEvents::OnSetPersistantCombat.Add(this, [this] { ++persistant; });
    }
    ~PlayerMapShipTest() override {
        // The handlers capture `this`, so the events are cleared before the fixture goes; a later
        // event would otherwise call into a destroyed object.
        engine::ResetStaticPhase(engine::StaticState::Phase::Events);
        MissionMapCamera::ResetRegistry();
        engine::Time::SetTimeScale(1.0f);
        // The folder is switched back in the body, while dataDir still exists; members are
        // destroyed after it.
        engine::Paths::SetDataDir(previousDataDir);
    }

    // A roaming ship standing still `distance` units ahead of the player's ship.
    MapShip* Enemy(float distance) {
        // The player's ship is at the origin, so the z coordinate is the distance, and a negative
        // value puts the enemy behind it.
        engine::GameObject* go = engine::Object::Instantiate(
            engine::Templates::Find(content::MapShips::kMapShip), Vector3(0.0f, 0.0f, distance),
            engine::Quaternion::Identity());
        auto* ship = go->GetComponent<MapShip>();
        // A record of its own for each enemy, so that comparing PlayerData::CurrentEnemy with it
        // tells which ship was met.
        ship->ShipData = std::make_shared<MissionMap::EnemyShipData>();
        ship->SetShipActive(true);
        // Kinematic, so the ship stays put until MoveTo() sets it elsewhere.
        ship->body()->SetIsKinematic(true);
        return ship;
    }
    void MoveTo(MapShip* ship, float distance) {
        ship->transform()->SetPosition(Vector3(0.0f, 0.0f, distance));
    }
    void Run(float seconds) { engine.Step(static_cast<int>(seconds / kFrame + 0.5f)); }

    // The order of these members matters. This one is initialised before the constructor body
    // changes the folder, so it holds the old path. Destruction runs in reverse, so the harness is
    // gone before the temporary folder is removed.
    const std::filesystem::path previousDataDir = engine::Paths::DataDir();
    engine::TempFolder dataDir{"playermapship"};
    engine::EngineTestHarness engine{kFrame};
    PlayerMapShip* player = nullptr;
    // -1 stands for no update yet, since 0 is a real value: the hidden bar.
    float bar = -1.0f;
    IconType barIcon = IconType::None;
    engine::Transform* started = nullptr;
    bool hiddenAfterStart = false;
    int persuit = 0, persistant = 0;
};

// Runs one enemy per row against the same player ship, so each round has to clear what the last
// one left, both in the static profile data and in the ship's targets.
TEST_F(PlayerMapShipTest, AnEnemyThatStaysCloseLongEnoughStartsTheEncounter) {
    enum class Kind { Tapped, Hunter, Convoy };
    struct Case {
        const char* name;
        Kind kind;
        float distance;     // units, where the enemy stands
        // Counted from the moment the enemy is announced. At 1.7 s the encounter is 0.1 s away,
        // which makes this the closest miss in the table.
        float leaveAt;      // seconds; 0: stays
        float leaveTo;      // units
        bool encounter;     // after 1.8 s in range (counted from the last time it came close)
        int persuitEvents;  // SetPersuitCombat, SetPersistantCombat
        int persistantEvents;
    };
    // The ranges differ by kind: 80 units are too far for a tapped enemy, while a hunter engages
    // at 100 and lets go at 106. The last two columns show that a tapped enemy raises neither
    // notification, a hunter the first and a convoy attacker the second.
    const Case cases[] = {
        {"a tapped enemy within 70", Kind::Tapped, 60.0f, 0.0f, 0.0f, true, 0, 0},
        {"a tapped enemy leaving at 1.7 s", Kind::Tapped, 60.0f, 1.7f, 80.0f, false, 0, 0},
        {"a tapped enemy beyond 70", Kind::Tapped, 80.0f, 0.0f, 0.0f, false, 0, 0},
        {"a hunter at 100", Kind::Hunter, 100.0f, 0.0f, 0.0f, true, 1, 0},
        {"a hunter going to 106", Kind::Hunter, 100.0f, 1.0f, 106.0f, false, 0, 0},
        {"a convoy attacker at 100", Kind::Convoy, 100.0f, 0.0f, 0.0f, true, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Static data written by an earlier encounter. Left as it was, the check for a null enemy
        // would fail in rows without an encounter.
        PlayerData::CurrentEnemy = nullptr;
        PlayerData::MapLocationSaveData.Reset();
        started = nullptr;
        hiddenAfterStart = false;
        persuit = persistant = 0;
        MapShip* enemy = Enemy(c.distance);
        engine.Step(2);
        // A tapped enemy is the player's choice and is set on the ship itself; the two hunting
        // kinds announce themselves through events.
        if (c.kind == Kind::Tapped) player->SetEnemyTarget(enemy->transform());
        if (c.kind == Kind::Hunter) MissionMapEvents::EnemyPersue(enemy->transform());
        if (c.kind == Kind::Convoy) MissionMapEvents::EnemyPersuePersistant(enemy->transform());
        if (c.leaveAt > 0.0f) {
            Run(c.leaveAt);
            EXPECT_EQ(started, nullptr);
            // After 1.0 s of 1.8 s the bar stands near 0.56 and after 1.7 s near 0.94, so half is
            // a bound that both leaving rows pass.
            EXPECT_GT(bar, 0.5f) << "the bar fills while in range";
            MoveTo(enemy, c.leaveTo);
            engine.Step(3);
            EXPECT_EQ(bar, 0.0f) << "leaving the range hides the bar";
            // All three flags are checked whatever the kind: leaving the range must end the
            // engagement as a whole, including the part specific to hunters or convoys.
            EXPECT_FALSE(player->initiatingCombat);
            EXPECT_FALSE(player->persutCombatInitiated);
            EXPECT_FALSE(player->persistantCombatInitiated);
            if (c.kind == Kind::Tapped) {
                // Coming back starts again from 0.
                MoveTo(enemy, c.distance);
                // Tells a restart from a resumed count. From 0 the bar is near 1.0 / 1.8 = 0.56,
                // under the limit of 0.65; resumed at 1.7 s, the count would have passed 1.8 s and
                // started the encounter.
                Run(1.0f);
                EXPECT_EQ(started, nullptr);
                EXPECT_LT(bar, 0.65f);
            }
        } else {
            // Three frames more than the 54 that are needed, as the engagement begins in a step
            // after the announcement.
            Run(1.9f);
        }
        EXPECT_EQ(started == enemy->transform(), c.encounter)
            << "the ships at " << player->transform()->position().z << " and "
            << enemy->transform()->position().z;
        if (c.encounter) {
            // Compares the record itself, not its contents: the battle must get the very ship that
            // was met.
            EXPECT_EQ(PlayerData::CurrentEnemy, enemy->ShipData) << "the next battle's enemy";
            EXPECT_EQ(PlayerData::MapLocationSaveData.Position, player->transform()->position());
            EXPECT_TRUE(hiddenAfterStart) << "the bar hides with the encounter";
            if (c.kind != Kind::Tapped) {
                EXPECT_EQ(barIcon, IconType::Combat);
            }
        } else {
            EXPECT_EQ(PlayerData::CurrentEnemy, nullptr);
        }
        EXPECT_EQ(persuit, c.persuitEvents);
        EXPECT_EQ(persistant, c.persistantEvents);
        // The next case starts from a quiet map.
        MissionMapEvents::EnemyPassive(enemy->transform());
        // Both withdrawals are sent whatever the kind was, and the targets are cleared before the
        // enemy is destroyed. The check of inPersuit at the end makes sure that no hunter is
        // carried into the next row.
        MissionMapEvents::DespawnConvoyAttacker(enemy->transform());
        player->SetTargetsNull();
        engine::Object::Destroy(enemy->gameObject());
        engine.Step(3);
        EXPECT_FALSE(player->inPersuit);
    }
}

TEST_F(PlayerMapShipTest, HuntersComeBeforeATappedEnemyAndAGoneConvoyEndsItsEngagement) {
    MapShip* tapped = Enemy(50.0f);
    // 90 units behind the ship: inside a hunter's range but outside the 70 for a tapped enemy. The
    // other ship is closer, at 50, so a choice by distance would pick the wrong one.
    MapShip* hunter = Enemy(-90.0f);
    engine.Step(2);
    player->SetEnemyTarget(tapped->transform());
    MissionMapEvents::EnemyPersue(hunter->transform());
    engine.Step(2);
    EXPECT_EQ(player->combatTarget.Get(), hunter->transform()) << "the hunter is engaged first";
    EXPECT_TRUE(player->persutCombatInitiated);

    // Any ordinary hunter giving up ends a hunter's engagement.
    MissionMapEvents::EnemyPassive(hunter->transform());
    // The flag falls inside the event call, but the new target is chosen in the step that follows.
    EXPECT_FALSE(player->persutCombatInitiated);
    engine.Step();
    EXPECT_EQ(player->combatTarget.Get(), tapped->transform()) << "then the tapped enemy";

    // A convoy attacker that despawns while engaged cannot force the battle any more.
    player->SetTargetsNull();
    engine.Step();
    // The same ship as before, now announced as a convoy attacker; the kind of hunt comes from the
    // event and not from the ship.
    MissionMapEvents::EnemyPersuePersistant(hunter->transform());
    engine.Step(2);
    ASSERT_EQ(player->combatTarget.Get(), hunter->transform());
    EXPECT_TRUE(player->persistantCombatInitiated);
    EXPECT_TRUE(player->enemyAttackDelay) << "a convoy attacker's engagement sounds the attack";
    MissionMapEvents::DespawnConvoyAttacker(hunter->transform());
    // Checked without a step in between: the engagement has to end within the despawn event
    // itself.
    EXPECT_FALSE(player->initiatingCombat);
    EXPECT_EQ(bar, 0.0f);
    // Longer than the 1.8 s of an engagement, so a countdown still running in secret would show up
    // as a started encounter.
    Run(2.0f);
    EXPECT_EQ(started, nullptr);
    EXPECT_FALSE(player->inPersuit);
}

TEST_F(PlayerMapShipTest, AChasedEnemyThatDespawnsLeavesTheShipStopped) {
    // At 300 units the enemy is far outside the range of an engagement, so the ship is merely
    // chasing it.
    MapShip* enemy = Enemy(300.0f);
    engine.Step(2);
    player->SetEnemyTarget(enemy->transform());
    engine.Step(2);
    ASSERT_TRUE(player->targetSet());
    // Its arrival: it becomes inactive and shrinks away.
    MissionMapEvents::ShipBecameInactive(enemy->transform());
    EXPECT_FALSE(player->lockedTarget);
    EXPECT_FALSE(player->targetSet());
    // Clearing the target alone is not enough: an agent left enabled could go on along its old
    // path.
    EXPECT_FALSE(player->agent()->enabled()) << "no destination: the ship stops";
}

// A tapped ship that sails away at a roaming ship's pace is run down and engaged: the chase
// keeps its speed up to the ship instead of braking as for a place to stop at.
TEST_F(PlayerMapShipTest, ATappedShipSailingAwayIsRunDownAndEngaged) {
    // Undoes the hold of the fixture, which this test cannot use: here the ship has to sail by
    // itself.
    player->agent()->SetSpeed(content::MissionMapView::kPlayerSpeed);
    player->body()->SetIsKinematic(false);
    player->transform()->SetPosition(Vector3(0.0f, 0.0f, -400.0f));
    // The chase starts 150 units behind, so the ship must gain at least 80 to come within 70 and
    // then stay there for 1.8 s.
    MapShip* enemy = Enemy(-250.0f);
    engine.Step(2);
    player->SetEnemyTarget(enemy->transform());
    constexpr float kPace = 16.0f;  // units per second, as the roaming ships sail
    float at = -250.0f;
    // At most 750 frames, 25 s, in which the enemy covers 16 x 25 = 400 units, from -250 to 150.
    // The loop ends early once the encounter has started.
    for (int frame = 0; frame < 30 * 25 && !started; ++frame) {
        // Moves the enemy about 0.53 units a frame. It is kinematic, so its pace is exactly this,
        // whatever the player's ship does.
        at += kPace * kFrame;
        MoveTo(enemy, at);
        engine.Step();
    }
    EXPECT_EQ(started, enemy->transform())
        << "the ships "
        << (enemy->transform()->position() - player->transform()->position()).Magnitude()
        << " units apart";
}

TEST_F(PlayerMapShipTest, CompanionsSailBesideTheShipAndASunkOneStaysAway) {
    PlayerShipData* data = Account::Instance()->CurrentPlayerShipData();
    ASSERT_NE(data, nullptr);
    // The account is a shared instance, so its companion list is kept and put back.
    const std::vector<std::string> before = data->Companions;
    data->Companions = {"El_Gigante", "El_Gigante"};
    // Companions are counted from 0, so this is the second one. Both have the same ship id, which
    // means that the saved health must be looked up by place in the list and not by id.
    PlayerData::GetHealthSaveData()->GetCompanionHealth(1)->SetHealth(0.0f);
    player->SpawnCompagnions();
    // Restored right after the spawn and ahead of the checks, because a failing ASSERT leaves the
    // test at once.
    data->Companions = before;
    std::vector<MissionMap::AllyMapShip*> allies;
    // `true` includes inactive objects; without it the sunk companion would not be found and the
    // count would be 1.
    for (auto* ally : engine::Object::FindObjectsOfType<MissionMap::AllyMapShip>(true))
        allies.push_back(ally);
    ASSERT_EQ(allies.size(), 2u);
    EXPECT_TRUE(allies[0]->gameObject()->activeSelf());
    EXPECT_FALSE(allies[1]->gameObject()->activeSelf()) << "its saved health is 0";
    EXPECT_TRUE(allies[0]->shipMesh) << "its model is attached";
    EXPECT_LT((allies[0]->transform()->position() - player->transform()->position()).Magnitude(),
              30.0f);
}

// A saved place comes back only where the sea's navigation mesh is; any other (a damaged save)
// starts the ship at the map's default place, from where it can sail.
TEST_F(PlayerMapShipTest, ASavedPlaceOffTheSeaGivesTheDefaultPlace) {
    const Vector3 defaultPlace(40.0f, 0.0f, 60.0f);
    struct Case {
        const char* name;
        Vector3 saved;
        bool used;
    };
    // Four ways of being off the mesh: far away, below it, just past its edge, and no number at
    // all. The last has a row of its own because comparisons with a NaN are false, so a check that
    // merely looks for values that are too large lets it through.
    const Case cases[] = {
        {"on the sea", {100.0f, 0.0f, -200.0f}, true},
        {"far off the map", {5e6f, 0.0f, -5e6f}, false},
        {"under the sea", {0.0f, -5000.0f, 0.0f}, false},
        {"beyond the sea's edge", {650.0f, 0.0f, 0.0f}, false},
        {"not a number", {std::nanf(""), 0.0f, 0.0f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removed at once and not at the end of a step, so that the old ship is gone before a
        // second one with the same name is placed.
        engine::Object::DestroyImmediate(player->gameObject());
        PlayerData::MapLocationSaveData.Reset();
        // The place is written before the ship is created, because that is when it is taken over.
        // The map state goes with it, as a saved place belongs to one map.
        PlayerData::MapLocationSaveData.Position = c.saved;
        PlayerData::MapLocationSaveData.MissionMapState = MissionMapState::MissionMap;
        player = content::MissionMapView::PlacePlayer("PlayerShip", defaultPlace)
                     ->GetComponent<PlayerMapShip>();
        engine.Step(2);
        const Vector3 at = player->transform()->position();
        EXPECT_EQ(at, c.used ? c.saved : defaultPlace)
            << "at " << at.x << ", " << at.y << ", " << at.z;
    }
}

TEST_F(PlayerMapShipTest, EachBarShowsOnlyForItsIconWhileItFills) {
    auto* timer = engine::GameObject::Create("Bars")->AddComponent<MissionMap::CombatTimer>();
    engine::GameObject* combat = engine::GameObject::Create("CombatBar");
    engine::GameObject* merchant = engine::GameObject::Create("MerchantBar");
    auto* fill = combat->AddComponent<engine::Image>();
    // Switched off while the list is filled, so that enabling it runs with both bars known and can
    // hide them.
    timer->SetEnabled(false);
    // The merchant's bar has no fill image, so an update for it must also work with null.
    timer->CombatTimerObjects = {{IconType::Combat, combat, fill},
                                 {IconType::TravellingMerchant, merchant, nullptr}};
    timer->SetEnabled(true);
    EXPECT_FALSE(combat->activeSelf()) << "hidden when enabled";
    EXPECT_FALSE(merchant->activeSelf());
    struct Case {
        float fraction;
        IconType icon;
        bool combatShown, merchantShown;
    };
    // The rows run on the same timer, so they also test the change from one bar to the other: the
    // second must hide the combat bar that the first showed. A fraction of 0 hides the bar even
    // for its own icon, and None matches no bar.
    for (const Case& c : {Case{0.4f, IconType::Combat, true, false},
                          Case{0.7f, IconType::TravellingMerchant, false, true},
                          Case{0.0f, IconType::TravellingMerchant, false, false},
                          Case{0.5f, IconType::None, false, false}}) {
        MissionMapEvents::UpdateCombatTimer(c.fraction, c.icon);
        EXPECT_EQ(combat->activeSelf(), c.combatShown) << c.fraction;
        EXPECT_EQ(merchant->activeSelf(), c.merchantShown) << c.fraction;
    }
    // Still the value of the first row: the later updates, 0.7, 0 and 0.5, were for other icons
    // and must not reach this image.
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.4f);
}

TEST_F(PlayerMapShipTest, ZoomScalesTheRouteAndTheHarbourButtonSailsToTheLastHub) {
    // The event goes out without a step after it, so the ship has to apply the new sizes inside
    // its handler.
    MissionMapEvents::CameraZoom(0.5f);
    EXPECT_FLOAT_EQ(player->line->startWidth(), 2.0f);
    EXPECT_FLOAT_EQ(player->lineTiling.x, 0.13f);
    EXPECT_FLOAT_EQ(player->targetSprite->localScale().x, 20.0f);

    // Places registered after the ship are tappable too; the harbour button picks the last
    // harbour of the list.
    auto place = [](const char* name, ::LocationType type, Vector3 at) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(at);
        auto* location = go->AddComponent<MapLocation>();
        location->LocationType = type;
        return location;
    };
    // Two harbours followed by a town: the expected place is the last harbour and not the last
    // place in the list. A choice of the first harbour or of the last entry would both be caught.
    place("FirstHarbour", ::LocationType::Hub, {-300.0f, 0.0f, -300.0f});
    MapLocation* last = place("LastHarbour", ::LocationType::Hub, {300.0f, 0.0f, -300.0f});
    place("Town", ::LocationType::Settlement, {300.0f, 0.0f, 300.0f});
    // The type is set after AddComponent, so the steps let the places register with their final
    // type before the button is pressed.
    engine.Step(2);
    MissionMapEvents::PortClicked();
    EXPECT_EQ(player->Destination(), last);
    EXPECT_TRUE(last->isTargeted());
    // The button must do the same as a tap on the place: the ship has a target, and the place
    // knows that it is the one.
    EXPECT_TRUE(player->targetSet());
}

// The camera of the map, on real time while the map stands still.
class MapCameraTest : public PlayerMapShipTest {
protected:
    MapCameraTest() {
        // Set before the camera exists, so that the whole of its work happens at scale 0; anything
        // driven by scaled time would stand still. The base fixture sets the scale back to 1.
        engine::Time::SetTimeScale(0.0f);
        content::MissionMapView::PlaceCamera(500.0f);
        engine.Step(2);
        camera = MissionMapCamera::Registered();
        MissionMapEvents::OnCameraTargetChanged.Add(this, [this](CameraTarget) { ++changes; });
    }
    // A touch as the pinch handler needs it: where the finger is now and how far it has moved, so
    // its earlier position is at - moved.
    static engine::Touch Finger(engine::Vector2 at, engine::Vector2 moved) {
        engine::Touch t;
        t.position = at;
        t.deltaPosition = moved;
        return t;
    }
    MissionMapCamera* camera = nullptr;
    int changes = 0;
};

TEST_F(MapCameraTest, PinchesStayBetween25And90AndDragsFreeTheCameraOnce) {
    ASSERT_NE(camera, nullptr);
    struct Pinch {
        const char* name;
        // Both fingers start 200 pixels from the middle, 400 apart. Spreading by 300 each takes
        // them to 1000 apart; closing by 300 makes them pass each other and end 200 apart.
        float spread;  // pixels each finger moves outwards this frame (negative: inwards)
        float fov;
    };
    for (const Pinch& p :
         {Pinch{"spreading far", 300.0f, 25.0f}, Pinch{"closing far", -300.0f, 90.0f}}) {
        SCOPED_TRACE(p.name);
        // Repeated until the limit is certain to be reached, so that the check is about the bound
        // and not about the size of one pinch.
        for (int i = 0; i < 10; ++i) {
            MissionMapEvents::MapPinch(
                Finger({640.0f - 200.0f - p.spread, 360.0f}, {-p.spread, 0.0f}),
                Finger({640.0f + 200.0f + p.spread, 360.0f}, {p.spread, 0.0f}));
            engine.Step();
        }
        // The target must sit exactly on the limit, while the field of view follows it and is
        // allowed a small remainder.
        EXPECT_FLOAT_EQ(camera->fovTarget, p.fov);
        EXPECT_NEAR(camera->camera()->fieldOfView(), p.fov, 0.01f);
    }
    // The first drag changes the camera from following the player to Free; the other four find it
    // Free already and must not notify again.
    for (int i = 0; i < 5; ++i) {
        MissionMapEvents::CameraDrag(Vector3(600.0f, 300.0f, 0.0f), Vector3(10.0f, 0.0f, 0.0f));
        engine.Step();
    }
    EXPECT_EQ(camera->CameraTarget, CameraTarget::Free);
    EXPECT_EQ(changes, 1) << "one notification for many drags";
    const Vector3 moved = camera->transform()->position();
    // No drag arrives in these steps, so what moves the camera here is the rest of the earlier
    // motion.
    engine.Step(10);
    EXPECT_NE(camera->transform()->position().x, moved.x) << "the drag moves it on real time";
    MissionMapEvents::PlayerClicked();
    EXPECT_EQ(camera->CameraTarget, CameraTarget::Player);
    EXPECT_EQ(changes, 2);
}

TEST_F(MapCameraTest, NearTheMapsEdgeTheCameraStopsFollowingTheShip) {
    ASSERT_NE(camera, nullptr);
    player->transform()->SetPosition({480.0f, 0.0f, 0.0f});
    engine.Step(3);
    // The rightmost x the camera may take: the map's limit, shifted by the camera's present offset
    // from its target. It is read after the steps, because both parts are taken as they are at
    // this zoom.
    const float limit = camera->lerpedOffset.x + camera->mapLimits.x;
    EXPECT_LT(limit, 480.0f) << "the rectangle at this zoom ends before the ship";
    EXPECT_FLOAT_EQ(camera->transform()->position().x, limit);
    player->transform()->SetPosition({100.0f, 0.0f, 0.0f});
    engine.Step(3);
    EXPECT_FLOAT_EQ(camera->transform()->position().x, 100.0f + camera->lerpedOffset.x)
        << "inside it, the camera follows again";
}

TEST_F(MapCameraTest, AFlightToWhereItRestsEndsAtOnceAndAGoneCallerIsNeverCalled) {
    ASSERT_NE(camera, nullptr);
    engine::Transform* spot = engine::GameObject::Find("SpotC")->transform();
    bool first = false, second = false;
    MissionMapEvents::CameraMoveToTarget(spot, [&] { first = true; });
    // Nothing is called yet: the camera still has to travel, unlike in the second flight to the
    // same spot.
    EXPECT_FALSE(first);
    // 75 steps are 2.5 s, half a second more than the flight takes.
    engine.Step(75);
    EXPECT_TRUE(first) << "a flight of 2 s of real time lands at time scale 0";
    MissionMapEvents::CameraMoveToTarget(spot, [&] { second = true; });
    // Checked with no step in between, so a caller must be ready for its callback to run before
    // CameraMoveToTarget() returns.
    EXPECT_TRUE(second) << "already resting there: done at once";
    MissionMapEvents::PlayerClicked();
    EXPECT_EQ(camera->CameraTarget, CameraTarget::MoveToTarget) << "a tap does not call it back";

    // Callers waiting for a camera: one is gone when the next camera registers.
    MissionMapCamera::ResetRegistry();
    engine::GameObject* gone = engine::GameObject::Create("Gone");
    engine::GameObject* stays = engine::GameObject::Create("Stays");
    int goneCalls = 0, staysCalls = 0;
    MissionMapCamera::GetMissionMapCamera(gone, [&](MissionMapCamera*) { ++goneCalls; });
    MissionMapCamera::GetMissionMapCamera(stays, [&](MissionMapCamera*) { ++staysCalls; });
    // The owner goes before the next camera registers. Its request must be dropped then, as its
    // callback may refer to things that went with it.
    engine::Object::Destroy(gone);
    engine.Step();
    engine::GameObject* another = engine::GameObject::Create("AnotherCamera");
    // Added before MissionMapCamera, which works on the Camera of the same object.
    another->AddComponent<engine::Camera>();
    another->AddComponent<MissionMapCamera>();
    engine.Step(2);
    EXPECT_EQ(goneCalls, 0);
    EXPECT_EQ(staysCalls, 1);
}

TEST_F(MapCameraTest, TheSliderPausesOnceResumesOnceAndRestoresTheScale) {
    std::vector<bool> pauses;
    // Records the notifications in order, so a repeated one shows up as an extra element.
    MissionMapEvents::OnMapPaused.Add(this, [&](bool p) { pauses.push_back(p); });
    engine::GameObject* go = engine::GameObject::Create("Slider");
    go->SetActive(false);
    auto* slider = go->AddComponent<engine::Slider>();
    // Raised before values are set, so that 1.5 and 2.0 lie within the slider's range.
    slider->SetMaxValue(2.0f);
    go->AddComponent<TimeSlider>()->slider = slider;
    go->SetActive(true);
    // On activation the time scale is taken from the saved preference, or is 1 if none is saved.
    // This replaces the 0 set by the fixture.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(),
                    engine::PlayerPrefs::GetFloat(TimeSlider::kPrefKey, 1.0f));
    // Traced from a running map: 0 pauses (true), the second 0 changes nothing, 1.5 resumes
    // (false), 2.0 is still running, 0 pauses again (true) and 0.5 resumes (false).
    for (float v : {0.0f, 0.0f, 1.5f, 2.0f, 0.0f, 0.5f}) slider->SetValue(v);
    EXPECT_EQ(pauses, (std::vector<bool>{true, false, true, false}));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
    engine::Object::Destroy(go);
    engine.Step();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f) << "the map's scene gone, the scale is 1";
    // Destroying the slider resets the running time scale but not the player's choice, which stays
    // at 0.5 for the next visit to the map.
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat(TimeSlider::kPrefKey, 1.0f), 0.5f);
    engine::PlayerPrefs::DeleteKey(TimeSlider::kPrefKey);
}

}  // namespace
}  // namespace player_map_ship_test

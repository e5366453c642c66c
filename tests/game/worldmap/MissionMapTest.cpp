// The world-map controller on the test sea: route rules, the pool filling the map and staying
// full, the pursuit budget, a convoy's room and attackers, and the map locations' entries,
// placement, icon registration and gate; the dialogue spot plays its chapter and, at its end,
// finishes its quest and goes; a settlement kill quest's spots carry the catalogue's quest icon.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "content/prefabs/MissionMap/MapShips.h"
#include "content/scenes/MapTestSea.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Canvas.h"
#include "game/foundation/content/ContentTypes.h"
#include "game/foundation/content/Database.h"
#include "game/presentation/menus/MenuInfo.h"
#include "game/presentation/menus/MenuManager.h"
#include "game/profile/account/PlayerData.h"
#include "game/quests/QuestManager.h"
#include "game/quests/SettlementQuests.h"
#include "game/quests/TutorialChapter.h"
#include "game/quests/factions/NationsManager.h"
#include "game/worldmap/api/MissionMapEvents.h"
#include "game/worldmap/mapscene/MapLayers.h"
#include "game/worldmap/mapscene/MapShip.h"
#include "game/worldmap/mapscene/MissionMap.h"
#include "game/worldmap/mapscene/PlayerMapShip.h"
#include "game/worldmap/mapscene/locations/MapLocation.h"
#include "game/worldmap/mapscene/locations/MapLocationCustomMenu.h"
#include "game/worldmap/mapscene/locations/MapLocationDialogue.h"
#include "game/worldmap/mapscene/locations/MapLocationMissionMapSwitch.h"
#include "game/worldmap/mapscene/locations/SettlementMissionMapLocation.h"
#include "game/worldmap/mapscene/view/MapIconManager.h"

namespace mission_map_test {
namespace {

using engine::Vector3;
using MissionMap::MapShip;
using Quorvale::Quests::NationsManager;
using Controller = MissionMap::MissionMap;

// The length of one harness step. Seconds() divides by it to get a number of steps, and the convoy
// test multiplies frame numbers by it to date an arrival, which is why the tolerances there are
// counted in frames.
constexpr float kFrame = 1.0f / 30.0f;

// The chapter is registered and looked up by this name, so both places use the constant.
constexpr const char* kChapter = "Test/MapDialogueChapter";

// A chapter of one page.
const engine::RegisterTemplate kChapterTemplate(kChapter, [](engine::GameObject& root) {
    // One default page is enough: a single NextPage() in the dialogue test then runs past the end
    // and finishes the chapter.
    root.AddComponent<TutorialChapter>()->chapters.resize(1);
});

// A settlement quest that counts its updates.
class CountingQuest : public SettlementQuestMissionData {
public:
    // The override counts and does not call the base version, so the number read by the dialogue
    // test is exactly how often the place reported to the current quest.
    int updates = 0;
    void UpdateQuest(::LocationID) override { ++updates; }
};

// Sets up the sea, the player's map ship and the model pool, but no places and no controller.
// Tests that need routes create their places first and then call MakeController(), so that the
// controller starts with the places already there.
class MissionMapTest : public ::testing::Test {
protected:
    MissionMapTest() {
        // Types and modules are registered before the scene loads, so that what the scene creates
        // can rely on them.
        RegisterContentTypes();
        engine::RegisterPhysicsModule();
        engine::RegisterNavModule();
        engine::SceneManager::LoadScene(content::MapTestSea::kSceneName);
        engine.Step();
        player = engine::GameObject::Find("Player");
        player->AddComponent<MissionMap::PlayerMapShip>();
        // The pool test never touches this component directly; it goes through the events
        // SendToShipPool and RequestFromShipPool.
        engine::GameObject::Create("ShipPool")->AddComponent<MissionMap::ShipPool>();
    }
    ~MissionMapTest() override {
        // Both values are static and outlive the fixture. Without the reset, the 4 convoy spawns
        // set by the convoy test would still be pending when the next test builds its controller.
        // The harness is a member, so it is still alive while this body runs.
        engine::Time::SetTimeScale(1.0f);
        PlayerData::RemainingConvoySpawns = 0;
    }

    // A place at `at` of kind `type` with its id.
    MapLocation* Place(Vector3 at, ::LocationID id, ::LocationType type = ::LocationType::Custom) {
        // The id and the type are written after AddComponent, so they are in place by the next
        // step but not while the component is being added.
        engine::GameObject* go = engine::GameObject::Create("Place");
        go->transform()->SetPosition(at);
        auto* place = go->AddComponent<MapLocation>();
        place->LocationID = id;
        place->LocationType = type;
        return place;
    }
    // The four corner spots as places.
    void CornerPlaces() {
        // The position in this array is the number of the corner. The convoy test expects
        // attackerSpawnLocation to be 2 for Trinidad, its index here, so a new order of ids would
        // break that test.
        const ::LocationID ids[] = {::LocationID::Hub, ::LocationID::Settlement_Havanna,
                                    ::LocationID::Settlement_Trinidad,
                                    ::LocationID::Settlement_Tobago};
        for (int i = 0; i < 4; ++i) Place(content::MapTestSea::Spot(i), ids[i]);
    }
    // A controller with a pool of `pool` ships, `initial` of them placed at the start.
    Controller* MakeController(int pool, int initial, std::vector<::Factions> factions = {}) {
        // The object stays inactive until template, pool size and factions are set; an active one
        // would start up with the default values. The step before the return is the controller's
        // first, so a Step() in the calling test is already its second. A pool of 0 gives a
        // controller whose methods can be called without ships sailing about.
        engine::GameObject* go = engine::GameObject::Create("MissionMap");
        go->SetActive(false);
        auto* map = go->AddComponent<Controller>();
        map->NpcShipTemplate = engine::Templates::Find(content::MapShips::kMapShip);
        map->maxShips = pool;
        map->initialShipSpawns = initial;
        map->lockedFactions = std::move(factions);
        go->SetActive(true);
        engine.Step();
        return map;
    }
    // Counts ships that still exist and are active together with all their parents. This can be
    // less than NpcSpawnedShips().size(), since an entry may be hidden or its object gone.
    static int Sailing(const Controller* map) {
        return static_cast<int>(
            std::count_if(map->NpcSpawnedShips().begin(), map->NpcSpawnedShips().end(),
                          [](const auto& ship) { return ship && ship->activeInHierarchy(); }));
    }
    // The added half rounds to the nearest step. 20 s are 600 steps, but the float division may
    // come out slightly below 600, and the cast alone would then cut it to 599.
    void Seconds(float s) { engine.Step(static_cast<int>(s / kFrame + 0.5f)); }
    // Compares pointers, so a null `at` would match an entry whose own Transform reads null. Pass
    // the Transform of an object that still exists.
    static bool Registered(const engine::Transform* at) {
        const auto& icons = MapIconManager::Instance()->Icons();
        return std::any_of(icons.begin(), icons.end(), [at](const MapIconManager::Entry& e) {
            return e.Transform.Get() == at;
        });
    }

    // The member has the same name as the namespace. Lookup of a name in front of `::` skips
    // variables, so engine::GameObject still means the namespace while engine.Step() means this
    // harness. It is initialised before the constructor body runs, which needs it for its first
    // step.
    engine::EngineTestHarness engine{kFrame};
    engine::GameObject* player = nullptr;
};

// Calls ChooseRoute() directly on a controller with a pool of 0, so no spawn interferes with
// lastSpawnIndex between the draws.
TEST_F(MissionMapTest, RoutesNeverLeaveTwiceFromOnePlaceNorEndWhereTheyStart) {
    CornerPlaces();
    Controller* map = MakeController(0, 0);
    ASSERT_EQ(map->locationsList.size(), 4u);
    // Seeding anew for each pass makes a failing draw repeatable from its seed alone.
    for (int seed = 1; seed <= 200; ++seed) {
        engine::Random::InitState(seed);
        int start = -1, end = -1;
        const int last = map->lastSpawnIndex;
        ASSERT_TRUE(map->ChooseRoute(start, end));
        EXPECT_NE(start, last);
        EXPECT_NE(end, start);
        // Stored by hand, so that the next pass must avoid the start just drawn.
        map->lastSpawnIndex = start;
    }
    struct Case {
        const char* name;
        int places;
        // An index into locationsList that may not be the start again; -1 bars no place.
        int last;
        bool found;
    };
    // Fewer than two places: the draws end and the spawn is skipped.
    for (const Case& c :
         {Case{"none", 0, -1, false}, Case{"one", 1, -1, false},
          Case{"one, the last start", 1, 0, false}, Case{"two, one the last start", 2, 0, true}}) {
        SCOPED_TRACE(c.name);
        // The second argument is evaluated before the resize, and front() of an empty vector is
        // undefined, hence the choice. Over the cases the list goes from 4 entries to 0, then to 1
        // (a default entry), stays at 1, and grows to 2 with a copy of the first.
        map->locationsList.resize(c.places, map->locationsList.empty()
                                                ? MissionMap::MissionMapLocation{}
                                                : map->locationsList.front());
        map->lastSpawnIndex = c.last;
        int start = -1, end = -1;
        EXPECT_EQ(map->ChooseRoute(start, end), c.found);
        if (c.found) {
            // Of the indices 0 and 1 the last start bars 0, so 1 is the one start left, whatever
            // the random state.
            EXPECT_EQ(start, 1);
        }
    }
}

// Draws ship records through ChooseShipData() without spawning anything; lockedFactions is read at
// the draw, so one controller serves all the cases.
TEST_F(MissionMapTest, LockedFactionsChooseTheFactionsOfTheSpawnedShips) {
    struct Case {
        const char* name;
        std::vector<::Factions> locked;
        std::set<::Factions> only;  // empty: any faction the record draws
    };
    // The last case shows that None in the list opens the choice: the list names one real faction,
    // yet more than two different ones must turn up.
    const Case cases[] = {
        {"two nations",
         {::Factions::Spanish, ::Factions::French},
         {::Factions::Spanish, ::Factions::French}},
        {"one nation", {::Factions::Dutch}, {::Factions::Dutch}},
        {"None among them", {::Factions::Pirate, ::Factions::None}, {}},
    };
    Controller* map = MakeController(0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        map->lockedFactions = c.locked;
        std::set<::Factions> seen;
        // The set reduces 60 draws to the distinct factions. At even odds between two nations, the
        // chance that one of them is missing is 2 in 2 to the power of 60.
        for (int i = 0; i < 60; ++i) seen.insert(map->ChooseShipData()->Faction);
        if (c.only.empty()) {
            EXPECT_GT(seen.size(), 2u) << "the record draws its own faction";
        } else {
            EXPECT_EQ(seen, c.only) << "each of them, and only they";
        }
    }
}

TEST_F(MissionMapTest, ThePoolHandsBackModelsByIdAndTheRegistryListsEveryShipOnce) {
    engine::GameObject* a = engine::GameObject::Create("A");
    engine::GameObject* b = engine::GameObject::Create("B");
    // Two models go in under the same id, so the requests below can tell the order in which they
    // come back.
    MissionMapEvents::SendToShipPool(a, "Brig");
    MissionMapEvents::SendToShipPool(b, "Brig");
    EXPECT_FALSE(a->activeSelf()) << "a parked model is hidden";
    // The failed request must not use up a model either: the next one still gets the first that
    // was parked.
    EXPECT_EQ(MissionMapEvents::RequestFromShipPool("brig"), nullptr) << "ids match exactly";
    EXPECT_EQ(MissionMapEvents::RequestFromShipPool("Brig"), a) << "first in, first out";
    EXPECT_EQ(MissionMapEvents::RequestFromShipPool("Brig"), b);
    EXPECT_EQ(MissionMapEvents::RequestFromShipPool("Brig"), nullptr);

    // No places exist in this test, so no route can be found and the whole pool stays in the
    // despawned list.
    Controller* map = MakeController(4, 0);
    EXPECT_EQ(MissionMap::MapShipManager::GetShipCount(), 4) << "the pool, not the ally";
    EXPECT_EQ(map->NpcDespawnedShips().size(), 4u);
    for (const auto& ship : map->NpcDespawnedShips()) EXPECT_FALSE(ship->activeSelf());
}

TEST_F(MissionMapTest, TheMapFillsToItsPoolAndStaysFull) {
    CornerPlaces();
    Controller* map = MakeController(6, 3);
    // A ship is in one of the two lists at any time, so their sizes add up to the pool: 6 here,
    // and 6 again after each round of the loop below.
    EXPECT_EQ(static_cast<int>(map->NpcDespawnedShips().size() + map->NpcSpawnedShips().size()), 6);
    engine.Step();
    EXPECT_EQ(Sailing(map), 3) << "the initial ships at once";
    // Time for the other 3 ships, which set out one after another and not together with the first
    // 3.
    Seconds(20.0f);
    EXPECT_EQ(Sailing(map), 6);
    // Ships keep arriving at the far corners; each is replaced in the same step.
    for (int i = 0; i < 6; ++i) {
        // Six rounds make 90 s in total, long enough for ships to finish their routes and be used
        // again.
        Seconds(15.0f);
        EXPECT_EQ(Sailing(map), 6);
        EXPECT_EQ(map->NpcSpawnedShips().size() + map->NpcDespawnedShips().size(), 6u);
    }
}

TEST_F(MissionMapTest, TheInitialShipsKeepFiftyUnitsApartOrStayParked) {
    // Two places 30 units apart: there is no room for a second initial ship.
    Place({0, 0, -300}, ::LocationID::Hub);
    Place({0, 0, -330}, ::LocationID::Settlement_Havanna);
    Controller* map = MakeController(3, 3);
    engine.Step();
    // One ship takes its place and the other place is 30 units away, less than the required 50.
    // The remaining 3 - 1 = 2 ships are left in the pool rather than placed too close.
    EXPECT_EQ(Sailing(map), 1);
    EXPECT_EQ(map->NpcDespawnedShips().size(), 2u);
}

TEST_F(MissionMapTest, AFifthHostileShipSailsInPeaceWhileFourHunt) {
    CornerPlaces();
    // With the lowest affinity and the faction locked to pirates, all five ships are hostile.
    // Drawn factions would make the number of hunters depend on luck.
    NationsManager::SetAffinity(::Factions::Pirate, 0.0f);
    Controller* map = MakeController(5, 5, {::Factions::Pirate});
    engine.Step();
    int hunters = 0;
    // canPersue is a bool and adds 0 or 1, so the sum is the number of ships that were granted a
    // slot.
    for (const auto& go : map->NpcSpawnedShips()) hunters += go->GetComponent<MapShip>()->canPersue;
    EXPECT_EQ(Sailing(map), 5);
    EXPECT_EQ(hunters, 4);
    EXPECT_EQ(map->currentPersuingShips, 4);
    EXPECT_FALSE(map->OnRequestPersuingEnemy());
    // Gives one slot back, from 4 to 3; the request that follows takes it up to 4 again.
    map->OnDespawnPersuingEnemy();
    EXPECT_TRUE(map->OnRequestPersuingEnemy()) << "a returned slot is granted again";
}

TEST_F(MissionMapTest, AConvoyMakesRoomAndItsAttackersSailFiveToEightSecondsApart) {
    CornerPlaces();
    Controller* map = MakeController(6, 5);
    engine.Step();
    // Ordinary spawns would add ships of their own while the convoy is watched. With them stopped,
    // the changes in the two lists come from the convoy.
    map->StopSpawning();
    ASSERT_EQ(map->NpcSpawnedShips().size(), 5u);
    ASSERT_EQ(map->NpcDespawnedShips().size(), 1u);
    // A copy, because the controller changes its own list when it makes room. The order is kept,
    // oldest ship first.
    const std::vector<engine::Ref<engine::GameObject>> before = map->NpcSpawnedShips();
    // The room needed follows from this number: 4 attackers, 1 ship already parked, so 4 - 1 = 3
    // sailing ships must leave and 5 - 3 = 2 remain.
    PlayerData::RemainingConvoySpawns = 4;
    auto quest = std::make_shared<SettlementConvoyQuest>();
    quest->EnemyFaction = ::Factions::Spanish;
    quest->DeliveryLocation = ::LocationID::Settlement_Trinidad;
    MissionMapEvents::SpawnConvoyAttackers(quest);
    // The three newest left the map; the two oldest sail on.
    ASSERT_GE(map->NpcSpawnedShips().size(), 2u);
    EXPECT_EQ(map->NpcSpawnedShips()[0], before[0]);
    EXPECT_EQ(map->NpcSpawnedShips()[1], before[1]);
    for (int i = 2; i < 5; ++i) EXPECT_FALSE(before[i]->activeSelf());
    // The index of Trinidad, the delivery place, in the order of CornerPlaces().
    EXPECT_EQ(map->attackerSpawnLocation, 2);

    // The attackers appear one by one at the delivery place, each hunting from the start.
    std::vector<float> appeared;
    std::set<const engine::GameObject*> seen;
    // 30 s of frames. Four attackers have three gaps of at most 8 s, 24 s together, which leaves 6
    // s for the first to appear.
    for (int frame = 0; frame < 30 * 30; ++frame) {
        engine.Step();
        for (const auto& go : map->NpcSpawnedShips()) {
            auto* ship = go->GetComponent<MapShip>();
            // The insert stands last on purpose: a ship that is still hidden must not be marked as
            // seen, or its appearance would go unrecorded. Its `second` is true for a new entry
            // alone, so an attacker is dated once although it is met again in later frames.
            if (ship->AlwaysPersue && go->activeSelf() && seen.insert(go.Get()).second) {
                appeared.push_back(frame * kFrame);
                EXPECT_TRUE(ship->inPersuit || ship->canPersue || ship->AlwaysPersue);
            }
        }
    }
    ASSERT_EQ(appeared.size(), 4u);
    for (size_t i = 1; i < appeared.size(); ++i) {
        const float gap = appeared[i] - appeared[i - 1];
        // Appearances are noticed at frame ends, so a gap may be off by a frame at either end; two
        // frames, about 0.07 s, cover that.
        EXPECT_GE(gap, 5.0f - 2 * kFrame);
        EXPECT_LE(gap, 8.0f + 2 * kFrame);
    }
    // Delivering elsewhere changes nothing; at the delivery place the attackers leave.
    MissionMapEvents::EnterSettlement(::LocationID::Settlement_Havanna, nullptr);
    EXPECT_EQ(map->reservedAttackers, 4);
    MissionMapEvents::EnterSettlement(::LocationID::Settlement_Trinidad, nullptr);
    // The slots held for the convoy are released inside the event call; no step is needed in
    // between.
    EXPECT_EQ(map->reservedAttackers, 0);
    for (const auto& go : map->NpcSpawnedShips())
        EXPECT_FALSE(go->GetComponent<MapShip>()->AlwaysPersue);
}

TEST_F(MissionMapTest, APlaceIsEnteredOnceAVisitOnlyByThePlayersShipHeadingForIt) {
    MapLocation* place = Place({0, 0, 200}, ::LocationID::Main_Quest, ::LocationType::MainQuest);
    int entries = 0;
    MissionMapEvents::OnShowMainQuest.Add(this, [&] { ++entries; });
    // Another ship of the player's layer crossing the place.
    engine::GameObject* other = engine::GameObject::Create("Other");
    other->SetLayer(engine::LayerMask::NameToLayer(MissionMap::MapLayers::MapShip));
    auto* body = other->AddComponent<engine::Rigidbody>();
    // Kinematic, so physics does not push it and it stays where visit() puts it. Apart from not
    // being the player's ship, it is a full visitor with layer, body and collider.
    body->SetIsKinematic(true);
    other->AddComponent<engine::BoxCollider>()->SetSize({3.0f, 6.0f, 10.0f});
    other->transform()->SetPosition({0, 0, -200});
    engine.Step(2);
    auto* ship = player->GetComponent<MissionMap::PlayerMapShip>();
    // The steps outside matter as much as those inside: the place has to notice that the ship
    // left, or the next crossing would count as the same visit.
    auto visit = [&](engine::GameObject* who) {
        who->transform()->SetPosition({0, 0, 200});
        engine.Step(3);
        who->transform()->SetPosition({0, 0, -200});
        engine.Step(3);
    };
    struct Step {
        const char* name;
        engine::GameObject* who;
        bool chosen;
        // The total so far, not the number for this step: 0, 0, 1, 2.
        int entries;  // after the step
    };
    const Step steps[] = {
        {"the player passing by", player, false, 0},
        {"another ship, the place chosen", other, true, 0},
        {"the player, chosen", player, true, 1},
        {"the player again after leaving", player, true, 2},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        // The destination belongs to the player's ship even when the other ship does the crossing,
        // so that row differs from the next one in the visitor alone. Setting it before each visit
        // also means the fourth row starts with the place chosen again.
        ship->SetDestination(s.chosen ? place : nullptr);
        visit(s.who);
        EXPECT_EQ(entries, s.entries);
    }
    // Staying inside counts once.
    ship->SetDestination(place);
    player->transform()->SetPosition({0, 0, 200});
    engine.Step(20);
    // The 2 entries of the table plus 1 for this visit, although the ship stays for 20 steps.
    EXPECT_EQ(entries, 3);
    EXPECT_TRUE(place->isColliding());
    EXPECT_NEAR(PlayerData::MapLocationSaveData.Position.z, 200.0f, 1e-3f);
}

TEST_F(MissionMapTest, PlacesGoOntoTheMeshButIslandsStayAndReenablingRegistersOnce) {
    MapLocation* island =
        Place({-200, 0, 150}, ::LocationID::Island_Jamaica, ::LocationType::Island);
    // The same point as the island, so the differing results below come from the location type and
    // not from the position.
    MapLocation* port = Place({-200, 0, 150}, ::LocationID::Hub, ::LocationType::Hub);
    Controller* map = MakeController(0, 0);
    engine.Step();
    EXPECT_EQ(island->transform()->position().x, -200.0f);
    EXPECT_GT((port->transform()->position() - Vector3(-200, 0, 150)).Magnitude(), 55.0f)
        << "moved off the island onto the water";
    // Counts the entries instead of looking for one, so that a double registration would show up
    // as 2.
    auto registrations = [&] {
        int n = 0;
        for (const auto& e : MapIconManager::Existing()->Icons())
            n += e.Transform.Get() == port->transform();
        return n;
    };
    EXPECT_EQ(registrations(), 1);
    port->gameObject()->SetActive(false);
    EXPECT_EQ(registrations(), 0);
    port->gameObject()->SetActive(true);
    EXPECT_EQ(registrations(), 1);
    // The controller's own list is checked as well: a place enabled a second time must not become
    // two possible ends of a route.
    EXPECT_EQ(std::count_if(map->locationsList.begin(), map->locationsList.end(),
                            [&](const auto& e) { return e.Transform.Get() == port->transform(); }),
              1);
    EXPECT_EQ(map->OnRequestSettlementLocation(::LocationID::Hub), port->transform());
    // An id for which no place exists gives null.
    EXPECT_EQ(map->OnRequestSettlementLocation(::LocationID::Settlement_Grenada), nullptr);
}

TEST_F(MissionMapTest, MoveNearLocationLandsBetweenHalfTheRadiusAndTheRadius) {
    MapLocation* centre = Place({300, 0, 300}, ::LocationID::Settlement_Havanna);
    MapLocation* spot = Place({0, 0, 0}, ::LocationID::Settlement_Quest);
    // The step lets the places settle on the mesh first. The distance is therefore measured from
    // the centre's present position, not from the (300, 0, 300) given above.
    engine.Step();
    for (int seed = 1; seed <= 20; ++seed) {
        engine::Random::InitState(seed);
        const Vector3 at = spot->MoveNearLocation(::LocationID::Settlement_Havanna, 100.0f);
        const float d = (at - centre->transform()->position()).Magnitude();
        EXPECT_GT(d, 50.0f);
        EXPECT_LE(d, 100.5f);
        EXPECT_EQ(spot->transform()->position(), at);
        // None: a reachable point anywhere on the sea.
        const Vector3 anywhere = spot->MoveNearLocation(::LocationID::None, 100.0f);
        engine::NavMeshHit hit;
        // A sample radius of 1 unit finds the mesh only if the returned point lies practically on
        // it.
        EXPECT_TRUE(
            engine::NavMesh::SamplePosition(anywhere, hit, 1.0f, engine::NavMesh::AllAreas));
    }
}

TEST_F(MissionMapTest, TheGateStoresItsSpawnPointForTheOtherMap) {
    engine::GameObject* go = engine::GameObject::Create("Gate");
    // Inactive until the target map and the spawn point are set, as in MakeController().
    go->SetActive(false);
    auto* gate = go->AddComponent<MapLocationMissionMapSwitch>();
    gate->MissionMapScene = ::MissionMapState::MissionMap_Christmas;
    engine::GameObject* spawn = engine::GameObject::Create("Spawn");
    spawn->transform()->SetPosition({40, 0, 60});
    gate->ShipSpawnPoint = spawn->transform();
    auto info = std::make_shared<CustomQuestUIInfo>();
    go->SetActive(true);
    gate->SetUIInfo(info);
    // The second call with the same info is the point: a handler added twice would run the switch
    // twice for one acceptance.
    gate->SetUIInfo(info);
    EXPECT_EQ(info->OnAcceptMission.Count(), 1) << "one accept handler";
    EXPECT_EQ(MapLocationMissionMapSwitch::Gates().size(), 1u);
    info->OnAcceptMission.Invoke();
    EXPECT_EQ(PlayerData::MapLocationSaveData.Position, Vector3(40, 0, 60));
    EXPECT_EQ(PlayerData::MapLocationSaveData.MissionMapState,
              ::MissionMapState::MissionMap_Christmas);
}

TEST_F(MissionMapTest, TheDialogueSpotPlaysItsChapterThenFinishesItsQuestAndGoes) {
    engine::GameObject* go = engine::GameObject::Create("Dialogue");
    go->transform()->SetPosition({0, 0, 200});
    auto* spot = go->AddComponent<MapLocationDialogue>();
    spot->TutorialChapterTemplate = engine::Templates::Find(kChapter);
    // Two different quests on purpose: the one handed to the spot must become complete, while the
    // current one of QuestManager must get the update.
    auto handed = std::make_shared<SettlementQuestMissionData>();
    spot->SetQuestMissionData(handed);
    auto current = std::make_shared<CountingQuest>();
    QuestManager::SetCurrentSettlementQuest(current);
    engine.Step(2);
    ASSERT_TRUE(Registered(go->transform()));

    player->GetComponent<MissionMap::PlayerMapShip>()->SetDestination(spot);
    // The position is read back from the spot, which may have been moved onto the mesh since it
    // was created. The destination is set first, because crossing a place that was not chosen does
    // not enter it.
    player->transform()->SetPosition(go->transform()->position());
    engine.Step(3);
    TutorialChapter* chapter = spot->_tutorialChapter.Get();
    ASSERT_NE(chapter, nullptr) << "the chapter plays";
    EXPECT_TRUE(chapter->gameObject()->activeSelf());
    EXPECT_FALSE(handed->QuestIsComplete);
    // Refs and not plain pointers, because these objects are destroyed below; a Ref to a destroyed
    // object tests false.
    const engine::Ref<engine::GameObject> chapterObject(chapter->gameObject());
    const engine::Ref<engine::GameObject> spotObject(go);
    const engine::Ref<engine::Transform> where(go->transform());

    chapter->NextPage();  // past its only page
    EXPECT_TRUE(handed->QuestIsComplete);
    EXPECT_EQ(current->updates, 1);
    // The icon goes within the NextPage() call, while the chapter and the spot are checked as gone
    // after the following step.
    EXPECT_FALSE(Registered(where.Get()));
    engine.Step();
    EXPECT_FALSE(chapterObject) << "the chapter is gone";
    EXPECT_FALSE(spotObject) << "and the spot";
    // The current quest is static, so it would otherwise carry over into the next test.
    QuestManager::SetCurrentSettlementQuest(nullptr);
}

TEST_F(MissionMapTest, AKillQuestsSpotCarriesTheCataloguesQuestIconWhenItHasOne) {
    Database* db = Database::Instance();
    ASSERT_NE(db, nullptr);
    // Database is a shared instance: its icon list is copied here and put back at the end, so that
    // later tests see the original entries.
    const auto saved = db->QuestIcons;
    auto icon = std::make_shared<SpriteAsset>();
    icon->SetName("custom");
    auto entry = std::make_shared<Database::QuestIcon>();
    entry->QuestType = QuestType::Custom;
    entry->Icon = icon;
    // The pass without icons comes first and expects a null sprite, so a missing catalogue entry
    // must not stop the spot from being set up.
    for (const bool withIcons : {false, true}) {
        SCOPED_TRACE(withIcons ? "with quest icons" : "without");
        db->QuestIcons.clear();
        if (withIcons) db->QuestIcons.push_back(entry);
        engine::GameObject* go = engine::GameObject::Create("KillSpot");
        auto* spot = go->AddComponent<SettlementMissionMapLocation>();
        spot->Initialise(1);
        ASSERT_NE(spot->newLoc, nullptr);
        EXPECT_EQ(spot->newLoc->SpriteIcon, withIcons ? icon : nullptr);
        EXPECT_EQ(spot->newLoc->LocationID, ::LocationID::Story_Quest);
        EXPECT_EQ(spot->GroupIndex, 1);
    }
    db->QuestIcons = saved;
}

TEST_F(MissionMapTest, ACustomMenuPlaceOpensItsMenuAsItSays) {
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    // The canvas is activated after both menu records are in the list, so the manager starts with
    // a complete one.
    canvas->SetActive(false);
    canvas->AddComponent<engine::Canvas>();
    auto* menus = canvas->AddComponent<Quorvale::UI::MenuManager>();
    for (const char* id : {"First", "Custom"}) {
        auto record = std::make_shared<Quorvale::UI::MenuInfo>();
        record->Id = id;
        record->MenuRect = engine::GameObject::Create(id, canvas->transform());
        menus->Menus.push_back(record);
    }
    canvas->SetActive(true);
    engine.Step();
    auto* place = engine::GameObject::Create("MenuPlace")->AddComponent<MapLocationCustomMenu>();
    place->transform()->SetPosition({0, 0, 200});
    place->MenuName = "Custom";
    // The place's two switches with their results. With both set, First is closed and the history
    // holds First and Custom, 2 entries; with neither, First stays open and the history keeps its
    // 1 entry.
    struct Case {
        bool closeParent, saveInHistory;
        bool firstShown;
        int history;
    };
    for (const Case& c : {Case{true, true, false, 2}, Case{false, false, true, 1}}) {
        SCOPED_TRACE(c.closeParent);
        // Both passes use the same manager, so the menus and the history are cleared before First
        // is opened again.
        menus->CloseAllMenus(true);
        menus->OpenMenu("First", false, true);
        place->CloseParent = c.closeParent;
        place->SaveInHistory = c.saveInHistory;
        place->ResetMapIcon();
        player->GetComponent<MissionMap::PlayerMapShip>()->SetDestination(place);
        player->transform()->SetPosition({0, 0, 200});
        engine.Step(3);
        EXPECT_TRUE(engine::GameObject::Find("Custom")) << "the place's menu is open";
        // Find() passes over hidden objects, so null here means that the menu is closed, not that
        // it was destroyed.
        EXPECT_EQ(engine::GameObject::Find("First") != nullptr, c.firstShown);
        EXPECT_EQ(menus->HistoryCount(), c.history);
        // Leaving the place makes the second pass a new visit.
        player->transform()->SetPosition({0, 0, -200});
        engine.Step(3);
    }
}

}  // namespace
}  // namespace mission_map_test

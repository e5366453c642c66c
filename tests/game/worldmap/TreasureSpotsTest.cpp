// Treasure spots on the world map: the fade by the ship's squared distance and what may be
// picked, which entries of a spot find its treasure, the seasonal hunt's treasure touched only
// by the player's ship, the artifact window's claim, and the winter map's tree, faded only between
// its scene's start and stop.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/StaticPhaseReset.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/economy/achievements/BattleConditions.h"
#include "game/profile/account/PlayerData.h"
#include "game/worldmap/api/MissionMapEvents.h"
#include "game/worldmap/mapscene/locations/ArtifactFoundWindows.h"
#include "game/worldmap/mapscene/locations/ChristmasTreasureLocation.h"
#include "game/worldmap/mapscene/locations/MapTreasure.h"
#include "game/worldmap/mapscene/locations/TreasureFade.h"
#include "game/worldmap/mapscene/locations/TreasureHunt.h"
#include "game/worldmap/mapscene/locations/TreasureLocation.h"

namespace treasure_spots_test {
namespace {

using engine::Vector3;

class TreasureSpotsTest : public ::testing::Test {
protected:
    TreasureSpotsTest() {
        engine::RegisterPhysicsModule();
        player = engine::GameObject::Create("Player");
        // Code that needs the player's ship asks for it through this event, so the handler must be
        // in place before such a component starts. It reads `player` at each request.
        MissionMapEvents::OnRequestPlayer.Add(this, [this] { return player->transform(); });
    }
    ~TreasureSpotsTest() override {
        // The handlers capture the fixture, so the static events are reset before its members are
        // destroyed.
        engine::ResetStaticPhase(engine::StaticState::Phase::Events);
        engine.Reset();
    }

    engine::EngineTestHarness engine{1.0f / 30.0f};
    engine::GameObject* player = nullptr;
};

TEST_F(TreasureSpotsTest, TheSpotFadesInBySquaredDistanceAndIsPickedOnlyWhenVisible) {
    struct Case {
        float d2;
        float alpha;
        bool selectable;
    };
    engine::GameObject* spot = engine::GameObject::Create("Spot");
    auto* renderer = spot->AddComponent<engine::MeshRenderer>();
    auto material = std::make_shared<engine::Material>("Spot");
    // Red, green and blue all differ, so a fade that touched more than the alpha could not pass
    // unnoticed.
    material->SetColor("_Color", engine::Color(0.2f, 0.4f, 0.6f, 1.0f));
    renderer->SetSharedMaterial(material);
    TreasureFade fade;
    fade.fadeRenderers.push_back({{engine::Ref<engine::Renderer>(renderer)}, "_Color"});
    // Prepare fills fadeMaterials from the renderer list and sets the alpha to 0, although the
    // source material had 1. Step works on these materials, so Prepare has to come first.
    fade.Prepare();
    ASSERT_EQ(fade.fadeMaterials.size(), 1u);
    const auto& own = fade.fadeMaterials[0].Material;
    EXPECT_EQ(own->GetColor("_Color").a, 0.0f) << "a spot starts invisible";
    // The alpha fits (10000 - d2) / 5000 held between 0 and 1: 7500 gives 0.5, 9960 gives 0.008,
    // and 5000 or less gives 1. Picking starts somewhere between alpha 0.008 and 0.02, not at the
    // first trace of visibility. The order matters too: 7500 followed by 10000 checks that a
    // selectable spot becomes unselectable again.
    for (const Case c :
         {Case{20000.0f, 0.0f, false}, Case{7500.0f, 0.5f, true}, Case{10000.0f, 0.0f, false},
          Case{9960.0f, 0.008f, false}, Case{9900.0f, 0.02f, true}, Case{5000.0f, 1.0f, true},
          Case{100.0f, 1.0f, true}}) {
        SCOPED_TRACE(c.d2);
        // The spot stays at the origin, so a ship at sqrt(d2) along x is at squared distance d2,
        // within rounding.
        player->transform()->SetPosition({std::sqrt(c.d2), 0.0f, 0.0f});
        fade.Step(spot->transform(), player->transform(), nullptr);
        EXPECT_NEAR(own->GetColor("_Color").a, c.alpha, 1e-4f);
        EXPECT_NEAR(own->GetColor("_Color").b, 0.6f, 1e-6f) << "only the alpha fades";
        EXPECT_EQ(fade.treasureSelectable, c.selectable);
    }
    // Standing still does not rewrite the material.
    own->SetColor("_Color", engine::Color(0.2f, 0.4f, 0.6f, 0.3f));
    fade.Step(spot->transform(), player->transform(), nullptr);
    // The ship is still at squared distance 100, where a rewrite would give alpha 1. The hand-set
    // 0.3 survives only if Step skips the material when nothing has changed.
    EXPECT_EQ(own->GetColor("_Color").a, 0.3f);
}

TEST_F(TreasureSpotsTest, OnlyThePlayersShipHeadingForTheSpotFindsItsTreasure) {
    struct Case {
        const char* what;
        bool targeted;
        bool byPlayer;
        bool found;
    };
    engine::GameObject* other = engine::GameObject::Create("Roamer");
    // Each of the first two cases fails just one condition, so neither being the destination nor
    // being the player is enough alone.
    for (const Case c :
         {Case{"not the destination", false, true, false}, Case{"another ship", true, false, false},
          Case{"the destination", true, true, true}}) {
        SCOPED_TRACE(c.what);
        // The ID is static and outlives a case, so it is cleared before each one.
        PlayerData::CurrentTreasureID = TreasureID::None;
        int entered = 0;
        MissionMapEvents::OnEnterTreasureLocation.Add(this, [&] { ++entered; });
        auto* spot = engine::GameObject::Create("Spot")->AddComponent<MapTreasure>();
        spot->TreasureID = TreasureID::Treasure_4;
        spot->SetIsTargeted(c.targeted);
        spot->TriggerEnter((c.byPlayer ? player : other)->transform());
        EXPECT_EQ(entered, c.found ? 1 : 0);
        EXPECT_EQ(PlayerData::CurrentTreasureID,
                  c.found ? TreasureID::Treasure_4 : TreasureID::None);
        if (c.found) {
            EXPECT_FALSE(spot->isTargeted()) << "a second entry needs a new tap";
            // The first entry used up the target, so the same ship entering again leaves the count
            // at 1.
            spot->TriggerEnter(player->transform());
            EXPECT_EQ(entered, 1);
        }
        // The handler refers to `entered`, a local of this pass of the loop. Left in place, it
        // would be called in the next pass with a dead reference.
        MissionMapEvents::OnEnterTreasureLocation.RemoveAll(this);
    }
}

// The hunt's treasure as its trigger sees a collider come in.
class TouchedTreasure : public MissionMap::TreasureLocation {
public:
    using TreasureLocation::OnTriggerEnter;
};

TEST_F(TreasureSpotsTest, TheHuntsTreasureOpensItsWindowOnlyForThePlayersShip) {
    // The collider sits on a child of the player, not on the player itself, so the treasure has to
    // recognise a ship from any collider below its transform.
    engine::GameObject* hull = engine::GameObject::Create("Hull", player->transform());
    auto* playerCollider = hull->AddComponent<engine::SphereCollider>();
    engine::GameObject* roamer = engine::GameObject::Create("Roamer");
    auto* roamerCollider = roamer->AddComponent<engine::SphereCollider>();
    engine::GameObject* sensor = engine::GameObject::Create("Sensor");
    auto* sensorCollider = sensor->AddComponent<engine::SphereCollider>();
    sensorCollider->SetIsTrigger(true);

    auto* treasure = engine::GameObject::Create("Treasure")->AddComponent<TouchedTreasure>();
    int opened = 0;
    treasure->OnContactEntered = [&] { ++opened; };
    // The trigger method is called directly, so no physics step or real overlap is involved: the
    // test covers only the choice of who counts.
    treasure->OnTriggerEnter(*roamerCollider);
    treasure->OnTriggerEnter(*sensorCollider);
    EXPECT_EQ(opened, 0) << "a roaming ship or a sensing sphere opens nothing";
    treasure->OnTriggerEnter(*playerCollider);
    EXPECT_EQ(opened, 1);
}

// The winter tree as its trigger sees a collider come in.
class TouchedTree : public ChristmasTreasureLocation {
public:
    using ChristmasTreasureLocation::OnTriggerEnter;
};

TEST_F(TreasureSpotsTest, TheWinterTreeFadesEveryTenthOfASecondBetweenItsStartAndStop) {
    engine::GameObject* eye = engine::GameObject::Create("Camera");
    eye->SetTag("MainCamera");
    eye->AddComponent<engine::Camera>();
    // Above and behind the origin, so the star cannot already be facing the camera and its
    // rotation has to change from identity.
    eye->transform()->SetPosition({0.0f, 50.0f, -50.0f});
    engine::GameObject* holder = engine::GameObject::Create("Tree");
    auto* renderer = holder->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(std::make_shared<engine::Material>("Tree"));
    auto* tree = holder->AddComponent<TouchedTree>();
    tree->fade.fadeRenderers.push_back({{engine::Ref<engine::Renderer>(renderer)}, "_Color"});
    engine::GameObject* star = engine::GameObject::Create("Star", holder->transform());
    tree->fade.faceCameraTransforms.emplace_back(star->transform());
    // Squared distance 7500 is the half-way point of the fade, so a running fade shows 0.5, which
    // differs from both the starting 0 and the full 1.
    player->transform()->SetPosition({std::sqrt(7500.0f), 0.0f, 0.0f});
    engine.Step();  // its start prepares the fade and asks for the player's ship
    ASSERT_TRUE(tree->initialized);
    EXPECT_EQ(tree->player.Get(), player->transform());
    const auto alpha = [&] {
        return tree->fade.fadeMaterials.at(0).Material->GetColor("_Color").a;
    };
    // Six frames are 0.2 s, long enough for two fade steps if the fade were running from the
    // start.
    engine.Step(6);
    EXPECT_EQ(alpha(), 0.0f) << "no fade before its scene starts it";

    tree->FadeStart();
    // The first step comes in the first frame after FadeStart, without waiting a tenth of a
    // second. The main camera is looked up by then as well.
    engine.Step();
    EXPECT_NEAR(alpha(), 0.5f, 1e-4f);
    EXPECT_EQ(tree->_mainCam.Get(), eye->transform());
    EXPECT_NE(star->transform()->rotation(), engine::Quaternion::Identity())
        << "turned to the camera";
    // At 10 units the squared distance is 100, so the next fade step has to give full visibility.
    player->transform()->SetPosition({10.0f, 0.0f, 0.0f});
    engine.Step();
    EXPECT_NEAR(alpha(), 0.5f, 1e-4f) << "the next step comes a tenth of a second later";
    // With the frame before, this makes four frames or about 0.133 s, just past the tenth of a
    // second between steps. One frame alone was only 0.033 s.
    engine.Step(3);
    EXPECT_NEAR(alpha(), 1.0f, 1e-4f);

    tree->FadeStop();
    // Far out of range: one more fade step would bring the alpha to 0, so an alpha of 1 proves
    // that none ran.
    player->transform()->SetPosition({500.0f, 0.0f, 0.0f});
    engine.Step(6);
    EXPECT_NEAR(alpha(), 1.0f, 1e-4f) << "stopped, it keeps its visibility";

    // Without a main camera the fade ends by itself.
    engine::Object::DestroyImmediate(eye);
    tree->FadeStart();
    engine.Step(2);
    EXPECT_FALSE(tree->Fading());
    // The player is still 500 units away, so the unchanged alpha shows that the fade ended before
    // applying a step, not after one.
    EXPECT_NEAR(alpha(), 1.0f, 1e-4f);

    // Only the player's ship touching it runs its scene's action.
    engine::GameObject* hull = engine::GameObject::Create("Hull", player->transform());
    auto* playerCollider = hull->AddComponent<engine::SphereCollider>();
    auto* roamerCollider =
        engine::GameObject::Create("Roamer")->AddComponent<engine::SphereCollider>();
    int touched = 0;
    tree->OnContactEntered = [&] { ++touched; };
    tree->OnTriggerEnter(*roamerCollider);
    EXPECT_EQ(touched, 0);
    tree->OnTriggerEnter(*playerCollider);
    EXPECT_EQ(touched, 1);
}

TEST_F(TreasureSpotsTest, AClaimMarksTheSpotFoundAndAClosedWindowClaimsNothing) {
    engine::GameObject* holder = engine::GameObject::Create("Hunt");
    auto* hunt = holder->AddComponent<MissionMap::TreasureHunt>();
    hunt->HuntType = TreasureHuntType::Easter;
    std::vector<engine::GameObject*> spots;
    for (int i = 0; i < 3; ++i) {
        spots.push_back(engine::GameObject::Create("Spot"));
        // The position in this list is the spot's index, shared with the call to OnLocationEnter
        // and with the flags in saveData, so the two lists need the same length and order.
        hunt->TreasureLocations.emplace_back(spots.back()->transform());
    }
    auto* treasure =
        engine::GameObject::Create("Treasure")->AddComponent<MissionMap::TreasureLocation>();
    hunt->TreasureTrigger = treasure;
    hunt->treasureLocation = treasure->transform();
    hunt->data = std::make_shared<Quorvale::Achievements::BeaconsPresentsCondition>();
    hunt->data->saveData = {false, false, false};
    std::vector<TreasureHuntType> found;
    MissionMapEvents::OnChristmasTreasureFound.Add(
        this, [&](TreasureHuntType type) { found.push_back(type); });

    // The treasure's fade ends by itself without a main camera, so one has to exist for Fading to
    // hold true after the entry below.
    engine::GameObject* eye = engine::GameObject::Create("Camera");
    eye->SetTag("MainCamera");
    eye->AddComponent<engine::Camera>();
    // Entering shows the treasure, starts its fade and settles which spot a later claim marks:
    // index 1 here.
    hunt->OnLocationEnter(spots[1]->transform(), 1);
    EXPECT_TRUE(treasure->gameObject()->activeSelf());
    EXPECT_TRUE(treasure->Fading());
    // Leaving stops the fade but does not forget the spot. The claim further down still marks
    // index 1.
    hunt->OnLocationExit(spots[1]->transform());
    EXPECT_FALSE(treasure->Fading());

    // A window closed without its claim button claims nothing.
    auto* window =
        engine::GameObject::Create("Window")->AddComponent<MissionMap::ArtifactFoundWindows>();
    window->OnClaim = [hunt] { hunt->ClaimTreasure(); };
    // Closing comes before the click on purpose: a click that arrives after the close must no
    // longer reach the claim.
    window->MenuClose();
    window->OnButtonClick();
    EXPECT_TRUE(found.empty());
    EXPECT_EQ(hunt->data->saveData, (std::vector<bool>{false, false, false}));

    // The action is set again because the earlier one has no effect after the close. Each showing
    // of the window needs its own.
    window->OnClaim = [hunt] { hunt->ClaimTreasure(); };
    window->OnButtonClick();
    // The second click must find nothing left to claim, or the found event would be raised twice
    // for one treasure.
    window->OnButtonClick();
    EXPECT_EQ(found, std::vector<TreasureHuntType>{TreasureHuntType::Easter}) << "claimed once";
    // Only the flag at the entered index turns true. That spot and the treasure are then hidden,
    // while a spot not yet found stays on the map.
    EXPECT_EQ(hunt->data->saveData, (std::vector<bool>{false, true, false}));
    EXPECT_FALSE(spots[1]->activeSelf());
    EXPECT_FALSE(treasure->gameObject()->activeSelf());
    EXPECT_TRUE(spots[0]->activeSelf());
}

}  // namespace
}  // namespace treasure_spots_test

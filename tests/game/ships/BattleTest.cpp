// The player's ship in the test sea: it sails under scripted keys, and its broadside, fired on
// the side the camera looks to, sinks a target with pooled shells.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/prefabs/Battle/Essentials.h"
#include "content/scenes/TestSea.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/StaticPhaseReset.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/RigidbodyConstraints.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/foundation/content/ContentTypes.h"
#include "game/foundation/content/Database.h"
#include "game/foundation/events/EventManager.h"
#include "game/hub/api/ShipStats.h"
#include "game/ships/api/PlayerShipData.h"
#include "game/ships/control/Player.h"
#include "game/ships/core/BattleLayers.h"
#include "game/ships/core/ShipInfo.h"
#include "game/ships/core/ShipProfile.h"
#include "game/ships/damage/Health.h"
#include "game/ships/damage/HealthModifierSaveData.h"
#include "game/ships/weapons/Fireable.h"
#include "game/ships/weapons/PlayerFireable.h"
#include "game/ships/weapons/SpawnPool.h"

namespace battle_test {
namespace {

using engine::Vector3;

class BattleTest : public ::testing::Test {
protected:
    BattleTest() {
        ShipProfile::Set(nullptr);
        RegisterContentTypes();
        engine::RegisterPhysicsModule();
        engine::RegisterNavModule();
        engine::Input::Install();
        BattleLayers::Ensure();
        engine::SceneManager::LoadScene(content::TestSea::kSceneName);
        engine.Step();
    }
    ~BattleTest() override {
        engine::Input::SetSource(nullptr);
        engine::ResetStaticPhase(engine::StaticState::Phase::Events);
    }

    static engine::GameObject* Spawn(const char* path, Vector3 at = {},
                                     engine::Quaternion rotation = engine::Quaternion::Identity()) {
        return engine::Object::Instantiate(engine::Templates::Find(path), at, rotation);
    }

    // The player's ship with the input manager and the pools, placed at `at` facing +z.
    Player* SetUpBattle(Vector3 at, Vector3 poolsAt = {}) {
        Spawn(content::Essentials::kSpawnManager, poolsAt);
        Spawn(content::Essentials::kInputManager);
        engine::GameObject* ship = Spawn(content::Essentials::kPlayer, at);
        EXPECT_NE(ship, nullptr);
        engine.Step();  // Start: the hull is spawned
        return ship ? ship->GetComponent<Player>() : nullptr;
    }

    // A box on the enemy layer with a Health of `hull`.
    Health* Target(Vector3 at, float hull) {
        engine::GameObject* go = engine::GameObject::Create("Target");
        go->SetLayer(engine::LayerMask::NameToLayer("Enemy"));
        go->SetTag("Enemy");
        go->transform()->SetPosition(at);
        auto* body = go->AddComponent<engine::Rigidbody>();
        body->SetUseGravity(false);
        body->SetMass(500.0f);
        body->SetConstraints(engine::RigidbodyConstraints::FreezePosition |
                             engine::RigidbodyConstraints::FreezeRotation);
        go->AddComponent<engine::BoxCollider>()->SetSize({3.0f, 4.0f, 12.0f});
        auto* health = go->AddComponent<Health>();
        health->StartHealth = hull;
        health->ResetHealth();
        return health;
    }

    engine::EngineTestHarness engine;
};

TEST_F(BattleTest, PlayerShipSailsAndTurnsUnderScriptedKeys) {
    engine::Transform* registered = nullptr;
    EventManager::OnRegisterPlayer.Add([&](engine::Transform* t) { registered = t; });
    Player* player = SetUpBattle({-100.0f, 0.0f, -100.0f});
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(registered, player->transform());
    EXPECT_GT(player->Speed, 0.0f) << "top speed comes from the ship's stats";
    ASSERT_FALSE(player->fireables.empty()) << "the hull's gun slots became weapon groups";

    engine::ScriptedInput script;
    // Up sets one sail after the other: full sail.
    script.At(0).KeyPress(engine::KeyCode::UpArrow);
    script.At(2).KeyPress(engine::KeyCode::W);
    script.At(150).KeyDown(engine::KeyCode::RightArrow);
    script.At(240).KeyUp(engine::KeyCode::RightArrow);
    engine::Input::SetSource(&script);

    std::vector<float> speedFractions;
    EventManager::OnPlayerSpeedChanged.Add([&](float f) { speedFractions.push_back(f); });
    engine.Step(150);
    const Vector3 straight = player->transform()->position();
    EXPECT_GT(straight.z, -100.0f + 10.0f) << "sailed forward";
    EXPECT_NEAR(straight.x, -100.0f, 0.5f) << "kept its course";
    EXPECT_NEAR(straight.y, 0.0f, 1e-3f) << "held at sea level";
    ASSERT_FALSE(speedFractions.empty());
    EXPECT_GT(speedFractions.back(), 0.5f);

    engine.Step(90);
    const float yaw = player->transform()->eulerAngles().y;
    EXPECT_GT(yaw, 20.0f);
    EXPECT_LT(yaw, 180.0f);
    EXPECT_GT(player->transform()->position().x, straight.x + 2.0f) << "turned to starboard";
}

// The ship starts with the hull fraction it ended the last battle with, and keeps the record
// up to date after every hull change.
TEST_F(BattleTest, SavedHullFractionCarriesOver) {
    std::shared_ptr<HealthModifierSaveData> saved = ShipProfile::Get().GetHealthSaveData();
    saved->SetHealth(0.5f);
    Player* player = SetUpBattle({0.0f, 0.0f, -100.0f});
    ASSERT_NE(player, nullptr);
    Health* hull = player->GetComponent<Health>();
    EXPECT_FLOAT_EQ(hull->CurrentHealth(), hull->StartHealth * 0.5f);
    EXPECT_FLOAT_EQ(saved->Health(), 0.5f);
    EXPECT_EQ(hull->StartCrew, static_cast<int>(player->MaxCrew));
    engine.StepSeconds(1.2f);
    hull->TakeDamage(hull->StartHealth * 0.05f, ProjectileType::MortarBall, {}, nullptr, nullptr);
    EXPECT_LT(saved->Health(), 0.46f);
    EXPECT_FLOAT_EQ(saved->Health(), hull->CurrentHealth01());

    // A repair added to the record resets the hull.
    const float before = saved->Health();
    saved->Add(0.25f, true);
    EXPECT_NEAR(hull->CurrentHealth01(), before + 0.25f, 1e-5f);
}

// A ship whose record lists companions brings them along by its hull, each with its own saved
// hull; a companion without hull stays hidden, and a repair replaces a sunk
// one with a new ship.
TEST_F(BattleTest, CompanionsSailAlongWithTheirSavedHull) {
    engine::Templates::Register("Test/Companion", [](engine::GameObject& root) {
        root.AddComponent<Health>()->StartHealth = 200.0f;
        root.AddComponent<CharacterShip>();
    });
    std::shared_ptr<HealthModifierSaveData> saved = ShipProfile::Get().GetHealthSaveData();
    saved->GetCompanionHealth(1)->SetHealth(0.5f);
    saved->GetCompanionHealth(2)->SetHealth(0.0f);
    Player* player = SetUpBattle({0.0f, 0.0f, -100.0f});
    ASSERT_NE(player, nullptr);
    auto data =
        std::make_shared<PlayerShipData>(*dynamic_cast<PlayerShipData*>(player->Data.get()));
    data->Companions = {"", "El_Gigante", "El_Gigante"};
    player->Data = data;
    player->CompanionTemplate = engine::Templates::Find("Test/Companion");
    saved->Add(0.0f, true);  // the record is applied again, as after a repair

    ASSERT_EQ(player->_companions.size(), 3u);
    EXPECT_FALSE(player->_companions[0]) << "an empty id brings no ship";
    CharacterShip* first = player->_companions[1].Get();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->gameObject()->activeSelf());
    // The test hull has no companion places: a companion starts 10 m from it.
    EXPECT_NEAR(Vector3::Distance(first->transform()->position(),
                                  player->ShipInfo->transform()->position()),
                10.0f, 0.01f);
    EXPECT_FLOAT_EQ(first->health()->CurrentHealth(), first->health()->StartHealth * 0.5f);
    EXPECT_EQ(first->ShipSaveStats, player->ShipSaveStats);
    ASSERT_TRUE(player->_companions[2]);
    EXPECT_FALSE(player->_companions[2]->gameObject()->activeSelf()) << "no hull left";

    first->health()->TakeDamage(1.0e9f, ProjectileType::Cannonball, {}, nullptr, nullptr);
    ASSERT_FALSE(first->health()->IsAlive());
    saved->Add(0.0f, true);
    EXPECT_NE(player->_companions[1].Get(), first) << "a sunk companion is replaced";
    engine::Templates::Unregister("Test/Companion");
}

TEST_F(BattleTest, BroadsideOnTheCameraSideSinksTheTarget) {
    // The pools sit far from the battle, so a shot's place inside its pool differs from its
    // place in the world.
    Player* player = SetUpBattle({0.0f, 0.0f, -100.0f}, {0.0f, 0.0f, 400.0f});
    ASSERT_NE(player, nullptr);
    Health* own = player->GetComponent<Health>();
    ASSERT_NE(own, nullptr);
    const float ownHull = own->CurrentHealth();
    EXPECT_GT(ownHull, 0.0f);

    Health* target = Target({25.0f, 0.0f, -100.0f}, 50.0f);
    std::vector<Vector3> hitAt;
    target->OnHit.Add([&](DamageInfo info) { hitAt.push_back(info.HitLocation); });
    int deaths = 0;
    target->OnDeath.Add([&] { ++deaths; });

    // The camera looks to port: the port guns fire, away from the target.
    EventManager::CameraYawChanged(270.0f);
    EXPECT_EQ(player->curFireDirection, SlotType::Left);
    EventManager::FireInput();
    engine.StepSeconds(2.0f);
    EXPECT_TRUE(hitAt.empty());
    SpawnPool* pool = SpawnPool::Find("Projectiles");
    ASSERT_NE(pool, nullptr);
    EXPECT_GT(pool->transform()->childCount(), 0) << "the shells came from the pool";

    // To starboard: the broadside hits and sinks the target.
    EventManager::CameraYawChanged(90.0f);
    EXPECT_EQ(player->curFireDirection, SlotType::Right);
    Fireable* right = nullptr;
    for (const auto& f : player->fireables) {
        if (f->SlotType == SlotType::Right) right = f.Get();
    }
    ASSERT_NE(right, nullptr);
    ASSERT_NE(dynamic_cast<PlayerFireable*>(right), nullptr);
    EXPECT_EQ(right->GunCount(), 6);
    EventManager::FireInput();
    EXPECT_TRUE(engine.StepUntil([&] { return deaths > 0; }, 120));
    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(target->IsAlive());
    ASSERT_FALSE(hitAt.empty());
    for (const Vector3& p : hitAt) {
        EXPECT_NEAR(p.x, 23.5f, 1.5f) << "hits are reported where they happened";
        EXPECT_NEAR(p.z, -100.0f, 7.0f);
    }
    EXPECT_FLOAT_EQ(own->CurrentHealth(), ownHull) << "no shell hit its own ship";
}

// The ship's saved skin dresses the hull when the catalogue has it; "Default" leaves the hull.
TEST_F(BattleTest, TheSavedSkinDressesTheHull) {
    Database* db = Database::Instance();
    ASSERT_NE(db, nullptr);
    Database::Skin* skin = db->GetSkin("SeaStorm");
    ASSERT_NE(skin, nullptr);
    auto storm = std::make_shared<engine::Material>("Hull/SeaStorm");
    skin->Material.SetValue(storm);
    for (const char* id : {"Default", "SeaStorm"}) {
        SCOPED_TRACE(id);
        PlayerShipData* data = ShipProfile::Get().CurrentPlayerShipData();
        ASSERT_NE(data, nullptr);
        ASSERT_TRUE(data->GetShipStats());
        data->GetShipStats()->SkinId = id;
        Player* player = SetUpBattle({0.0f, 0.0f, 0.0f});
        ASSERT_NE(player, nullptr);
        ASSERT_TRUE(player->ShipInfo && player->ShipInfo->ShipRenderer);
        EXPECT_EQ(player->ShipInfo->ShipRenderer->sharedMaterial() == storm,
                  std::string(id) == "SeaStorm");
        engine::Object::DestroyImmediate(player->gameObject());
        data->GetShipStats()->SkinId = "Default";
    }
    skin->Material.SetValue(nullptr);
}

}  // namespace
}  // namespace battle_test

// The crosshair lock-on: two ships and a fort in front of the main camera, rays through the
// centre mark of the battle screen's overlay.
#include <gtest/gtest.h>

#include <vector>

#include "content/prefabs/Battle/Essentials.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/content/ContentTypes.h"
#include "game/foundation/events/EventManager.h"
#include "game/ships/control/Targetting.h"
#include "game/ships/core/BattleLayers.h"
#include "game/ships/core/CharacterShip.h"
#include "game/ships/core/ShipProfile.h"
#include "game/ships/damage/Health.h"

namespace targetting_test {
namespace {

using engine::Vector3;

class TargettingTest : public ::testing::Test {
protected:
    TargettingTest() {
        ShipProfile::Set(nullptr);
        RegisterContentTypes();
        engine::RegisterPhysicsModule();
        BattleLayers::Ensure();
        engine::GameObject* view = engine::GameObject::Create("MainCamera");
        view->SetTag("MainCamera");
        camera = view->AddComponent<engine::Camera>();
        camera->SetFarClipPlane(2000.0f);
        EventManager::OnTargetChanged.Add([this](engine::Transform* t) { events.push_back(t); });
        engine::GameObject* screen =
            engine::Object::Instantiate(engine::Templates::Find(content::Essentials::kTargetting),
                                        {}, engine::Quaternion::Identity());
        targetting = screen->GetComponent<Targetting>();
        // The rules are looked at with the mark in the screen's middle, so that the ray runs
        // straight ahead of the camera (the battle's layout puts it over the firing cone).
        screen->SetActive(false);
        targetting->Center->SetAnchoredPosition({0.0f, 0.0f});
        targetting->AimCrosshair->SetAnchoredPosition({0.0f, 0.0f});
        screen->SetActive(true);
        engine.Step();
    }

    // A target straight ahead of the camera at `z` (x moves it aside): a CharacterShip of
    // `size` unless it is a fort, with a hull box and a Health.
    engine::GameObject* Target(const char* name, float z, float size, const char* layer = "Enemy",
                               bool fort = false) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->SetLayer(engine::LayerMask::NameToLayer(layer));
        go->transform()->SetPosition({0.0f, 0.0f, z});
        go->AddComponent<engine::BoxCollider>()->SetSize({6.0f, 6.0f, 12.0f});
        auto* health = go->AddComponent<Health>();
        health->StartHealth = 100.0f;
        health->ResetHealth();
        if (!fort) go->AddComponent<CharacterShip>()->SetShipSizeValue(size);
        return go;
    }

    engine::Image* Aim() const { return targetting->AimCrosshair->GetComponent<engine::Image>(); }
    bool PanelShown() const { return targetting->TargetHealth->gameObject()->activeSelf(); }

    engine::Camera* camera = nullptr;
    Targetting* targetting = nullptr;
    std::vector<engine::Transform*> events;
    engine::EngineTestHarness engine;
};

TEST_F(TargettingTest, LocksOnePerShipAndKeepsTheSizeForAFort) {
    engine::GameObject* ship = Target("Ship", 100.0f, 40.0f);
    // A second collider of the same ship, nearer the camera.
    engine::GameObject* bow = engine::GameObject::Create("Bow", ship->transform());
    bow->transform()->SetLocalPosition({0.0f, 0.0f, -10.0f});
    auto* bowBox = bow->AddComponent<engine::BoxCollider>();
    bowBox->SetSize({4.0f, 4.0f, 4.0f});
    bow->SetLayer(ship->layer());

    engine.Step(2);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0], ship->transform()) << "the root of what the ray hit";
    EXPECT_FLOAT_EQ(targetting->targetSize, 40.0f);
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(Aim()->color(), engine::Color::Red());
    const float nearHit = targetting->distance;
    EXPECT_NEAR(nearHit, 88.0f, 0.5f);

    engine::Transform* asked = nullptr;
    EventManager::RequestTarget([&](engine::Transform* t) { asked = t; });
    EXPECT_EQ(asked, ship->transform());

    bowBox->SetEnabled(false);  // now the hull collider takes the ray
    engine.Step(2);
    EXPECT_EQ(events.size(), 1u) << "the same ship raises nothing";
    EXPECT_NEAR(targetting->distance, 94.0f, 0.5f) << "only the distance follows";

    // The ship sails off the centre mark and is dropped; then a fort takes its place.
    ship->transform()->SetPosition({60.0f, 0.0f, 100.0f});
    engine.Step(2);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1], nullptr) << "the drifted ship was dropped";
    engine::GameObject* fort = Target("Fort", 120.0f, 0.0f, "Enemy", true);
    engine.Step(2);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[2], fort->transform());
    EXPECT_FLOAT_EQ(targetting->targetSize, 40.0f) << "a fort reports no size";

    // The fort falls: dropped in the next late update.
    fort->GetComponent<Health>()->TakeDamage(1000.0f, ProjectileType::Cannonball, {}, nullptr,
                                             nullptr);
    events.clear();
    engine.Step();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back(), nullptr);
    EXPECT_FALSE(targetting->curTarget);
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(Aim()->color(), engine::Color::White());
}

TEST_F(TargettingTest, LockOnRangeIs750Units) {
    engine::GameObject* far = Target("Far", 800.0f, 40.0f);
    engine.Step(3);
    EXPECT_TRUE(events.empty()) << "800 units is beyond the ray";

    far->transform()->SetPosition({0.0f, 0.0f, 700.0f});
    engine.Step(2);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0], far->transform());

    far->transform()->SetPosition({0.0f, 0.0f, 760.0f});
    engine.Step(2);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1], nullptr) << "sailed out of range";
    EXPECT_FALSE(PanelShown());
}

TEST_F(TargettingTest, AlliesTurnTheCrosshairGreen) {
    Target("Friend", 100.0f, 30.0f, "Ally");
    engine.Step(2);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(Aim()->color(), engine::Color::Green());
    EXPECT_EQ(targetting->HealthBar->color(), engine::Color::Green());

    engine::Vector2 crosshair;
    EventManager::RequestTargettingPosition([&](engine::Vector2 p) { crosshair = p; });
    const Vector3 centre = targetting->Center->position();
    EXPECT_FLOAT_EQ(crosshair.x, centre.x);
    EXPECT_FLOAT_EQ(crosshair.y, centre.y);
}

}  // namespace
}  // namespace targetting_test

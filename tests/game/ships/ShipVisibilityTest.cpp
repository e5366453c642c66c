// Visibility reports of ship hulls, and the model swap of placed ships by visibility.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "content/prefabs/Battle/Essentials.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/StaticPhaseReset.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/foundation/events/EventManager.h"
#include "game/ships/core/IsShipVisible.h"
#include "game/ships/core/IsShipVisibleListener.h"
#include "game/ships/damage/Health.h"

namespace ship_visibility_test {
namespace {

using engine::Vector3;

// A model with its renderer and marker on a child "Hull".
engine::Template::Builder Model(float size) {
    // The size is captured by value because the returned builder runs after Model has returned,
    // when its parameter is gone.
    return [size](engine::GameObject& root) {
        engine::GameObject* hull = engine::GameObject::Create("Hull", root.transform());
        // The scale is what tells the two templates apart: ListenerTest::Shown() reads it back
        // from the hull to decide which model is up.
        hull->transform()->SetLocalScale({size, size, size});
        hull->AddComponent<engine::MeshRenderer>();
        hull->AddComponent<IsShipVisible>();
    };
}
// Both templates are registered during static initialisation, so they can be found by name before
// the first test body runs.
const engine::RegisterTemplate kFull("Tests/FullShip", Model(3.0f));
const engine::RegisterTemplate kPlaceholder("Tests/Placeholder", Model(1.0f));

class ShipVisibilityTest : public ::testing::Test {
protected:
    // The handlers write to the reports member, so they must be gone before that member is
    // destroyed; the destructor sees to it.
    ShipVisibilityTest() {
        engine::GameObject* cam = engine::GameObject::Create("Camera");
        cam->SetTag("MainCamera");
        cam->AddComponent<engine::Camera>();  // at the origin, looking along +z
        EventManager::OnShipBecameVisible.Add(
            this, [this](engine::Transform* t) { reports.emplace_back("visible", t); });
        EventManager::OnShipBecameInvisible.Add(
            this, [this](engine::Transform* t) { reports.emplace_back("invisible", t); });
    }
    // This body runs before the members are destroyed. The reports list is declared after the
    // harness and so is destroyed first; a hull torn down with the harness would otherwise report
    // into a dead list.
    ~ShipVisibilityTest() override { engine::ResetStaticPhase(engine::StaticState::Phase::Events); }

    engine::EngineTestHarness engine;
    std::vector<std::pair<std::string, engine::Transform*>> reports;
};

TEST_F(ShipVisibilityTest, LeavingAndReturningReportTheShipsRoot) {
    engine::GameObject* ship = engine::GameObject::Create("Ship");
    // With the camera at the origin looking along +z, z = 20 is in view and z = -20 is behind it.
    // Moving the root carries the hull along.
    ship->transform()->SetPosition({0, 0, 20});
    engine::GameObject* hull = engine::GameObject::Create("Hull", ship->transform());
    hull->AddComponent<engine::MeshRenderer>();
    auto* marker = hull->AddComponent<IsShipVisible>();
    std::vector<std::string> own;
    // The marker's own events carry no argument, while the EventManager ones pass a transform, so
    // the two kinds are recorded separately.
    marker->BecameVisible.Add(this, [&] { own.push_back("visible"); });
    marker->BecameInVisible.Add(this, [&] { own.push_back("invisible"); });
    engine.Step();
    ship->transform()->SetPosition({0, 0, -20});
    engine.Step();
    ship->transform()->SetPosition({0, 0, 20});
    engine.Step();
    // The marker sits on the child hull, yet the reported transform must be that of the ship's
    // root.
    const std::vector<std::pair<std::string, engine::Transform*>> expected = {
        {"visible", ship->transform()},
        {"invisible", ship->transform()},
        {"visible", ship->transform()}};
    EXPECT_EQ(reports, expected);
    EXPECT_EQ(own, (std::vector<std::string>{"visible", "invisible", "visible"}));
    // The ship goes before the list its handlers write to.
    engine::Object::DestroyImmediate(ship);
}

TEST_F(ShipVisibilityTest, DeactivatingAndDestroyingReportTheShipInvisible) {
    engine::GameObject* ship = engine::GameObject::Create("Ship");
    ship->transform()->SetPosition({0, 0, 20});
    engine::GameObject* hull = engine::GameObject::Create("Hull", ship->transform());
    hull->AddComponent<engine::MeshRenderer>();
    hull->AddComponent<IsShipVisible>();
    engine.Step();
    // Drops the report of the first appearance, so that what follows can come from the
    // deactivation alone.
    reports.clear();
    ship->SetActive(false);
    ASSERT_FALSE(reports.empty());
    // More than one report is accepted here, but each must name the ship's root.
    for (const auto& r : reports)
        EXPECT_EQ(r, std::make_pair(std::string("invisible"), ship->transform()));
    const std::size_t afterDeactivation = reports.size();
    // The step after this call carries out the destruction before the reports are counted.
    engine::Object::Destroy(ship);
    engine.Step();
    EXPECT_GT(reports.size(), afterDeactivation) << "destruction reports it again";
    // Just the text is compared now: the ship is gone, so ship->transform() may no longer be
    // called.
    for (const auto& r : reports) EXPECT_EQ(r.first, "invisible");
}

class ListenerTest : public ShipVisibilityTest {
protected:
    ListenerTest() {
        engine::Object::Instantiate(engine::Templates::Find(content::Essentials::kSpawnManager),
                                    Vector3(0, -50, 0), engine::Quaternion::Identity());
        // Health is added and filled before the listener is, and the step at the end lets both
        // start, so a test begins with a living ship in view of the camera.
        placed = engine::GameObject::Create("Placed");
        placed->transform()->SetPosition({0, 0, 20});
        health = placed->AddComponent<Health>();
        health->StartHealth = 10.0f;
        health->ResetHealth();
        listener = placed->AddComponent<IsShipVisibleListener>();
        engine.Step();
    }

    std::string Shown() const {
        // An empty string means no model. Child 0 is the hull that Model() builds, so a further
        // child placed before it would break this test. Comparing floats exactly works because
        // 3.0f is assigned, never calculated.
        if (!listener->Currentship) return "";
        return listener->Currentship->GetChild(0)->localScale().x == 3.0f ? "full" : "placeholder";
    }

    engine::GameObject* placed = nullptr;
    Health* health = nullptr;
    IsShipVisibleListener* listener = nullptr;
};

TEST_F(ListenerTest, ModelFollowsVisibilityUntilTheShipDies) {
    // Counts the models put up: the first placeholder, the full model and the second placeholder
    // make 3. The callback receives the placed ship, not the new model.
    int layered = 0;
    listener->SetShipTemplates(engine::Templates::Find("Tests/FullShip"),
                               engine::Templates::Find("Tests/Placeholder"),
                               [&](engine::GameObject* go) {
                                   EXPECT_EQ(go, placed);
                                   ++layered;
                               });
    EXPECT_EQ(Shown(), "placeholder");
    EXPECT_EQ(listener->Currentship->parent(), placed->transform());
    engine.Step(2);
    EXPECT_EQ(Shown(), "full") << "a visible placeholder becomes the full model";
    EXPECT_TRUE(listener->VisibilityState);

    placed->transform()->SetPosition({0, 0, -20});
    engine.Step(2);
    EXPECT_EQ(Shown(), "placeholder") << "an invisible full model becomes the placeholder";
    EXPECT_EQ(layered, 3);

    // Shown() could not tell a rebuilt placeholder from the old one, so the pointer is compared
    // instead.
    engine::Transform* before = listener->Currentship.Get();
    listener->SetVisibility(false);
    EXPECT_EQ(listener->Currentship.Get(), before) << "the same state changes nothing";

    // 100 damage against 10 health kills the ship while it is out of view and shows its
    // placeholder.
    health->TakeDamage(100.0f, ProjectileType::Cannonball, {}, nullptr, nullptr);
    ASSERT_FALSE(listener->isAlive);
    // Back in view, which swapped in the full model while the ship lived.
    placed->transform()->SetPosition({0, 0, 20});
    engine.Step(3);
    EXPECT_EQ(listener->Currentship.Get(), before) << "no model swap after death";
    // A direct call must be refused as well, not just the change that comes from the camera.
    listener->SetVisibility(true);
    EXPECT_EQ(listener->Currentship.Get(), before);
}

TEST_F(ListenerTest, WithoutTemplatesNothingIsShown) {
    // SetShipTemplates was not called, so there is nothing to spawn, yet the new state is still
    // recorded.
    listener->SetVisibility(true);
    EXPECT_EQ(listener->Currentship.Get(), nullptr);
    EXPECT_TRUE(listener->VisibilityState);
}

}  // namespace
}  // namespace ship_visibility_test

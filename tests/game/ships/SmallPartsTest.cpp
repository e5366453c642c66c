// The smaller pieces: destructible props, trap triggers, the player spawner, the control-type
// picker, path shells and homing shots.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/prefabs/Battle/Essentials.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/StaticPhaseReset.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/content/ContentTypes.h"
#include "game/foundation/events/EventManager.h"
#include "game/ships/control/ControlPicker.h"
#include "game/ships/control/GUIInputController.h"
#include "game/ships/core/PlayerSpawner.h"
#include "game/ships/core/Ship.h"
#include "game/ships/damage/DestructiblePropHealth.h"
#include "game/ships/damage/InstantKillTrigger.h"
#include "game/ships/weapons/AmmoTypes.h"
#include "game/ships/weapons/HomingProjectile.h"
#include "game/ships/weapons/PathShell.h"

namespace small_parts_test {
namespace {

using engine::Vector3;

// Groups tests of several small ship components, which share little beyond this fixture. A test
// usually builds bare objects by hand, hooks listeners on the static EventManager, drives a
// component directly or through an engine step, and then checks its state and what was raised.
// Each test gets a new fixture, so the harness and `announced` start afresh, while the listeners
// live in static state and would carry over into the next test. Listeners have to be added before
// the step or call that raises their event.
class SmallPartsTest : public ::testing::Test {
protected:
    // The harness member is already built when this body runs, so both registrations act on a live
    // engine.
    SmallPartsTest() {
        RegisterContentTypes();
        engine::RegisterPhysicsModule();
    }
    // Listeners capture `this` or a test's locals by reference. This body runs before the members
    // are destroyed, so the event state is reset while `announced` still exists.
    ~SmallPartsTest() override { engine::ResetStaticPhase(engine::StaticState::Phase::Events); }

    // Builds something that can be hit: a collider to hand to a contact, and a Health on the same
    // root object.
    static Health* Target(const char* name, Vector3 at, float hull = 100.0f) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(at);
        go->AddComponent<engine::BoxCollider>();
        auto* h = go->AddComponent<Health>();
        h->StartHealth = hull;
        // Has to follow the StartHealth write, so that the reset works from `hull` and not from
        // the component's default.
        h->ResetHealth();
        return h;
    }

    // A camera-control button with its label; `announced` hears what it raises.
    ControlPicker* Picker() {
        auto* picker = engine::GameObject::Create("Picker")->AddComponent<ControlPicker>();
        picker->buttonText = engine::GameObject::Create("Label")->AddComponent<engine::Text>();
        // Each call to Picker adds another listener, so a second picker in the same test would
        // make every value appear twice in `announced`.
        EventManager::OnRotateControlSetupChanged.Add([this](int v) { announced.push_back(v); });
        return picker;
    }

    engine::EngineTestHarness engine;
    std::vector<int> announced;
};

TEST_F(SmallPartsTest, DestroyedPropSwapsItsLookAndCountsAsKilled) {
    engine::GameObject* prop = engine::GameObject::Create("Barrel");
    engine::GameObject* alive = engine::GameObject::Create("Alive", prop->transform());
    engine::GameObject* wreck = engine::GameObject::Create("Wreck", prop->transform());
    auto* h = prop->AddComponent<DestructiblePropHealth>();
    h->PropAlive = alive;
    h->PropDestroyed = wreck;
    h->StartHealth = 10.0f;
    // The swap objects and StartHealth are set before this call, because the checks right after it
    // expect the intact look to be showing without any engine step.
    h->ResetHealth();
    EXPECT_TRUE(alive->activeSelf());
    EXPECT_FALSE(wreck->activeSelf());
    std::vector<engine::Transform*> killed;
    EventManager::OnEnemyKilled.Add([&](engine::Transform* t) { killed.push_back(t); });
    // 20 damage against a hull of 10 overshoots. The prop must still die just once and report its
    // own transform, not that of a child look.
    h->TakeDamage(20.0f, ProjectileType::Cannonball, {}, nullptr, nullptr);
    EXPECT_FALSE(h->IsAlive());
    EXPECT_FALSE(alive->activeSelf());
    EXPECT_TRUE(wreck->activeSelf());
    EXPECT_EQ(killed, std::vector<engine::Transform*>{prop->transform()});
}

// The using declaration makes the handler public here, so a test can pass it a collider directly
// and needs no simulated overlap.
class Trap : public InstantKillTrigger {
public:
    using InstantKillTrigger::OnTriggerEnter;
};

TEST_F(SmallPartsTest, TrapDamagesTheHealthOnTheRootOfWhatEnters) {
    Health* ship = Target("Ship", {});
    // The keel carries the collider but no Health, so the damage has to climb to the root: 100 -
    // 30 leaves 70. The hit is booked under Fireball, although no shot was fired.
    engine::GameObject* keel = engine::GameObject::Create("Keel", ship->transform());
    auto* collider = keel->AddComponent<engine::BoxCollider>();
    auto* trap = engine::GameObject::Create("Rocks")->AddComponent<Trap>();
    trap->damage = 30.0f;
    trap->OnTriggerEnter(*collider);
    EXPECT_FLOAT_EQ(ship->CurrentHealth(), 70.0f);
    EXPECT_TRUE(ship->damagedBy[ProjectileType::Fireball]);
}

TEST_F(SmallPartsTest, SpawnerPlacesAndAnnouncesTheShip) {
    // Speed 5 is a marker: the 25 expected below must have been written after the template built
    // the ship. Templates are registered by name outside the fixture, hence the Unregister at the
    // end.
    engine::Templates::Register(
        "Test/Sloop", [](engine::GameObject& root) { root.AddComponent<Ship>()->Speed = 5.0f; });
    engine::GameObject* spawnerObject = engine::GameObject::Create("Spawner");
    spawnerObject->transform()->SetPosition({10.0f, 0.0f, 20.0f});
    auto* spawner = spawnerObject->AddComponent<PlayerSpawner>();
    spawner->PlayerTemplate = engine::Templates::Find("Test/Sloop");
    spawner->useShipOverride = true;
    engine::Transform* announced = nullptr;
    // Added before the step, since the ship is spawned and announced during it.
    EventManager::OnRegisterPlayer.Add([&](engine::Transform* t) { announced = t; });
    engine.Step();
    ASSERT_TRUE(spawner->playerSpawned);
    ASSERT_TRUE(spawner->playerObject);
    engine::Transform* ship = spawner->playerObject->transform();
    EXPECT_EQ(announced, ship);
    // The ship stands at the scene root instead of under the spawner, so its position has to be
    // copied from the spawner's (10, 0, 20).
    EXPECT_EQ(ship->parent(), nullptr);
    EXPECT_EQ(ship->position(), Vector3(10.0f, 0.0f, 20.0f));
    EXPECT_EQ(ship->GetComponent<Ship>()->Speed, 25.0f);
    engine::Templates::Unregister("Test/Sloop");
}

TEST_F(SmallPartsTest, ControlPickerCyclesTouchTiltTouch) {
    ControlPicker* picker = Picker();
    picker->SetControlType(static_cast<int>(ControlType::Touch));
    picker->SwitchControls();
    EXPECT_EQ(picker->rotateControlInput, ControlType::Tilt);
    EXPECT_EQ(picker->buttonText->text(), "Tilt");
    picker->SwitchControls();
    EXPECT_EQ(picker->rotateControlInput, ControlType::Touch);
    EXPECT_EQ(picker->buttonText->text(), "Touch");
    // Three calls but two entries: SetControlType raises nothing, then the switches report 0 for
    // Tilt and 1 for Touch, the last value wrapping back to the first.
    EXPECT_EQ(announced, (std::vector<int>{0, 1}));
}

// Nobody answers the question for the stored type: the started button shows the type it holds
// (it showed its template's label with index 0, so its first click changed nothing).
TEST_F(SmallPartsTest, AStartedControlPickerShowsWhatItHoldsAndItsFirstClickMovesOn) {
    ControlPicker* picker = Picker();
    engine.Step();
    EXPECT_EQ(picker->buttonText->text(), "Touch");
    // The index has to agree with the held type, because the click moves on from it: from Touch
    // (1) it wraps to Tilt (0), whereas from 0 it would land on Touch again.
    EXPECT_EQ(picker->index, static_cast<int>(ControlType::Touch));
    picker->SwitchControls();
    EXPECT_EQ(picker->buttonText->text(), "Tilt");
    // A single entry also shows that starting up announced nothing; only the click did.
    EXPECT_EQ(announced, (std::vector<int>{static_cast<int>(ControlType::Tilt)}));
}

TEST_F(SmallPartsTest, GuiControllerFindsControlsAtAnyDepth) {
    engine::GameObject* root = engine::GameObject::Create("Controls");
    auto* gui = root->AddComponent<GUIInputController>();
    engine::GameObject* panel = engine::GameObject::Create("Panel", root->transform());
    engine::GameObject* fire = engine::GameObject::Create("FireButton", panel->transform());
    // No step has run yet, so the instance must be available as soon as the component is added.
    EXPECT_EQ(GUIInputController::Instance(), gui);
    EXPECT_EQ(gui->TurnOffByName("FireButton"), fire->transform());
    EXPECT_FALSE(fire->activeSelf());
    // The button is inactive by now, so the search by name has to include inactive objects or it
    // could never be turned on again.
    gui->TurnOnByName("FireButton");
    EXPECT_TRUE(fire->activeSelf());
    EXPECT_EQ(gui->TurnOnByName("Nothing"), nullptr);
}

// Exposes the hit handler, so that a test can supply a contact built by hand without flying the
// shell into anything.
class TestPathShell : public PathShell {
public:
    void Touch(const engine::Collision& c) { OnHit(c); }
};

// Full damage within 0.015 s of launch, half from 0.02 s.
TEST_F(SmallPartsTest, PathShellLosesHalfItsDamageAfterLaunch) {
    // Between the two limits the damage falls linearly: 0.0175 s is halfway from 0.015 to 0.02, so
    // the factor is 0.75 and 40 becomes 30.
    struct Case {
        float after, dealt;
    } cases[] = {{0.01f, 40.0f}, {0.0175f, 30.0f}, {0.02f, 20.0f}, {2.0f, 20.0f}};
    for (const Case& c : cases) {
        // A new enemy for each case, so every hit is measured from a full hull of 100. The earlier
        // ones stay in place but do not matter, as the contact names its collider.
        Health* enemy = Target("Enemy", {10, 0, 0});
        engine::GameObject* go = engine::GameObject::Create("Shell");
        auto* shell = go->AddComponent<TestPathShell>();
        shell->SetProjectile(go->transform(), {}, {}, 40.0f, ProjectileType::MortarBall, nullptr,
                             nullptr, {});
        // Backdates the launch instead of stepping the clock, which gives exact ages. It comes
        // after SetProjectile so that launching cannot overwrite it.
        shell->startTime = engine::Time::time() - c.after;
        engine::Collision contact;
        contact.collider = enemy->GetComponent<engine::Collider>();
        shell->Touch(contact);
        EXPECT_NEAR(enemy->CurrentHealth(), 100.0f - c.dealt, 1e-3f) << c.after;
    }
}

// A homing shot whose target dies takes another enemy; with none left it goes back.
TEST_F(SmallPartsTest, HomingShotSwitchesTargetsAndGivesUp) {
    Health* first = Target("First", {0, 0, 200});
    Health* second = Target("Second", {50, 0, 200});
    first->gameObject()->SetTag("Enemy");
    second->gameObject()->SetTag("Enemy");
    // The answer is given inside the request itself, so the shot already holds its target when
    // SetProjectile returns.
    EventManager::OnRequestTarget.Add(
        [&](std::function<void(engine::Transform*)> answer) { answer(first->transform()); });

    engine::GameObject* go = engine::GameObject::Create("Homing");
    go->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
    auto* shot = go->AddComponent<HomingProjectile>();
    shot->Speed = 20.0f;
    shot->RotationSpeed = 2.0f;
    go->SetActive(false);  // enabled again with its speed set
    go->SetActive(true);
    engine.Step();
    shot->SetProjectile(go->transform(), {}, {}, 10.0f, ProjectileType::Cannonball, nullptr,
                        nullptr, {});
    EXPECT_EQ(shot->target.Get(), first->transform());
    // Even at twice its start speed, 40 units a second, the shot covers at most 100 units in this
    // time, so it cannot yet have reached targets 200 units ahead.
    engine.StepSeconds(2.5f);
    EXPECT_TRUE(shot->airComplete);

    // First stays active and keeps its Enemy tag, so it is the loss of its health that makes the
    // shot move on to Second.
    first->TakeDamage(1000.0f, ProjectileType::Cannonball, {}, nullptr, nullptr);
    engine.Step();
    EXPECT_EQ(shot->target.Get(), second->transform());
    EXPECT_GT(shot->Speed, 20.0f) << "it speeds up towards twice its start speed";

    first->gameObject()->SetActive(false);  // sunk
    // With First inactive and Second untagged, no tagged enemy is left to switch to once Second
    // dies.
    second->gameObject()->SetTag("Untagged");
    second->TakeDamage(1000.0f, ProjectileType::Cannonball, {}, nullptr, nullptr);
    engine.Step();
    EXPECT_FALSE(shot->target);
    EXPECT_EQ(go->transform()->position().y, -1000.0f) << "parked after giving up";
    // The raised speed is undone as well, so the next launch does not begin from the faster value.
    EXPECT_EQ(shot->Speed, 20.0f);
}

// The selector: an empty slot cannot be chosen, and a kind that runs dry goes back to
// cannonballs.
TEST_F(SmallPartsTest, AmmoSelectorRefusesEmptySlotsAndFallsBackToCannonballs) {
    // Answers with one amount per kind: -1 means unlimited, 0 means empty. It must be in place
    // before the panel wakes and the selector asks.
    EventManager::OnRequestAmmoAmounts.Add([](std::function<void(ProjectileType, int)> answer) {
        answer(ProjectileType::Cannonball, -1);
        answer(ProjectileType::Chain, 1);
        answer(ProjectileType::Fireball, 0);
    });
    std::vector<ProjectileType> chosen;
    EventManager::OnAmmoTypeChanged.Add([&](ProjectileType t) { chosen.push_back(t); });
    int fired = 0;
    EventManager::OnFireInput.Add([&] { ++fired; });

    engine::GameObject* panel = engine::GameObject::Create("Ammo");
    // Kept inactive while it is assembled, so the selector does not wake before its slots and fire
    // button exist.
    panel->SetActive(false);
    auto* selector = panel->AddComponent<AmmoTypes>();
    for (ProjectileType type :
         {ProjectileType::Cannonball, ProjectileType::Chain, ProjectileType::Fireball}) {
        AmmoTypes::Ammo slot;
        slot.Type = type;
        engine::GameObject* button = engine::GameObject::Create("Slot", panel->transform());
        button->AddComponent<engine::Image>();
        slot.Button = button->AddComponent<engine::Button>();
        engine::GameObject* amount = engine::GameObject::Create("Amount", button->transform());
        slot.AmountObject = amount;
        slot.Label = amount->AddComponent<engine::Text>();
        // The push order fixes the indices used below: 0 cannonball, 1 chain, 2 fireball. The slot
        // is copied, so it must be complete by this point.
        selector->AmmoSlots.push_back(slot);
    }
    engine::GameObject* fire = engine::GameObject::Create("Fire", panel->transform());
    selector->MainFireButton.Button = fire->AddComponent<engine::Button>();
    panel->SetActive(true);
    engine.Step();
    EXPECT_EQ(selector->AmmoSlots[1].Amount, 1);
    EXPECT_FALSE(selector->AmmoSlots[0].AmountObject->activeSelf()) << "unlimited shows no count";

    selector->OnClick(2);  // no fire shots left
    // Still empty after the start-up step too, so the initial selection is not announced.
    EXPECT_TRUE(chosen.empty());
    selector->AmmoSlots[1].Button->onClick.Invoke();
    EXPECT_EQ(chosen, std::vector<ProjectileType>{ProjectileType::Chain});
    EXPECT_EQ(selector->MainFireButton.Type, ProjectileType::Chain);
    EXPECT_EQ(selector->AmmoSlots[1].Button->GetComponent<engine::Image>()->color(),
              engine::Color::Red());

    // Uses up the only chain shot, 1 - 1 = 0, while chain is selected, which forces the switch
    // back without a click.
    EventManager::AmmoUsed(ProjectileType::Chain, 1);
    EXPECT_EQ(chosen.back(), ProjectileType::Cannonball);
    EXPECT_EQ(selector->AmmoSlots[1].Label->text(), "0");
    EXPECT_EQ(selector->AmmoSlots[1].Label->color(), engine::Color::Red());

    selector->OnClick(7);  // logged, nothing changes
    // The two entries are the Chain click and the fallback to Cannonball; index 7 lies outside the
    // three slots and adds none.
    EXPECT_EQ(chosen.size(), 2u);
    selector->MainFireButton.Button->onClick.Invoke();
    EXPECT_EQ(fired, 1);
}

}  // namespace
}  // namespace small_parts_test

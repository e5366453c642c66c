/*
 * Checks shots from launch to landing: damage, the ship they are credited to, sounds, effects and
 * the way back to the pool. Some tests build a shell by hand and pass it made-up contacts, so the
 * outcome doesn't depend on the physics step; others take a shot from the pool through
 * EventManager and let it age or fly in game time. The fixture sets up the content, physics,
 * layers and spawn manager that both ways need. Flight age is read from startTime, which the
 * contact tests move back instead of waiting.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/prefabs/Battle/Essentials.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "game/foundation/content/ContentTypes.h"
#include "game/foundation/core/Providers.h"
#include "game/foundation/events/EventManager.h"
#include "game/presentation/api/IScreens.h"
#include "game/ships/core/BattleLayers.h"
#include "game/ships/damage/Health.h"
#include "game/ships/weapons/SpawnPool.h"
#include "game/ships/weapons/StraightShell.h"
#include "game/ships/weapons/TemplateRoots.h"

namespace projectile_test {
namespace {

using engine::Vector3;

// A straight shell whose contacts the test hands in.
class TestShell : public StraightShell {
public:
    // OnHit is reached through a subclass, so a test can choose the exact moment and the collider
    // of a hit.
    void Touch(const engine::Collision& c) { OnHit(c); }
};

class ProjectileTest : public ::testing::Test {
protected:
    // The order matters: content types, physics and layers are in place before the spawn manager
    // is instantiated from its template, and the step lets its components start before a test asks
    // for a shot.
    ProjectileTest() {
        RegisterContentTypes();
        engine::RegisterPhysicsModule();
        BattleLayers::Ensure();
        engine::Object::Instantiate(engine::Templates::Find(content::Essentials::kSpawnManager));
        engine.Step();
    }

    // A ship root with a Health and a child collider "Deck".
    engine::GameObject* Ship(const char* name, Vector3 at) {
        engine::GameObject* ship = engine::GameObject::Create(name);
        ship->transform()->SetPosition(at);
        auto* h = ship->AddComponent<Health>();
        h->StartHealth = 100.0f;
        // Applies StartHealth now, so CurrentHealth is 100 without a frame being stepped.
        h->ResetHealth();
        // The root itself gets no collider, so a hit on a ship arrives through this child and has
        // to find its way up to the Health.
        engine::GameObject* deck = engine::GameObject::Create("Deck", ship->transform());
        deck->AddComponent<engine::BoxCollider>();
        return ship;
    }

    // The object must have a collider of its own. The contact point is the position of the object
    // hit, not that of the shot, which lets a test tell the two apart.
    static engine::Collision Contact(engine::GameObject* other) {
        engine::Collision c;
        c.collider = other->GetComponent<engine::Collider>();
        engine::ContactPoint p;
        p.point = other->transform()->position();
        c.contacts.push_back(p);
        return c;
    }

    // Gives a launched shell whose muzzle is a child of the firer and whose giver is the firer's
    // root. Callers set startTime afterwards, because a shell launched in the current frame would
    // do no damage yet.
    TestShell* Fired(engine::GameObject* firer, float damage) {
        engine::GameObject* go = engine::GameObject::Create("Shot");
        go->AddComponent<engine::BoxCollider>();
        auto* shell = go->AddComponent<TestShell>();
        engine::GameObject* muzzle = engine::GameObject::Create("Muzzle", firer->transform());
        shell->SetProjectile(muzzle->transform(), {0, 0, 100}, {}, damage,
                             ProjectileType::Cannonball, firer->transform(), nullptr, {});
        return shell;
    }

    engine::EngineTestHarness engine;
};

// No damage in the first 0.015 s, rising to full at 0.02 s.
TEST_F(ProjectileTest, StraightShellDamageRampsUpAfterLaunch) {
    // Between the two limits the damage grows in a straight line: at 0.0175 s the share is (0.0175
    // - 0.015) / (0.02 - 0.015) = 0.5, so 20 of 40 is dealt.
    struct Case {
        float after, dealt;
    } cases[] = {{0.01f, 0.0f}, {0.0175f, 20.0f}, {0.02f, 40.0f}, {1.0f, 40.0f}};
    for (const Case& c : cases) {
        // Built anew for each case, because damage adds up on a Health and a shell is spent by its
        // hit.
        engine::GameObject* firer = Ship("Firer", {});
        engine::GameObject* enemy = Ship("Enemy", {10, 0, 0});
        TestShell* shell = Fired(firer, 40.0f);
        // Moving the start back gives ages far shorter than a frame, which stepping the engine
        // could not.
        shell->startTime = engine::Time::time() - c.after;
        shell->Touch(Contact(enemy->transform()->Find("Deck")->gameObject()));
        EXPECT_NEAR(enemy->GetComponent<Health>()->CurrentHealth(), 100.0f - c.dealt, 1e-3f)
            << c.after;
    }
}

// A shot flies on through its own ship's root only: a child collider of its own ship is hit,
// and a hit on an enemy's child collider finds the Health on the enemy's root.
TEST_F(ProjectileTest, OwnRootIsSkippedAndHealthIsFoundOnTheRoot) {
    engine::GameObject* firer = Ship("Firer", {});
    // Contact needs a collider on the object it is given, and only this test hits a root directly.
    firer->AddComponent<engine::BoxCollider>();
    engine::GameObject* enemy = Ship("Enemy", {10, 0, 0});
    Health* enemyHealth = enemy->GetComponent<Health>();
    Vector3 reported;
    engine::Transform* giver = nullptr;
    enemyHealth->OnHit.Add([&](DamageInfo info) {
        reported = info.HitLocation;
        giver = info.DamageGiver.Get();
    });

    TestShell* own = Fired(firer, 40.0f);
    // Puts the launch at least a second in the past, well beyond the damage ramp, so a hit deals
    // the full 40.
    own->startTime = -1.0f;
    own->Touch(Contact(firer));  // the root's own collider
    // Still active, so the same shell can be given the second contact below.
    EXPECT_TRUE(own->gameObject()->activeSelf()) << "flies on";
    EXPECT_FLOAT_EQ(firer->GetComponent<Health>()->CurrentHealth(), 100.0f);
    own->Touch(Contact(firer->transform()->Find("Deck")->gameObject()));
    EXPECT_FLOAT_EQ(firer->GetComponent<Health>()->CurrentHealth(), 60.0f)
        << "the fire layers, not this test, keep a ship's own children apart";

    TestShell* shot = Fired(firer, 40.0f);
    shot->startTime = -1.0f;
    // Placed away from the enemy's position, so the check on the reported location shows that it
    // comes from the shot and not from the contact point.
    shot->transform()->SetPosition({9.0f, 1.0f, 0.5f});
    shot->Touch(Contact(enemy->transform()->Find("Deck")->gameObject()));
    EXPECT_FLOAT_EQ(enemyHealth->CurrentHealth(), 60.0f);
    EXPECT_EQ(reported, Vector3(9.0f, 1.0f, 0.5f));
    EXPECT_EQ(giver, firer->transform());
    EXPECT_EQ(enemyHealth->lastAttacker.Get(), firer->transform());
}

// Pooled shots: an unexploded shot goes back after 10 s of game time (frozen at time scale 0)
// and is parked at -1000; hit effects go where the shot is in the world, not in the pool.
TEST_F(ProjectileTest, PooledShotLifecycle) {
    engine::Transform* shellTemplate =
        TemplateRoot(engine::Templates::Find("Projectiles/Cannonball"));
    ASSERT_NE(shellTemplate, nullptr);
    SpawnPool* pool = SpawnPool::Find("Projectiles");
    ASSERT_NE(pool, nullptr);
    // Moves the pool off the origin so that local and world positions differ: an effect placed by
    // local coordinates would end up 300 units away in z and fail the check at the end.
    pool->transform()->SetPosition({0.0f, 0.0f, 300.0f});
    engine::Transform* shot = EventManager::RequestSpawnProjectile(shellTemplate);
    ASSERT_NE(shot, nullptr);
    EXPECT_TRUE(pool->IsSpawned(shot));
    shot->SetPosition({5.0f, 0.0f, 5.0f});

    engine::Time::SetTimeScale(0.0f);
    // 11 s is more than the 10 s lifetime, so a shot counting real time would be gone by now.
    engine.StepSeconds(11.0f);
    EXPECT_TRUE(shot->gameObject()->activeSelf()) << "frozen time does not count";
    engine::Time::SetTimeScale(1.0f);
    engine.StepSeconds(10.5f);
    EXPECT_FALSE(shot->gameObject()->activeSelf());
    EXPECT_FALSE(pool->IsSpawned(shot));
    EXPECT_EQ(shot->position().y, -1000.0f);
    // The pool hands back the same object instead of making another. This call also puts the shot
    // in play again for the steps below.
    EXPECT_EQ(EventManager::RequestSpawnProjectile(shellTemplate), shot) << "reused";

    // A despawn of something the pool did not hand out is ignored.
    engine::GameObject* stranger = engine::GameObject::Create("Stranger");
    EventManager::DespawnProjectile(stranger->transform());
    EXPECT_TRUE(stranger->activeSelf());

    // The hit effect lands at the shot's world position.
    shot->SetPosition({7.0f, 1.0f, 2.0f});
    engine::GameObject* enemy = Ship("Enemy", {10, 0, 0});
    auto* shell = shot->GetComponent<StraightShell>();
    ASSERT_NE(shell, nullptr);
    ASSERT_TRUE(shell->HitFX);
    // Plays the effect without a hit, so its place can only come from the shell.
    shell->PlayFX(shell->HitFX.Get());
    bool found = false;
    // Spawned effects become children of the pool. Inactive ones are passed over, since they are
    // not the effect just played.
    for (engine::Transform* child : pool->transform()->children()) {
        if (child->name() == "HitSplash" && child->gameObject()->activeSelf()) {
            EXPECT_EQ(child->position(), Vector3(7.0f, 1.0f, 2.0f));
            found = true;
        }
    }
    EXPECT_TRUE(found);
    (void)enemy;
}

// A straight shot's nose sinks 2.5 degrees a second of flight, so it comes down into the sea;
// a shot taken from the pool again starts without the trail of its last flight.
TEST_F(ProjectileTest, AStraightShotSinksAsItFliesAndStartsAgainWithoutItsOldTrail) {
    engine::Transform* shellTemplate =
        TemplateRoot(engine::Templates::Find("Projectiles/Cannonball"));
    ASSERT_NE(shellTemplate, nullptr);
    engine::GameObject* firer = Ship("Firer", {});
    engine::GameObject* muzzle = engine::GameObject::Create("Muzzle", firer->transform());
    muzzle->transform()->SetPosition({0.0f, 20.0f, 0.0f});
    engine::Transform* shot = EventManager::RequestSpawnProjectile(shellTemplate);
    ASSERT_NE(shot, nullptr);
    // The spawn request takes only a template, so the caller has to place the shot.
    shot->SetPosition(muzzle->transform()->position());
    auto* shell = shot->GetComponent<StraightShell>();
    // The target is level with the muzzle at height 20, so the flight starts with no pitch and 2 s
    // x 2.5 degrees give the 5 expected below.
    shell->SetProjectile(muzzle->transform(), {0.0f, 20.0f, 100.0f}, {}, 10.0f,
                         ProjectileType::Cannonball, firer->transform(), nullptr, {});
    engine.StepSeconds(2.0f);
    // The forward vector has length 1, so the arcsine of its downward part is the pitch; 57.29578
    // turns radians into degrees.
    const float pitch = std::asin(-shot->forward().y) * 57.29578f;  // degrees below the horizon
    EXPECT_NEAR(pitch, 5.0f, 0.3f) << "the nose sank for two seconds";
    EXPECT_LT(shot->position().y, 18.0f) << "the shot came down as it flew";
    auto* trail = shot->GetComponentInChildren<engine::TrailRenderer>();
    ASSERT_NE(trail, nullptr) << "the shot leaves a trail";
    EXPECT_GT(trail->positionCount(), 1);

    // Ends the flight early and returns the shot to the pool, so the next request gets it back.
    shell->DoSelfDestruct();
    engine::Transform* again = EventManager::RequestSpawnProjectile(shellTemplate);
    ASSERT_EQ(again, shot) << "the pool hands the same shot out again";
    // Read before any step, so the trail must have been emptied when the shot was returned or
    // handed out, not by a later frame.
    EXPECT_EQ(trail->positionCount(), 0) << "without the trail of its last flight";
}

// A shot that lands sounds its clip through the screens: the hit clip on a ship, the
// destruction clip on anything else.
TEST_F(ProjectileTest, ALandingShotSoundsItsClipThroughTheScreens) {
    // Clips are compared by identity, so the log shows both which method was called and whether it
    // got the shell's own clip.
    struct Heard : IScreens {
        void PlayHitSound(const std::shared_ptr<engine::AudioClip>& clip) override {
            log.push_back(clip == hit ? "hit" : "hit of another clip");
        }
        void PlayDestroySound(const std::shared_ptr<engine::AudioClip>& clip) override {
            log.push_back(clip == destroy ? "destroy" : "destroy of another clip");
        }
        std::shared_ptr<engine::AudioClip> hit = std::make_shared<engine::AudioClip>();
        std::shared_ptr<engine::AudioClip> destroy = std::make_shared<engine::AudioClip>();
        std::vector<std::string> log;
    };
    auto owned = std::make_unique<Heard>();
    // Taken before the move: the provider owns the object from then on, and the test keeps only
    // this reference.
    Heard& heard = *owned;
    providers::Provider<IScreens>::Install(std::move(owned));
    engine::GameObject* firer = Ship("Firer", {});
    engine::GameObject* enemy = Ship("Enemy", {10, 0, 0});
    engine::GameObject* rock = engine::GameObject::Create("Rock");
    rock->AddComponent<engine::BoxCollider>();
    struct Case {
        engine::GameObject* target;
        const char* heard;
    } cases[] = {{enemy->transform()->Find("Deck")->gameObject(), "hit"}, {rock, "destroy"}};
    for (const Case& c : cases) {
        heard.log.clear();
        TestShell* shot = Fired(firer, 10.0f);
        shot->startTime = -1.0f;
        shot->HitClip = heard.hit;
        shot->DestroyClip = heard.destroy;
        shot->Touch(Contact(c.target));
        // The whole log is compared, so a second sound for the same landing would fail as well.
        EXPECT_EQ(heard.log, std::vector<std::string>{c.heard}) << c.heard;
    }
}

}  // namespace
}  // namespace projectile_test

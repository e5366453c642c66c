/*
 * Exercises the weapon chain from the pool up: copies handed out and taken back, guns grouped by
 * side, reload times, salvos in waves, ammunition counts and damage bonuses. The fixture builds a
 * ship, hangs Fireable or PlayerFireable groups on it and fills them with guns and muzzle
 * transforms. Tests that look up the shell pool call Pools() first. Game time moves when the
 * harness is stepped, so a check made straight after a call shows what that call did by itself.
 * Events travel through the static EventManager, whose phase the fixture resets after each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "content/prefabs/Battle/Essentials.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/StaticPhaseReset.h"
#include "engine/physics/Physics.h"
#include "game/foundation/content/ContentTypes.h"
#include "game/foundation/content/StatsModifierData.h"
#include "game/foundation/events/EventManager.h"
#include "game/ships/api/PlayerShipData.h"
#include "game/ships/core/BattleLayers.h"
#include "game/ships/core/CharacterShip.h"
#include "game/ships/core/ShipProfile.h"
#include "game/ships/weapons/Fireable.h"
#include "game/ships/weapons/Gun.h"
#include "game/ships/weapons/PlayerFireable.h"
#include "game/ships/weapons/SpawnPool.h"
#include "game/ships/weapons/TemplateRoots.h"

namespace weapons_test {
namespace {

using engine::Vector3;

class WeaponsTest : public ::testing::Test {
protected:
    // The harness member is constructed before this body runs, so the registrations below already
    // have an engine to work with.
    WeaponsTest() {
        ShipProfile::Set(nullptr);
        RegisterContentTypes();
        engine::RegisterPhysicsModule();
        BattleLayers::Ensure();
    }
    // Runs before the harness member is destroyed. Several tests add EventManager handlers that
    // capture their own locals by reference and do not take them off, so the events phase is reset
    // before the next test can raise one.
    ~WeaponsTest() override { engine::ResetStaticPhase(engine::StaticState::Phase::Events); }

    // A ship object with stats of damage 10 and the 0.5 s cooldown per muzzle.
    CharacterShip* MakeShip() {
        auto* ship = engine::GameObject::Create("Ship")->AddComponent<CharacterShip>();
        ship->SetEntityStatsValue(
            std::make_shared<StatsModifierData>(10.0f, 100.0f, 5.0f, 0.0f, 0.0f, 6));
        return ship;
    }

    // A weapon group of `guns` guns with `muzzles` muzzles each, on the given ship.
    template <class T = Fireable>
    T* Group(CharacterShip* ship, int guns, int muzzles, ::ProjectileType type) {
        // The group sits on the ship's own object, so one ship can carry several. With 0 guns the
        // loop is skipped and the group stays empty, a case that two tests rely on.
        auto* group = ship->gameObject()->AddComponent<T>();
        group->SlotType = SlotType::Right;
        group->ProjectileType = type;
        group->Controller = ship;
        group->SetGunValues(10.0f, 1.0f, 400.0f, 1.0f);
        for (int i = 0; i < guns; ++i) {
            engine::GameObject* model = engine::GameObject::Create("Gun", ship->transform());
            auto* gun = model->AddComponent<Gun>();
            for (int m = 0; m < muzzles; ++m) {
                gun->FirePositions.push_back(
                    engine::GameObject::Create("Muzzle", model->transform())->transform());
            }
            group->Guns.push_back(gun);
        }
        // The guns went straight into the list, so the group is told once, after the list and its
        // muzzles are complete.
        group->OnMyGunUpdated();
        return group;
    }

    // The battle's pools, and a count of the shells handed out.
    void Pools() {
        // Spawned() and the flash test find the pool by name, so this has to come first in such
        // tests.
        engine::Object::Instantiate(engine::Templates::Find(content::Essentials::kSpawnManager));
        engine.Step();
    }
    // Counts what is out at this moment, not a running total: a shell that goes inactive drops out
    // of the number.
    static int Spawned() {
        SpawnPool* pool = SpawnPool::Find("Projectiles");
        int active = 0;
        for (engine::Transform* child : pool->transform()->children()) {
            // Muzzle flashes come from the same pool under this name; counting them would push the
            // number above one per muzzle.
            if (child->gameObject()->activeSelf() && child->name() != "HitSplash") ++active;
        }
        return active;
    }

    engine::EngineTestHarness engine;
};

// A pool takes back only the copies it handed out, in any order, each for the next spawn of
// its own template (the last one back first) and under the pool again; a second put-back and a
// stranger's are passed over.
TEST_F(WeaponsTest, PoolTakesBackItsOwnCopiesInAnyOrderForTheirTemplate) {
    auto* pool = engine::GameObject::Create("Pool")->AddComponent<SpawnPool>();
    engine::Transform* a = engine::GameObject::Create("A")->transform();
    engine::Transform* b = engine::GameObject::Create("B")->transform();
    std::vector<engine::Transform*> copies;  // even ones of A, odd ones of B
    // Copies 0, 2 and 4 come from A and 1, 3 and 5 from B, so the put-backs below mix both
    // templates.
    for (int i = 0; i < 6; ++i) copies.push_back(pool->Spawn(i % 2 == 0 ? a : b));
    for (engine::Transform* copy : copies) {
        ASSERT_NE(copy, nullptr);
        EXPECT_TRUE(pool->IsSpawned(copy));
        EXPECT_TRUE(copy->gameObject()->activeSelf());
    }
    EXPECT_FALSE(pool->IsSpawned(a)) << "a template is no copy";
    // Putting back the template itself must do nothing; if it were switched off, the scene's own
    // object would vanish.
    pool->Despawn(a);
    EXPECT_TRUE(a->gameObject()->activeSelf());

    copies[3]->SetParent(b);  // carried off while out
    // Copy 4 is put back twice, first and last. For A the order is 4 then 0, for B it is 1 then 3.
    // Copies 2 and 5 stay out.
    for (int i : {4, 1, 3, 0, 4}) pool->Despawn(copies[static_cast<std::size_t>(i)]);
    for (int i : {0, 1, 3, 4}) {
        engine::Transform* copy = copies[static_cast<std::size_t>(i)];
        EXPECT_FALSE(pool->IsSpawned(copy));
        EXPECT_FALSE(copy->gameObject()->activeSelf());
        EXPECT_EQ(copy->parent(), pool->transform());
    }
    EXPECT_TRUE(pool->IsSpawned(copies[2]));
    EXPECT_TRUE(pool->IsSpawned(copies[5]));

    // Last back is first out, so A gives 0 before 4. Had the second put-back of 4 counted, 4 would
    // come out here instead.
    EXPECT_EQ(pool->Spawn(a), copies[0]);
    EXPECT_EQ(pool->Spawn(a), copies[4]);
    // Copy 2 is still out and the other two of A were just taken, so this spawn has nothing idle
    // to reuse.
    engine::Transform* fresh = pool->Spawn(a);
    EXPECT_EQ(std::find(copies.begin(), copies.end(), fresh), copies.end()) << "a new copy";
    EXPECT_EQ(pool->Spawn(b), copies[3]);
    EXPECT_EQ(pool->Spawn(b), copies[1]);
    for (engine::Transform* copy : {copies[0], copies[4], fresh, copies[3], copies[1]}) {
        EXPECT_TRUE(pool->IsSpawned(copy));
        EXPECT_TRUE(copy->gameObject()->activeSelf());
    }
}

// A hull with two Left slots (z 5 and -5, then z 10) and a Mortar slot, on a ship that
// already carries a Mortar group: one Left group, bow first, and the Mortar group reused.
TEST_F(WeaponsTest, GunSlotsBecomeOneGroupPerSideBowFirst) {
    CharacterShip* ship = MakeShip();
    // Added before the stats are set, so that the hull's Mortar slot finds a group to take over
    // instead of adding one.
    auto* mortar = ship->gameObject()->AddComponent<Fireable>();
    mortar->SlotType = SlotType::Mortar;
    auto data = std::make_shared<PlayerShipData>();
    ShipDataObject::GunSlot left;
    left.SlotType = SlotType::Left;
    left.Locations = {{-1, 0, 5}, {-1, 0, -5}};
    left.YRotation = {-90, -90};
    left.DamageMultiplier = 2.0f;
    // The copy keeps the side and differs in place and multiplier, which makes it possible to see
    // which slot of the side wins.
    ShipDataObject::GunSlot left2 = left;
    left2.Locations = {{-1, 0, 10}};
    left2.YRotation = {-90};
    left2.DamageMultiplier = 5.0f;
    ShipDataObject::GunSlot mortarSlot;
    mortarSlot.SlotType = SlotType::Mortar;
    mortarSlot.Locations = {{0, 1, 0}};
    mortarSlot.YRotation = {0};
    data->GunSlots = {left, left2, mortarSlot};

    ship->SetFireableStats(data, ship->transform());
    ASSERT_EQ(ship->fireables.size(), 2u);
    Fireable* port = ship->fireables[0].Get();
    EXPECT_EQ(port->SlotType, SlotType::Left);
    ASSERT_EQ(port->Guns.size(), 3u);
    // The data lists z as 5, -5, 10; the group holds 10, 5, -5, so the guns are sorted across both
    // slots and not slot by slot.
    EXPECT_EQ(port->Guns[0]->transform()->localPosition().z, 10.0f);
    EXPECT_EQ(port->Guns[1]->transform()->localPosition().z, 5.0f);
    EXPECT_EQ(port->Guns[2]->transform()->localPosition().z, -5.0f);
    // The slot's yaw of -90 reads back as 270, the same heading.
    EXPECT_NEAR(port->Guns[0]->transform()->localEulerAngles().y, 270.0f, 1e-3f);
    EXPECT_FLOAT_EQ(port->damageMultiplier, 2.0f) << "the first slot of a side decides";
    EXPECT_EQ(ship->fireables[1].Get(), mortar);
    EXPECT_FLOAT_EQ(mortar->damageMultiplier, 1.0f);
    EXPECT_EQ(mortar->Guns.size(), 1u);
    // Counted on the object as well as in the ship's list, so a spare component that was left out
    // of the list would still show up.
    EXPECT_EQ(ship->GetComponents<Fireable>().size(), 2u);

    // The fire command's group search runs only when the slot type changes.
    ship->FireCommand(SlotType::Left);
    ASSERT_EQ(ship->curFireables.size(), 1u);
    auto* late = ship->gameObject()->AddComponent<Fireable>();
    late->SlotType = SlotType::Left;
    // Put into the list by hand, behind the command's back: the repeated Left command keeps its
    // earlier result of one group, and only the detour through Mortar makes it search again and
    // find both.
    ship->fireables.push_back(late);
    ship->FireCommand(SlotType::Left);
    EXPECT_EQ(ship->curFireables.size(), 1u);
    ship->FireCommand(SlotType::Mortar);
    ship->FireCommand(SlotType::Left);
    EXPECT_EQ(ship->curFireables.size(), 2u);
}

// Six guns of two muzzles give 12 x 0.5 = 6 s. A group without muzzles still waits 0.5 s, not
// zero.
TEST_F(WeaponsTest, ReloadIsCooldownPerMuzzleAndCanAttackIsStrict) {
    // A quarter of a second is exact in binary, so four steps add up to 1.0 without rounding and
    // the exact comparison below holds.
    engine.SetFrameTime(0.25f);
    CharacterShip* ship = MakeShip();
    Fireable* twelve = Group(ship, 6, 2, ProjectileType::Cannonball);
    EXPECT_FLOAT_EQ(twelve->ReloadSpeed(), 6.0f);
    Fireable* none = Group(ship, 0, 0, ProjectileType::Cannonball);
    EXPECT_FLOAT_EQ(none->ReloadSpeed(), 0.5f);
    engine.Step(4);  // game time 1.0 exactly
    ASSERT_EQ(engine::Time::time(), 1.0f);
    // 0.5 + 0.5 lands exactly on the present time 1.0, which is not enough; with 0.4 the interval
    // ended at 0.9 and the group may fire.
    none->SetLastAttackTime(0.5f);
    EXPECT_FALSE(none->CanAttack()) << "ready only strictly after the interval";
    none->SetLastAttackTime(0.4f);
    EXPECT_TRUE(none->CanAttack());
}

// An aim pointing behind comes back with 0.9 along forward and its sideways part cut from -1 to
// -0.1, the height of 0.3 kept. An aim that already has a forward part is returned unchanged.
TEST_F(WeaponsTest, ClampDirectionBendsBackwardAims) {
    const Vector3 forward(1, 0, 0);
    EXPECT_EQ(Fireable::ClampDirection(forward, {-1, 0.3f, -1}), Vector3(0.9f, 0.3f, -0.1f));
    EXPECT_EQ(Fireable::ClampDirection(forward, {1, 0, 0.5f}), Vector3(1, 0, 0.5f));
}

// 12 guns of two muzzles: a gun per wave, pauses of 2/12 to 4/12 s, 24 shells; 45 guns fire
// four per wave.
TEST_F(WeaponsTest, SalvoFiresInWavesWithPausesAndSpawnsPooledShells) {
    Pools();
    CharacterShip* ship = MakeShip();
    auto* group = Group<PlayerFireable>(ship, 12, 2, ProjectileType::Cannonball);
    engine.Step();
    // waveCount is the number of guns in a wave, not the number of waves: 1 here means twelve
    // waves of one gun.
    EXPECT_EQ(group->waveCount, 1);
    int done = 0;
    group->Attack(true);
    EXPECT_TRUE(group->fireing);
    EXPECT_EQ(Spawned(), 2) << "the first wave fires inside the command";
    const float start = engine::Time::time();
    float end = 0.0f;
    // The end time is noted in the first check that finds the salvo over. If 300 steps are not
    // enough, it stays 0 and the lower bound below fails.
    engine.StepUntil(
        [&] {
            if (!group->fireing && done == 0) {
                done = 1;
                end = engine::Time::time();
            }
            return done == 1;
        },
        300);
    // Twelve waves have eleven pauses between them, so at least 11 x 2/12, about 1.83 s. The upper
    // bound allows twelve of the longest pauses and 0.1 s of slack, 4.1 s.
    EXPECT_GE(end - start, 11.0f * 2.0f / 12.0f);
    EXPECT_LE(end - start, 12.0f * 4.0f / 12.0f + 0.1f);
    // The reload counts from the start of the salvo, not from its last wave.
    EXPECT_EQ(group->LastAttackTime(), start);

    CharacterShip* big = MakeShip();
    auto* broadside = Group<PlayerFireable>(big, 45, 1, ProjectileType::Cannonball);
    engine.Step();
    EXPECT_EQ(broadside->waveCount, 4);
    // Shells of the first ship may still be in the air, so the difference is taken; no step runs
    // between the two counts.
    const int before = Spawned();
    broadside->Attack(true);
    EXPECT_EQ(Spawned() - before, 4);
}

// A salvo without guns is over within the call but still stamps the attack time, so the reload
// starts. The mortar's command raises one event and starts no salvo.
TEST_F(WeaponsTest, EmptySalvoEndsAtOnceAndMortarOnlyRaisesSpecialFire) {
    CharacterShip* ship = MakeShip();
    Fireable* empty = Group(ship, 0, 0, ProjectileType::Cannonball);
    engine.Step();
    empty->Attack(true);
    EXPECT_FALSE(empty->fireing);
    EXPECT_EQ(empty->LastAttackTime(), engine::Time::time());

    Fireable* mortar = Group(ship, 1, 1, ProjectileType::MortarBall);
    int special = 0;
    EventManager::OnFireSpecial.Add([&] { ++special; });
    mortar->FireCommand();
    EXPECT_EQ(special, 1);
    EXPECT_FALSE(mortar->fireing);
    // The mortar's reload clock has not been touched: it still stands at minus infinity.
    EXPECT_EQ(mortar->LastAttackTime(), engine::Mathf::NegativeInfinity);
}

// 3 chain shots on 10 guns: all guns in list order, one unit used. A group counts down only
// on reports of its own kind of ammunition.
TEST_F(WeaponsTest, PlayerAmmunitionIsCountedPerSalvoAndPerKind) {
    Pools();
    // Registered before the group exists, since the group has its amount after its first step. The
    // different answer of 5 shows that it asked for its own kind.
    EventManager::OnRequestAmmoAmount.Add(
        [](ProjectileType type) { return type == ProjectileType::Chain ? 3 : 5; });
    std::vector<int> used;
    EventManager::OnAmmoUsed.Add([&](ProjectileType type, int count) {
        EXPECT_EQ(type, ProjectileType::Chain);
        used.push_back(count);
    });
    CharacterShip* ship = MakeShip();
    auto* chain = Group<PlayerFireable>(ship, 10, 1, ProjectileType::Chain);
    engine.Step();
    ASSERT_EQ(chain->curAmmo, 3);
    // The ammunition left does not limit the guns: 3 units, yet all 10 guns are in the salvo.
    const std::vector<Gun*> order = chain->GetGunsToFire();
    ASSERT_EQ(order.size(), 10u);
    for (std::size_t i = 0; i < order.size(); ++i) EXPECT_EQ(order[i], chain->Guns[i].Get());

    chain->Attack(true);
    EXPECT_EQ(used, std::vector<int>{1});
    // The salvo's own report came back to the group through the event and took 3 down to 2.
    EXPECT_EQ(chain->curAmmo, 2);

    // Reports of other kinds leave the count alone.
    EventManager::OnAmmoUsed.Clear();
    // Clearing removed the test's handler, which fails on anything but chain shot, together with
    // the group's own, so the group's is put back by hand.
    EventManager::OnAmmoUsed.Add(chain, &PlayerFireable::EventManager_OnAmmoUsed);
    EventManager::AmmoUsed(ProjectileType::Cannonball, 1);
    EventManager::AmmoUsed(ProjectileType::Scatter, 4);
    EXPECT_EQ(chain->curAmmo, 2);
    EventManager::AmmoUsed(ProjectileType::Chain, 4);
    EXPECT_EQ(chain->curAmmo, 1) << "chain shot counts down by one per report";
}

// Changing kind at once would split one salvo between two kinds of shell, so the new kind is held
// back and taken on when the last wave is done.
TEST_F(WeaponsTest, AmmunitionChangeDuringASalvoWaitsForItsEnd) {
    Pools();
    CharacterShip* ship = MakeShip();
    auto* group = Group<PlayerFireable>(ship, 4, 1, ProjectileType::Cannonball);
    engine.Step();
    group->Attack(true);
    // Four guns fire one after another, so the salvo outlasts the command; without that the change
    // would not arrive in the middle of it.
    ASSERT_TRUE(group->fireing);
    EventManager::AmmoTypeChanged(ProjectileType::Fireball);
    EXPECT_EQ(group->ProjectileType, ProjectileType::Cannonball);
    EXPECT_TRUE(engine.StepUntil([&] { return !group->fireing; }, 200));
    EXPECT_EQ(group->ProjectileType, ProjectileType::Fireball);
    EXPECT_FALSE(group->changedBullet);
}

// The expected 2.0 matches 6 halved to 3 and then less 1 for the active reload; taking the 1 off
// first would give 2.5.
TEST_F(WeaponsTest, FastReloadAndActiveReloadShortenTheInterval) {
    CharacterShip* ship = MakeShip();
    auto* group = Group<PlayerFireable>(ship, 1, 1, ProjectileType::Cannonball);
    group->_reloadSpeed = 6.0f;
    group->fastReload = true;
    group->ActiveReloadTime = 1.0f;
    EXPECT_FLOAT_EQ(group->GetModifiedFireRate(), 2.0f);
    float intensity = 0.0f;
    EventManager::OnGunsFired.Add([&](float v) { intensity = v; });
    group->OnGunFired();
    EXPECT_NEAR(intensity, 2.0f / 12.0f, 1e-5f);
}

// A second bonus runs its own time: the reset that the first one asked for does not end it.
TEST_F(WeaponsTest, ANewerDamageBonusOutlivesTheResetOfAnEarlierOne) {
    engine.SetFrameTime(0.25f);
    Fireable* group = Group(MakeShip(), 1, 1, ProjectileType::Cannonball);
    // The first bonus would end at 2 s. The second comes at 1 s and lasts until 4 s, so it must
    // still hold at 2.5 s and be gone at 4.5 s. The value is 8 and not 13: a newer bonus replaces
    // the old one.
    group->IncreaseDamage(5.0f, 2.0f);
    engine.StepSeconds(1.0f);
    group->IncreaseDamage(8.0f, 3.0f);
    engine.StepSeconds(1.5f);  // the first bonus would have ended here
    EXPECT_FLOAT_EQ(group->damageIncrease, 8.0f);
    engine.StepSeconds(2.0f);
    EXPECT_FLOAT_EQ(group->damageIncrease, 0.0f);
}

// The pooled muzzle flash stands at the muzzle in the world, wherever its pool lies.
TEST_F(WeaponsTest, APooledMuzzleFlashStandsAtTheGunInTheWorld) {
    Pools();
    // The battle keeps its pools out of sight under the sea.
    SpawnPool::Find("Projectiles")->transform()->root()->SetPosition({0.0f, -50.0f, 0.0f});
    CharacterShip* ship = MakeShip();
    ship->transform()->SetPosition({30.0f, 0.0f, 20.0f});
    Fireable* group = Group(ship, 1, 1, ProjectileType::Cannonball);
    Gun* gun = group->Guns.front().Get();
    gun->transform()->SetLocalPosition({2.0f, 1.0f, 0.0f});
    gun->FirePosition = {0.0f, 0.5f, 0.0f};
    engine::Transform* flash = TemplateRoot(engine::Templates::Find("Projectiles/HitSplash"));
    ASSERT_NE(flash, nullptr);
    // Ship (30, 0, 20) plus gun (2, 1, 0) plus muzzle (0, 0.5, 0) gives (32, 1.5, 20). Placed
    // relative to the sunken pool, the flash would be 50 lower.
    gun->Fire(flash);
    int flashes = 0;
    for (engine::Transform* child : SpawnPool::Find("Projectiles")->transform()->children()) {
        if (!child->gameObject()->activeSelf() || child->name() != "HitSplash") continue;
        ++flashes;
        EXPECT_EQ(child->position(), Vector3(32.0f, 1.5f, 20.0f));
    }
    // Without this count the test would pass even if no flash appeared, since the loop would have
    // nothing to compare.
    EXPECT_EQ(flashes, 1);
}

}  // namespace
}  // namespace weapons_test

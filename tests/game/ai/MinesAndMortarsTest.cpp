// The AI's mines and mortars: the level rules, the mine-laying and salvo tasks on a Wanderer,
// floating mines and their contacts, and the self-contained impact effect.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/prefabs/Enemies/Enemies.h"
#include "engine/core/Color.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/ai/ships/AiTasks.h"
#include "game/ai/ships/EnemyMortar.h"
#include "game/ai/ships/EnemyMortarAnimation.h"
#include "game/ai/ships/ExplosiveCrate.h"
#include "game/ai/tasks/DropExplosive.h"
#include "game/ai/tasks/FireMortarToTarget.h"
#include "game/ai/tasks/LevelRules.h"
#include "game/ships/damage/Health.h"
#include "game/ships/damage/PlayerHealth.h"
#include "game/ships/weapons/Mortar.h"
#include "tests/game/ai/AiTestSupport.h"

namespace mines_and_mortars_test {
namespace {

using engine::Vector3;
using engine::bt::TaskStatus;

// Fixture shared by these tests. It puts Wanderers, markers and mines into the test sea, runs one
// AI task at a time on a ship's behaviour tree, and keeps the error messages logged meanwhile so
// that a case can demand an error or its absence.
class MinesAndMortarsTest : public aitest::SeaTest {
protected:
    // The task classes have to be registered before a tree that names them by type is built. The
    // sink captures this fixture and keeps messages of level Error alone, so warnings do not
    // disturb the error checks.
    MinesAndMortarsTest() {
        RegisterAiTasks();
        sink = engine::Log::AddSink([this](engine::LogLevel level, std::string_view m) {
            if (level == engine::LogLevel::Error) errors.emplace_back(m);
        });
    }
    // The sink holds a pointer to the fixture, so it has to go before the fixture does; a later
    // log line would otherwise call into a destroyed object.
    ~MinesAndMortarsTest() override { engine::Log::RemoveSink(sink); }

    static engine::bt::BehaviorTree* Tree(Enemy* ship) {
        return ship->GetComponent<engine::bt::BehaviorTree>();
    }

    // Puts one task of class `type` on the ship's tree, with `fields` as its JSON object. The tree
    // declares the variable "Target", which a field can bind to by name; the callback fills it
    // with `target`. Without a target the variable holds a null reference.
    template <class T>
    T* Run(Enemy* ship, const std::string& type, const std::string& fields,
           engine::GameObject* target = nullptr) {
        return RunTask<T>(
            ship->gameObject(), type, fields, R"([{"name": "Target", "type": "SharedGameObject"}])",
            [&](engine::bt::BehaviorTree& tree) {
                tree.SetVariableValue("Target", engine::Ref<engine::GameObject>(target));
            });
    }

    // A floating mine dropped by `dropper`, at `at`, with a fuse of `fuse` seconds.
    ExplosiveCrate* Mine(Vector3 at, engine::GameObject* dropper, float fuse) {
        engine::GameObject* go = Spawn(content::Enemies::kMine, at);
        auto* mine = go->GetComponent<ExplosiveCrate>();
        // The owner and the fuse are set after the spawn and before the caller steps the engine,
        // so the mine's first stepped frame already works with both.
        mine->self = dropper;
        mine->SetCurrentActiveTime(fuse);
        return mine;
    }

    // Error texts since the last clear(). A test with several cases clears it per case, or an
    // earlier error would count for the next one.
    std::vector<std::string> errors;
    // The id that AddSink gave out, needed to remove the same sink again.
    int sink = 0;
};

// The level counts up to maxLevel and no further (it used to run on: 6 mines at level 12 of 10,
// a flight of -4 s at level 10 of 4).
TEST_F(MinesAndMortarsTest, LevelRulesStopAtTheMaximumLevel) {
    struct Count {
        int max, maxLevel, level, expected;
    };
    // The share max * level / maxLevel is not cut down to a whole number: 5 * 3 / 10 = 1.5 gives
    // 2, 3 * 1 / 4 = 0.75 gives 1, and 7 * 2 / 3 = 4.67 gives 5. Levels 10 and 12 of 10 both give
    // the full 5.
    for (const Count& c : {Count{5, 10, 3, 2}, Count{5, 10, 12, 5}, Count{5, 10, 10, 5},
                           Count{5, 10, 0, 0}, Count{3, 4, 1, 1}, Count{7, 3, 2, 5}}) {
        EXPECT_EQ(LevelRules::Count(c.max, c.maxLevel, c.level), c.expected)
            << c.max << "/" << c.maxLevel << " at " << c.level;
    }
    struct Flight {
        int highest, lowest, maxLevel, level, expected;
    };
    // The times fit a whole-second step per level. From 6 down to 2 over 4 levels the step is 1,
    // so level 3 gives 3 and levels 5 and 10 stay at 2. Over 10 levels the integer step 4 / 10 is
    // 0, so level 5 keeps 6, where a linear share would give 4.
    for (const Flight& f : {Flight{6, 2, 10, 5, 6}, Flight{6, 2, 4, 3, 3}, Flight{6, 2, 4, 5, 2},
                            Flight{6, 2, 4, 10, 2}, Flight{6, 2, 4, 0, 6}}) {
        EXPECT_EQ(LevelRules::FlightTime(f.highest, f.lowest, f.maxLevel, f.level), f.expected)
            << f.maxLevel << " at " << f.level;
    }
}

// Each case checks the number of mines, the side on which they fall and the moment of success,
// then runs the tree again to see that no new mines are made.
TEST_F(MinesAndMortarsTest, MineRunDropsItsMinesAndSucceedsWhenAllHaveGoneOff) {
    struct Case {
        const char* what;
        int level;
        std::string fields;
        int mines;
        bool error;
    };
    const std::string base = R"("explosiveTemplate": "Enemies/ExplosiveCrate", "activeTime": 1,
        "useOffset": true, "xOffset": 4, )";
    // With maxLevel 0 there is no share to work out: an error is logged and the amountDropped of 1
    // from the fields stands. The last case leaves levelDependent out, so its 0 is taken as
    // written.
    const Case cases[] = {
        {"level 3 of 10", 3,
         base + R"("levelDependent": true, "maxAmountToDrop": 5, "maxLevel": 10)", 2, false},
        {"level 12 of 10", 12,
         base + R"("levelDependent": true, "maxAmountToDrop": 5, "maxLevel": 10)", 5, false},
        {"maxLevel 0", 3, base + R"("levelDependent": true, "maxAmountToDrop": 5, "maxLevel": 0,
                   "amountDropped": 1)",
         1, true},
        {"no mines", 3, base + R"("amountDropped": 0)", 0, false},
    };
    for (const Case& c : cases) {
        errors.clear();
        Enemy* ship = Wanderer({0, 0, -150});
        // The level has to be set before the task runs, because amountDropped is checked as soon
        // as Run returns.
        ship->SetLevel(c.level);
        auto* task = Run<DropExplosive>(ship, "DropExplosive", "{" + c.fields + "}");
        ASSERT_NE(task, nullptr) << c.what;
        EXPECT_EQ(task->amountDropped, c.mines) << c.what;
        EXPECT_EQ(!errors.empty(), c.error) << c.what;
        // With nothing to drop there is no mine to wait for, so the task has already succeeded and
        // the remaining checks do not apply. The ship is removed here because `continue` skips the
        // removal at the end of the loop.
        if (c.mines == 0) {
            EXPECT_EQ(task->Status(), TaskStatus::Success) << c.what << ": at once";
            engine::Object::DestroyImmediate(ship->gameObject());
            continue;
        }
        EXPECT_EQ(task->Status(), TaskStatus::Running) << c.what;
        // Offsets are noted while the run goes on, as each mine joins the list. The ship may sail
        // on, so a distance measured at the end would no longer tell where a mine was dropped.
        std::vector<float> offsets;
        ASSERT_TRUE(engine.StepUntil(
            [&] {
                // Catches up with the list from the first mine not yet noted, so two mines added
                // between checks would both be recorded.
                while (offsets.size() < task->currentExplosives.size()) {
                    offsets.push_back(
                        task->currentExplosives[offsets.size()]->transform()->position().x -
                        ship->transform()->position().x);
                }
                return task->Status() == TaskStatus::Success;
            },
            30 * 10))
            << c.what;
        ASSERT_EQ(static_cast<int>(offsets.size()), c.mines) << c.what;
        for (std::size_t k = 0; k < offsets.size(); ++k) {
            // With xOffset 4 the mines alternate: numbers 0, 2 and 4 fall at +4, numbers 1 and 3
            // at -4. The half unit of slack allows for movement between the drop and the reading.
            EXPECT_NEAR(offsets[k], k % 2 == 0 ? 4.0f : -4.0f, 0.5f) << c.what << " mine " << k;
        }
        // Spent mines are switched off, not destroyed, which is what leaves them available for
        // another run.
        for (const auto& mine : task->currentExplosives) EXPECT_FALSE(mine->activeSelf());

        // The next run reuses the same mines.
        const auto first = task->currentExplosives;
        // `first` is a copy of the list, so it still holds the old mines whatever the second run
        // does to the task's own list. The wait grows with the number of mines: 1.6 s for two, 3.1
        // s for five.
        Tree(ship)->EnableBehavior();
        engine.StepSeconds(0.6f + 0.5f * static_cast<float>(c.mines));
        EXPECT_EQ(task->currentExplosives.size(), first.size()) << c.what;
        for (std::size_t k = 0; k < first.size(); ++k) {
            EXPECT_EQ(task->currentExplosives[k].Get(), first[k].Get());
        }
        engine::Object::DestroyImmediate(ship->gameObject());
    }
}

// Contacts are tried with ships already lying at the mine, so one engine step decides who is hit.
// The dropper's own contact is tested separately at the end.
TEST_F(MinesAndMortarsTest, MineHurtsOnlyTheFirstShipToTouchItAndNeverItsOwn) {
    struct Case {
        const char* what;
        float fuse;
        std::vector<Vector3> ships;  // ships placed around the mine at (0, 0, -120)
        bool dropperGone;
        bool goesOff;
        int hurt;  // ships that lose hull health
    };
    // Two ships 3 units either side touch the mine in the same step, yet one alone may lose
    // health. With the dropper gone the mine still goes off but hurts nobody, since the damage
    // figure is the dropper's.
    const Case cases[] = {
        {"fuse 0, nobody near", 0.0f, {}, false, true, 0},
        {"two ships at once", 10.0f, {{-3, 0, -120}, {3, 0, -120}}, false, true, 1},
        {"dropping ship gone", 10.0f, {{-3, 0, -120}}, true, true, 0},
    };
    for (const Case& c : cases) {
        // Sixty units from the mine, so the dropper takes no part in the contact. Its damage of 7
        // is the exact loss expected of a ship that is hit.
        Enemy* dropper = Wanderer({0, 0, -180});
        dropper->ExplosiveCrateDamage = 7.0f;
        std::vector<Health*> healths;
        std::vector<float> before;
        std::vector<engine::GameObject*> ships;
        for (const Vector3& at : c.ships) {
            Enemy* s = Wanderer(at);
            ships.push_back(s->gameObject());
            healths.push_back(s->GetComponent<Health>());
            before.push_back(healths.back()->CurrentHealth());
        }
        ExplosiveCrate* mine = Mine({0, 0, -120}, dropper->gameObject(), c.fuse);
        // Destroyed after the mine has stored it as `self` and before the first step, so the mine
        // meets its contact with an owner that no longer exists.
        if (c.dropperGone) engine::Object::DestroyImmediate(dropper->gameObject());
        engine.Step();
        EXPECT_EQ(mine->destroy, c.goesOff) << c.what << ": goes off in the first frame";
        // The ships are counted and not named: which of two simultaneous contacts comes first is
        // left open.
        int hurt = 0;
        for (std::size_t i = 0; i < healths.size(); ++i) {
            const float lost = before[i] - healths[i]->CurrentHealth();
            if (lost > 0.0f) {
                ++hurt;
                EXPECT_FLOAT_EQ(lost, 7.0f) << c.what;
            }
        }
        EXPECT_EQ(hurt, c.hurt) << c.what;
        ASSERT_TRUE(engine.StepUntil([&] { return !mine->gameObject()->activeSelf(); }, 60))
            << c.what << ": deactivated once the blast has played";
        // Leftover ships would touch the next case's mine at the same spot. The dropper may
        // already be gone, and must not be destroyed a second time.
        for (auto* s : ships) engine::Object::DestroyImmediate(s);
        if (!c.dropperGone) engine::Object::DestroyImmediate(dropper->gameObject());
        engine::Object::DestroyImmediate(mine->gameObject());
    }

    // The dropping ship sailing over its own mine leaves it armed.
    Enemy* dropper = Wanderer({0, 0, -120});
    // The dropper lies right on the mine. The fuse of 10 s cannot run out within five steps, so a
    // blast here could come from the contact alone.
    ExplosiveCrate* own = Mine({0, 0, -120}, dropper->gameObject(), 10.0f);
    engine.Step(5);
    EXPECT_FALSE(own->explode);
    EXPECT_TRUE(own->gameObject()->activeSelf());
}

// Checks the aiming sum by itself first, then a whole salvo of two against a target at rest, from
// the shots to the last effect switched off.
TEST_F(MinesAndMortarsTest, SalvoAimsAheadOfTheTargetAndSucceedsWhenEverythingHasLanded) {
    // Aim takes the earlier position, the present one and the flight time, and carries the
    // movement on from the present: 1 + 1 * 3 = 4 and 2 + 2 * 3 = 8.
    EXPECT_EQ(FireMortarToTarget::Aim({0, 0, 0}, {1, 0, 2}, 3.0f), Vector3(4, 0, 8))
        << "the 0.9 s displacement times the flight time";

    Enemy* ship = Wanderer({0, 0, -150});
    // Set before the task runs; each shell is later expected to carry this figure.
    ship->MortarDamage = 12.0f;
    auto* target = Marker({20, 0, -100});
    auto* task = Run<FireMortarToTarget>(ship, "FireMortarToTarget",
                                         R"({"fireMortar": "Enemies/MortarLaunch",
                                             "mortarHit": "Enemies/MortarStrike",
                                             "Target": {"variable": "Target"},
                                             "mortarAmount": 2, "secondsBeforeImpact": 1})",
                                         target);
    ASSERT_NE(task, nullptr);
    engine.StepSeconds(2.0f);
    ASSERT_EQ(task->existingMortarScripts.size(), 2u) << "one shot a second";
    ASSERT_EQ(task->existingFireMortars.size(), 2u);
    for (const auto& mortar : task->existingMortarScripts) {
        ASSERT_TRUE(mortar);
        EXPECT_FLOAT_EQ(mortar->Damage(), 12.0f);
        EXPECT_LT(Vector3::Distance(mortar->transform()->position(), {20, 0, -100}), 1e-3f)
            << "a still target is aimed at itself";
    }
    // The flag and the status part here: taskSucces is already true with both shots fired, while
    // the task keeps Running until the effects are over.
    EXPECT_TRUE(task->taskSucces);
    EXPECT_EQ(task->Status(), TaskStatus::Running) << "the launch effects are still rising";
    ASSERT_TRUE(engine.StepUntil([&] { return task->Status() == TaskStatus::Success; }, 30 * 20));
    // Success must not come while a launch or strike effect is still active, so both lists are
    // checked at the moment it is reported.
    for (const auto& go : task->existingFireMortars) EXPECT_FALSE(go->activeSelf());
    for (const auto& go : task->existingMortarHits) EXPECT_FALSE(go->activeSelf());
}

// One strike object serves all shots: it is active while a shell is on its way and inactive
// between shots, so its active state shows the rhythm.
TEST_F(MinesAndMortarsTest, MortarBatteryShellsThePlayerOnItsRhythm) {
    engine::GameObject* player = Marker({30, 0, -80}, "Player");
    engine::GameObject* strike = Spawn(content::Enemies::kMortarStrike, {0, 0, -150});
    // Switched off first, so that the first activation seen below is the battery's doing.
    strike->SetActive(false);
    engine::GameObject* go = Marker({0, 0, -150});
    auto* battery = go->AddComponent<EnemyMortar>();
    battery->mortar = strike->GetComponent<Mortar>();
    battery->delayedStart = 1.0f;
    battery->cooldown = 6.0f;
    battery->damage = 9.0f;
    const float start = engine::Time::time();
    // The steps lie on both sides of the 1 s delay: nothing at 0.9 s, a shot by 1.1 s.
    engine.StepSeconds(0.9f);
    EXPECT_FALSE(strike->activeSelf()) << "not before the delayed start";
    engine.StepSeconds(0.2f);
    ASSERT_TRUE(strike->activeSelf());
    // The test does not assign a target, so the battery has to find the player by itself.
    EXPECT_EQ(battery->Target.Get(), player) << "the ship tagged Player";
    const Mortar* m = battery->mortar.Get();
    EXPECT_FLOAT_EQ(m->ETA, 4.0f);
    EXPECT_FLOAT_EQ(m->AreaDamageRange, 20.0f);
    EXPECT_FLOAT_EQ(m->Damage(), 9.0f);
    EXPECT_LT(Vector3::Distance(strike->transform()->position(), {30, 0, -80}), 1e-3f);
    ASSERT_TRUE(engine.StepUntil([&] { return !strike->activeSelf(); }, 30 * 5)) << "landed";
    // Moved between two shots: the second strike has to land at the new place, which shows that
    // the position is read again for each shot.
    player->transform()->SetPosition({-30, 0, -80});
    ASSERT_TRUE(engine.StepUntil([&] { return strike->activeSelf(); }, 30 * 5));
    // The cooldown runs from shot to shot: 1 s + 6 s = 7 s. Counted from the landing, about 5 s
    // in, the second shot would come near 11 s.
    EXPECT_NEAR(engine::Time::time() - start, 7.0f, 0.1f) << "the next shot a cooldown later";
    EXPECT_LT(Vector3::Distance(strike->transform()->position(), {-30, 0, -80}), 1e-3f);
}

// With a flight of 2 s: half-way between green and red and twice its size after 1 s; the shell
// reaches -5 at 2 s; the target is hurt only from less than 20 units.
TEST_F(MinesAndMortarsTest, ImpactEffectGrowsReddensAndHurtsOnlyNearTheTarget) {
    struct Case {
        float distance;
        bool hurts;
    };
    // Just inside and exactly on the limit: 19.9 units hurts, 20 does not, so the comparison is a
    // strict one.
    for (const Case& c : {Case{19.9f, true}, Case{20.0f, false}}) {
        engine::GameObject* player = Marker({c.distance, 0, -100});
        auto* health = player->AddComponent<PlayerHealth>();
        health->StartHealth = 100.0f;
        // StartHealth alone is the starting figure; the reset brings the current health to 100,
        // against which the loss is measured below.
        health->ResetHealth();
        engine::GameObject* go =
            engine::Object::Instantiate(engine::Templates::Find(content::Enemies::kMortarImpact),
                                        Vector3(0, 0, -100), engine::Quaternion::Identity());
        auto* impact = go->GetComponent<EnemyMortarAnimation>();
        impact->target = player;
        impact->secondsBeforeImpact = 2.0f;
        impact->damage = 10.0f;
        go->SetActive(false);
        go->SetActive(true);  // restarts with the values above
        engine::SpriteRenderer* sprite = impact->mortarTargetSprite.Get();
        ASSERT_NE(sprite, nullptr);

        engine.StepSeconds(1.0f);
        // After 1 s of 2 s the fraction is 0.5, hence equal red and green. The alpha of 0.2 does
        // not change with time, so it gets a much tighter tolerance than the moving channels.
        const engine::Color half(0.5f, 0.5f, 0.0f, 0.2f);
        EXPECT_NEAR(sprite->color().r, half.r, 0.03f);
        EXPECT_NEAR(sprite->color().g, half.g, 0.03f);
        EXPECT_NEAR(sprite->color().a, 0.2f, 1e-4f);
        EXPECT_NEAR(impact->mortarTarget->transform()->localScale().x, 2.0f, 0.05f);
        EXPECT_FALSE(impact->destroyCheck);

        // Polled step by step to catch the first frame with the splash; the elapsed time is then
        // compared with the full 2 s of flight.
        ASSERT_TRUE(engine.StepUntil([&] { return impact->destroyCheck; }, 60));
        EXPECT_GE(engine::Time::time() - impact->startTime, 2.0f - 1e-3f)
            << "the splash waits for a frame that begins below -2";
        EXPECT_FALSE(impact->mortarTarget->activeSelf());
        // Compares two booleans, so the same line demands a loss at 19.9 and an untouched 100 at
        // 20.
        EXPECT_EQ(health->CurrentHealth() < 100.0f, c.hurts) << c.distance;
        ASSERT_TRUE(engine.StepUntil([&] { return !go->activeSelf(); }, 60))
            << "deactivated once the splash has played";
        engine::Object::DestroyImmediate(go);
        engine::Object::DestroyImmediate(player);
    }
}

}  // namespace
}  // namespace mines_and_mortars_test

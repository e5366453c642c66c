// The AI warship in the test sea: start-up, cone firing, the AI switch, and its kill.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/bt/BehaviorTree.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "game/ai/ships/BehaviorEventListener.h"
#include "game/ai/ships/ConeTrigger.h"
#include "game/ai/ships/EnemyFireable.h"
#include "game/ai/ships/EnemyHealth.h"
#include "game/foundation/content/StatsModifierData.h"
#include "game/quests/api/INations.h"
#include "game/ships/core/IsShipVisible.h"
#include "game/ships/core/ShipInfo.h"
#include "game/ships/damage/Health.h"
#include "tests/game/ai/AiTestSupport.h"

namespace enemy_test {
namespace {

using engine::Vector3;

// Runs the AI ship in the test sea. Group picks the weapon group of one side, Salvos steps the
// engine and notes when groups fire, and QuickReload takes the reload out of the way so that the
// rhythm of the offers can be measured alone.
class EnemyTest : public aitest::SeaTest {
protected:
    // Null when the ship has no group on that side, which is also the case before its start has
    // created the groups.
    EnemyFireable* Group(Enemy* ship, ::SlotType side) {
        for (const auto& g : ship->enemyFireables) {
            if (g && g->SlotType == side) return g.Get();
        }
        return nullptr;
    }

    // Game times of the salvos of each listed group during `seconds`.
    std::map<::SlotType, std::vector<float>> Salvos(Enemy* ship, float seconds) {
        // A salvo is seen as a change of LastAttackTime between two frames. Both maps are keyed by
        // side, so this counts on one group per side.
        std::map<::SlotType, std::vector<float>> out;
        std::map<::SlotType, float> last;
        // The starting times are the baseline: a salvo fired just before the call, such as the
        // immediate one on entering a cone, is not counted.
        for (const auto& g : ship->enemyFireables) last[g->SlotType] = g->LastAttackTime();
        // Adding 0.5 before the cast rounds to the nearest frame. With frames of 0.05 s, 2.05 s
        // gives 41 steps even if the float division lands just below 41.
        const int frames = static_cast<int>(seconds / engine.FrameTime() + 0.5f);
        for (int i = 0; i < frames; ++i) {
            engine.Step();
            for (const auto& g : ship->enemyFireables) {
                if (g->LastAttackTime() != last[g->SlotType]) {
                    last[g->SlotType] = g->LastAttackTime();
                    out[g->SlotType].push_back(g->LastAttackTime());
                }
            }
        }
        // A side that stayed silent has no entry, so an empty map means that no group fired.
        // Callers that index a silent side get a new, empty list.
        return out;
    }

    // Every weapon group reloads in 0.1 s, so that every offer of the cone firing fires.
    static void QuickReload(Enemy* ship) {
        // Cone offers come every 0.5 s, so a 0.1 s reload is over before the next one. The groups
        // must exist already, as this writes into each of them.
        for (const auto& g : ship->enemyFireables) g->_reloadSpeed = 0.1f;
    }
};

TEST_F(EnemyTest, StartSpawnsTheHullArmsItAndRegisters) {
    std::vector<engine::Transform*> registered;
    // The listener has to be in place before the ship is made, because registration happens during
    // its start.
    EventManager::OnRegisterEnemy.Add(this, [&](engine::Transform* t) { registered.push_back(t); });
    Enemy* ship = Wanderer({0, 0, -100});
    ASSERT_NE(ship, nullptr);
    ASSERT_NE(ship->Hull(), nullptr);
    EXPECT_EQ(ship->ShipID, "El_Gigante");
    // Comparing the whole list also proves that the ship registers exactly once.
    EXPECT_EQ(registered, std::vector<engine::Transform*>{ship->transform()});
    ASSERT_NE(Group(ship, ::SlotType::Right), nullptr);
    ASSERT_NE(Group(ship, ::SlotType::Left), nullptr);
    EXPECT_EQ(ship->enemyFireables.size(), ship->fireables.size());
    for (const auto& g : ship->enemyFireables) {
        if (g->SlotType != ::SlotType::Mortar) {
            EXPECT_EQ(g->ProjectileType, ProjectileType::Cannonball);
        }
        EXPECT_FALSE(g->Guns.empty());
    }
    EXPECT_EQ(ship->Hull()->layer(), engine::LayerMask::NameToLayer("Enemy"));
    EXPECT_NE(ship->Hull()->GetComponentInChildren<IsShipVisible>(), nullptr)
        << "the hull's renderer carries the visibility marker";
    EXPECT_GT(ship->health()->StartHealth, 0.0f);
    EXPECT_EQ(ship->health()->CurrentCrew(), 50.0f) << "the enemy's own reset, after the stats";
    EXPECT_EQ(ship->GetFlagID(), "None");
    // The flag follows the faction at the time of the call, with no restart of the ship in
    // between.
    ship->Faction = Factions::British;
    EXPECT_EQ(ship->GetFlagID(), "UnitedKingdom");
}

TEST_F(EnemyTest, LevelIsAtLeastOneAndStatsComeForIt) {
    // Spawned without a frame stepped, so that the level is set before the ship starts and gets
    // its stats.
    engine::GameObject* go = Spawn(content::Enemies::kWanderer, {0, 0, -100});
    Enemy* ship = go->GetComponent<Enemy>();
    // Zero and negative levels are both raised to 1.
    for (int level : {0, -4}) {
        ship->SetLevel(level);
        EXPECT_EQ(ship->Level(), 1);
    }
    ship->SetLevel(7);
    EXPECT_EQ(ship->Level(), 7);
    engine.Step();
    // The stats of a combat level carry a level bonus of the level less one.
    ASSERT_NE(ship->EntityStats(), nullptr);
    // Level 7 gives 7 - 1 = 6. Stats fetched for level 1 would give 0, so this tells whether the
    // level was set in time.
    EXPECT_FLOAT_EQ(ship->EntityStats()->LevelBonusBase(), 6.0f) << "the stats come for level 7";
}

TEST_F(EnemyTest, EnteringAConeFiresThatSideThenOffersAShotEveryHalfSecond) {
    Player* player = PlayerShip({150, 0, 150});
    Enemy* ship = Wanderer({0, 0, -100});
    QuickReload(ship);
    // Calling the cone's handler directly puts the entry on a known frame. The side travels as an
    // int.
    ship->OnPlayerEnteredCone(static_cast<int>(::SlotType::Right));
    EnemyFireable* right = Group(ship, ::SlotType::Right);
    // Exact equality holds because no frame has passed since the entry.
    EXPECT_EQ(right->LastAttackTime(), engine::Time::time()) << "the first salvo comes at once";
    // Every group takes the player as its target, though only the side of the cone fires.
    for (const auto& g : ship->enemyFireables) EXPECT_EQ(g->curTarget.Get(), player->transform());

    // Offers fall 0.5, 1.0, 1.5 and 2.0 s after the entry, which makes four. The extra 0.05 s
    // leaves room for the last one to land a frame late.
    auto salvos = Salvos(ship, 2.05f);
    ASSERT_EQ(salvos[::SlotType::Right].size(), 4u);
    for (std::size_t i = 1; i < 4; ++i)
        EXPECT_NEAR(salvos[::SlotType::Right][i] - salvos[::SlotType::Right][i - 1], 0.5f, 0.04f);
    EXPECT_TRUE(salvos[::SlotType::Left].empty()) << "only the side of the cone fires";

    ship->OnPlayerExitedCone();
    // Leaving clears the targets of all groups as well as ending the offers. The 1.5 s that follow
    // would otherwise hold about three salvos.
    for (const auto& g : ship->enemyFireables) EXPECT_EQ(g->curTarget.Get(), nullptr);
    EXPECT_TRUE(Salvos(ship, 1.5f).empty());
}

// A side cone hears the player's ship and whatever else afloat, but neither another enemy
// ship (hull or cones) nor the player's shots in it.
TEST_F(EnemyTest, SideConesHearThePlayersShipButNotTheEnemySideOrThePlayersShots) {
    Enemy* ship = Wanderer({0, 0, 0});
    Enemy* other = Wanderer({20, 0, 0});  // in the right cone, the ship in its left one
    engine::Transform* right = ship->transform()->Find("Cones/Right");
    ASSERT_NE(right, nullptr);
    // The recorder sits on the cone's own object and notes what physics lets in, while the
    // listener below counts only what ConeTrigger takes for the player.
    auto* heard = right->gameObject()->AddComponent<aitest::EnteredRoots>();
    auto* otherHeard =
        other->transform()->Find("Cones/Left")->gameObject()->AddComponent<aitest::EnteredRoots>();
    int playerEntered = 0;
    right->GetComponent<ConeTrigger>()->OnPlayerEnter.AddListener([&] { ++playerEntered; });
    // The two floaters lie at mirrored spots, 5 units to either side of the cone's middle line, so
    // the layer is what separates the one that is heard from the one that is not.
    engine::GameObject* shot = aitest::Floater("PlayerFire", {10, 0, 5});
    engine::GameObject* flotsam = aitest::Floater("Default", {10, 0, -5});
    engine.Step(2);
    EXPECT_FALSE(heard->Saw(other->gameObject()));
    EXPECT_FALSE(otherHeard->Saw(ship->gameObject()));
    EXPECT_FALSE(heard->Saw(shot));
    EXPECT_TRUE(heard->Saw(flotsam));
    // The flotsam did enter the cone, so this shows that an entry alone does not raise the player
    // event.
    EXPECT_EQ(playerEntered, 0);

    Player* player = PlayerShip({32, 0, 0});
    engine.Step(2);
    EXPECT_TRUE(heard->Saw(player->gameObject()));
    EXPECT_GE(playerEntered, 1);
    // A group that has never fired holds negative infinity here, so a time above zero proves a
    // salvo. This one came through the real trigger, not a direct call.
    EXPECT_GT(Group(ship, ::SlotType::Right)->LastAttackTime(), 0.0f) << "the right side fired";
}

TEST_F(EnemyTest, ReloadDecidesWhichOffersBecomeSalvos) {
    PlayerShip({150, 0, 150});
    Enemy* ship = Wanderer({0, 0, -100});
    for (const auto& g : ship->enemyFireables) g->_reloadSpeed = 1.2f;
    ship->OnPlayerEnteredCone(static_cast<int>(::SlotType::Left));
    // The window closes at 3.3 s, well before the salvo that would follow at 4.5 s.
    auto salvos = Salvos(ship, 3.3f);
    // Offers at 0.5 s steps; salvos only once the 1.2 s reload has passed: at 1.5 and 3.0.
    ASSERT_EQ(salvos[::SlotType::Left].size(), 2u);
    // The gap is 1.5 s, not 1.2 s: the reload is over at 1.2 s, but the group has to wait for the
    // next offer.
    EXPECT_NEAR(salvos[::SlotType::Left][1] - salvos[::SlotType::Left][0], 1.5f, 0.04f);
}

// The tree's attack order reaches every weapon group; each fires out of its own side.
TEST_F(EnemyTest, TreeAttackOrderFiresEveryGroup) {
    Player* player = PlayerShip({150, 0, 150});
    Enemy* ship = Wanderer({0, 0, -100});
    int mortarShots = 0;
    // The mortar is watched through this event, as the loop below leaves its attack time out.
    EventManager::OnFireSpecial.Add(this, [&] { ++mortarShots; });
    auto* listener = ship->GetComponent<BehaviorEventListener>();
    ASSERT_NE(listener, nullptr);
    // The listener is called directly, so the test does not depend on when the tree would decide
    // to attack.
    listener->ShipAttack(player->gameObject());
    for (const auto& g : ship->enemyFireables) {
        if (g->SlotType == ::SlotType::Mortar) continue;
        EXPECT_EQ(g->LastAttackTime(), engine::Time::time()) << static_cast<int>(g->SlotType);
        EXPECT_EQ(g->curTarget.Get(), nullptr) << "the order's target does not aim the shots";
    }
    EXPECT_EQ(mortarShots, 1) << "the mortar group hands its shot to the special fire";
    listener->ShipAttack(nullptr);
    EXPECT_EQ(mortarShots, 1) << "no target, no order";
}

TEST_F(EnemyTest, CrippledShipOnlyRetargets) {
    Player* player = PlayerShip({150, 0, 150});
    Enemy* ship = Wanderer({0, 0, -100});
    QuickReload(ship);
    // With this flag set, entering a cone still aims every group, but the following 1.5 s, room
    // for three offers, bring no salvo.
    ship->canBeBoarded = true;
    ship->OnPlayerEnteredCone(static_cast<int>(::SlotType::Right));
    for (const auto& g : ship->enemyFireables) EXPECT_EQ(g->curTarget.Get(), player->transform());
    EXPECT_TRUE(Salvos(ship, 1.5f).empty());
}

TEST_F(EnemyTest, KillSilencesTheShipForGood) {
    PlayerShip({150, 0, 150});
    std::vector<engine::Transform*> killed;
    EventManager::OnEnemyKilled.Add(this, [&](engine::Transform* t) { killed.push_back(t); });
    Enemy* ship = Wanderer({0, 0, -100});
    QuickReload(ship);
    ship->OnPlayerEnteredCone(static_cast<int>(::SlotType::Right));
    engine.Step();
    // health() returns the base type, and the cast relies on an enemy ship carrying an
    // EnemyHealth.
    static_cast<EnemyHealth*>(ship->health())->SetKill();
    EXPECT_EQ(killed, std::vector<engine::Transform*>{ship->transform()});
    for (const auto& g : ship->fireables) EXPECT_FALSE(g->enabled());
    EXPECT_TRUE(Salvos(ship, 1.5f).empty());
    // The left side has not fired yet, so a running reload cannot be the reason for its silence.
    ship->OnPlayerEnteredCone(static_cast<int>(::SlotType::Left));
    EXPECT_TRUE(Salvos(ship, 1.5f).empty()) << "a dead ship does not start firing again";
}

TEST_F(EnemyTest, DeathHidesTheMarkerAndCostsStandingOnlyWhenItAffectsAffinity) {
    // The nations note each sunk ship that costs standing. They hold the note themselves, so a
    // ship that the engine's teardown sinks after this test writes into nothing that is gone.
    struct NotedNations : INations {
        void FactionShipKilled(Factions f) override { standings.push_back(f); }
        std::vector<Factions> standings;
    };
    auto nations = std::make_unique<NotedNations>();
    // Taken before the move below. Moving the unique_ptr hands over ownership but leaves the
    // object where it is, so the reference stays good while the provider holds it.
    const std::vector<Factions>& standings = nations->standings;
    providers::Provider<INations>::Install(std::move(nations));
    Enemy* counted = Wanderer({0, 0, -100});
    counted->Faction = Factions::Dutch;
    auto* circle = engine::GameObject::Create("Circle", counted->transform());
    counted->SelectedCircle = circle;
    Enemy* neutral = Wanderer({40, 0, -100});
    // This ship sinks just like the other, but must leave no note: the list below holds the one
    // Dutch entry and nothing more.
    neutral->AffectsAffinity = false;
    static_cast<EnemyHealth*>(counted->health())->SetKill();
    static_cast<EnemyHealth*>(neutral->health())->SetKill();
    EXPECT_EQ(standings, std::vector<Factions>{Factions::Dutch});
    EXPECT_FALSE(circle->activeSelf());
}

TEST_F(EnemyTest, BoardingIsAnnouncedWithTheShipsHealth) {
    Enemy* ship = Wanderer({0, 0, -100});
    std::vector<std::pair<bool, Health*>> seen;
    EventManager::OnBoardingTriggered.Add(this,
                                          [&](bool on, Health* h) { seen.emplace_back(on, h); });
    ship->BoardingTriggered(true);
    EXPECT_TRUE(ship->beingBoarded);
    ship->BoardingTriggered(false);
    EXPECT_FALSE(ship->beingBoarded);
    // Order, flag and the identity of the health are all compared, so a missing, doubled or
    // swapped announcement fails.
    const std::vector<std::pair<bool, Health*>> expected = {{true, ship->health()},
                                                            {false, ship->health()}};
    EXPECT_EQ(seen, expected);
}

TEST_F(EnemyTest, TwoConesStartTwoOffersAndOneExitStopsBoth) {
    PlayerShip({150, 0, 150});
    Enemy* ship = Wanderer({0, 0, -100});
    QuickReload(ship);
    ship->OnPlayerEnteredCone(static_cast<int>(::SlotType::Right));
    engine.StepSeconds(0.2f);
    ship->OnPlayerEnteredCone(static_cast<int>(::SlotType::Left));
    // Counted from the first entry, the window runs from 0.2 to 1.2 s. The first routine offers at
    // 0.5 and 1.0 s, the second at 0.7 and about 1.2 s, and all of these go to the left side.
    auto salvos = Salvos(ship, 1.0f);
    EXPECT_GE(salvos[::SlotType::Left].size(), 2u) << "both routines offer the last side";
    ship->OnPlayerExitedCone();
    EXPECT_TRUE(Salvos(ship, 1.5f).empty());
}

TEST_F(EnemyTest, ConeCallsBeforeTheWeaponGroupsExistDoNothing) {
    engine::GameObject* go = Spawn(content::Enemies::kWanderer, {0, 0, -100});
    Enemy* ship = go->GetComponent<Enemy>();
    ship->OnPlayerEnteredCone(static_cast<int>(::SlotType::Right));  // not started yet
    // This step starts the ship and creates its groups. The entry made before must not be
    // remembered and set them firing now.
    engine.Step();
    EXPECT_TRUE(Salvos(ship, 1.0f).empty());
}

TEST_F(EnemyTest, AiSwitchOffStopsTheShipAndOnLetsItSailAgainFromRest) {
    Enemy* ship = Wanderer({0, 0, -100});
    ship->Navigator->SetDestination({0, 0, 50});
    engine.StepSeconds(4.0f);
    ASSERT_GT(ship->currentSpeed, 1.0f) << "it sails towards the destination";

    ship->SetAIActive(false);
    // The speed drops to zero within the call itself, before any frame runs.
    EXPECT_EQ(ship->currentSpeed, 0.0f);
    EXPECT_FALSE(ship->behaviorTree()->enabled());
    EXPECT_TRUE(ship->Navigator->isStopped());
    // Only the horizontal parts are checked; vertical movement on the water is left open.
    const engine::Vector3 v = ship->rigidbody()->velocity();
    EXPECT_EQ(v.x, 0.0f);
    EXPECT_EQ(v.z, 0.0f);
    engine.StepSeconds(1.0f);
    EXPECT_EQ(ship->currentSpeed, 0.0f) << "the drive is frozen";
    // Measured after a full second at rest. The half unit allowed below leaves room for slight
    // drift, but not for sailing.
    const Vector3 resting = ship->transform()->position();
    engine.StepSeconds(1.0f);
    EXPECT_LT((ship->transform()->position() - resting).Magnitude(), 0.5f);

    ship->SetAIActive(true);
    EXPECT_TRUE(ship->behaviorTree()->enabled());
    EXPECT_FALSE(ship->Navigator->isStopped());
    engine.Step();
    // One frame after the switch the speed must lie between 0 and 1. The speed from before the
    // stop was above 1, so restoring it would fail here.
    const float first = ship->currentSpeed;
    EXPECT_GT(first, 0.0f);
    EXPECT_LT(first, 1.0f) << "it accelerates again from rest";
    engine.StepSeconds(2.0f);
    EXPECT_GT(ship->currentSpeed, first);
}

// The player's ship is held by handle: a new player ship is found once the old one is gone.
TEST_F(EnemyTest, WeaponGroupsFindANewPlayerShip) {
    Player* first = PlayerShip({150, 0, 150});
    Enemy* ship = Wanderer({0, 0, -100});
    EnemyFireable* right = Group(ship, ::SlotType::Right);
    // The flag means release: false looks up the player and aims at it, true clears the target, as
    // the last lines show.
    right->SetTarget(false);
    EXPECT_EQ(right->curTarget.Get(), first->transform());
    // The first ship has to be gone before the next lookup, so a frame passes between the destroy
    // and the new spawn.
    engine::Object::Destroy(first->gameObject());
    engine.Step();
    engine::GameObject* second = Spawn(content::Essentials::kPlayer, {-150, 0, 150});
    engine.Step();
    right->SetTarget(false);
    EXPECT_EQ(right->curTarget.Get(), second->transform());
    right->SetTarget(true);
    EXPECT_EQ(right->curTarget.Get(), nullptr);
}

TEST_F(EnemyTest, SailsAreLoweredByTopSpeed) {
    Enemy* ship = Wanderer({0, 0, -100});
    ShipInfo* info = ship->Hull()->GetComponent<ShipInfo>();
    ASSERT_NE(info, nullptr);
    auto* fore = ship->Hull()->AddComponent<engine::Animator>();
    auto* main = engine::GameObject::Create("Main", ship->Hull()->transform())
                     ->AddComponent<engine::Animator>();
    // One controller serves both animators. It declares just the Bool that the ship sets and the
    // checks read back.
    auto sails = std::make_shared<engine::AnimatorController>();
    engine::AnimatorController::Parameter lower;
    lower.name = "LowerSails";
    lower.type = engine::AnimatorControllerParameterType::Bool;
    sails->parameters.push_back(lower);
    fore->SetRuntimeAnimatorController(sails);
    main->SetRuntimeAnimatorController(sails);
    // Order matters: the first entry is lowered at a smaller speed than the second.
    info->SailAnim = {fore, main};
    struct Row {
        float speed;
        bool fore, main;
    };
    // Only the size of the speed counts: -12 lowers both sails as a fast ship would. The rows
    // place the first threshold between 1 and 5 and the second between 5 and 12.
    for (const Row& r :
         {Row{1.0f, false, false}, Row{5.0f, true, false}, Row{-12.0f, true, true}}) {
        ship->Speed = r.speed;
        // The sails follow Speed during a frame, not on assignment.
        engine.Step();
        EXPECT_EQ(fore->GetBool("LowerSails"), r.fore) << r.speed;
        EXPECT_EQ(main->GetBool("LowerSails"), r.main) << r.speed;
    }
}

TEST_F(EnemyTest, PauseFreezesTheTree) {
    Enemy* ship = Wanderer({0, 0, -100});
    // The pause acts on the tree at once; no frame is stepped before either check.
    ship->SetPause(true);
    EXPECT_FALSE(ship->behaviorTree()->enabled());
    ship->SetPause(false);
    EXPECT_TRUE(ship->behaviorTree()->enabled());
}

TEST_F(EnemyTest, DestroyingTheShipRemovesItFromTheBattle) {
    std::vector<engine::Transform*> removed;
    EventManager::OnEnemyRemoved.Add(this, [&](engine::Transform* t) { removed.push_back(t); });
    Enemy* ship = Wanderer({0, 0, -100});
    // Kept from before the destroy, since the ship must not be touched afterwards. The check below
    // compares the address only.
    engine::Transform* t = ship->transform();
    engine::Object::Destroy(ship->gameObject());
    engine.Step();
    EXPECT_EQ(removed, std::vector<engine::Transform*>{t});
}

}  // namespace
}  // namespace enemy_test

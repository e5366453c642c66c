// The boss-wave mission: waves on a ring around the boss, the wave count, the phases at the
// boss's section ends, the chasing attack loop and the mission's end.
#include "game/missions/kinds/BossWaveMission.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/StaticPhaseReset.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "game/ai/bosses/BossHealth.h"
#include "game/ai/bosses/ChasingTentacles.h"
#include "game/ai/bosses/KrakenTentacleAttack.h"
#include "game/ai/ships/StoryAlly.h"
#include "game/foundation/content/ContentTypes.h"
#include "game/foundation/events/EventManager.h"
#include "game/presentation/effects/AttackCone.h"
#include "game/profile/account/PlayerData.h"
#include "game/ships/damage/PlayerHealth.h"
#include "game/worldmap/api/EnemyShipData.h"

namespace boss_wave_mission_test {
namespace {

using namespace Quorvale::Saltreign::Bosses;

// Builds a boss-wave mission in code, without a scene, and checks its ring, its counters, its
// phases, its attack loop and its end. BuildTentacle supplies the templates for wave members and
// chasers, and the Mission helper wires a boss and a mission together before activating it. Tests
// then call StartWave themselves, kill members through TakeDamage and read the mission's public
// state, or step time where a delay matters. The static events carry the results back to local
// counters.
constexpr const char* kTentacle = "Test/BossWave/Tentacle";
constexpr const char* kChase = "Test/BossWave/Chase";

// Both kinds share collider, animator, health and cone. With `enemy` set the root gets the derived
// KrakenTentacleEnemy, which also needs its health reference; otherwise it gets the base attack
// that the chasing pattern uses.
void BuildTentacle(engine::GameObject& root, bool enemy) {
    root.AddComponent<engine::SphereCollider>()->SetIsTrigger(true);
    root.AddComponent<engine::Animator>()->SetRuntimeAnimatorController(
        engine::Resources::Load<engine::AnimatorController>("anim/Tentacle"));
    auto* health = root.AddComponent<BossHealth>();
    health->StartHealth = 50.0f;
    health->HideStatusBar = true;
    auto* cone = engine::GameObject::Create("Cone", root.transform())
                     ->AddComponent<Quorvale::FX::AttackCone>();
    KrakenTentacleAttack* tentacle = enemy ? root.AddComponent<KrakenTentacleEnemy>()
                                           : root.AddComponent<KrakenTentacleAttack>();
    tentacle->AttackCone = engine::Ref<Quorvale::FX::AttackCone>(cone);
    // The fixture builds no navmesh, so the tentacles have to be allowed to spawn off one.
    tentacle->CanSpawnOutsideNavmesh = true;
    tentacle->Has360Attack = {true, 1.0f};
    tentacle->coneOnSpawn = true;
    if (enemy)
        static_cast<KrakenTentacleEnemy*>(tentacle)->tentacleHealth = engine::Ref<Health>(health);
}

class BossWaveMissionTest : public ::testing::Test {
protected:
    BossWaveMissionTest() {
        RegisterContentTypes();
        engine::RegisterPhysicsModule();
        engine::Templates::Register(kTentacle,
                                    [](engine::GameObject& root) { BuildTentacle(root, true); });
        engine::Templates::Register("Test/BossWave/Chaser",
                                    [](engine::GameObject& root) { BuildTentacle(root, false); });
        // The chaser is looked up when a pattern is built, not when this template is registered,
        // so only the building needs the chaser's template to be there.
        engine::Templates::Register(kChase, [](engine::GameObject& root) {
            root.AddComponent<BossAttackPatternChasingTentacle>()->attackingTemplate =
                engine::Templates::Find("Test/BossWave/Chaser");
        });
        auto* go = engine::GameObject::Create("Player");
        go->transform()->SetPosition({0.0f, 0.0f, -200.0f});
        player = go->AddComponent<PlayerHealth>();
        player->StartHealth = 1000.0f;
        player->ResetHealth();
    }
    // Listeners in these tests are added without an owner and hold references to locals, so they
    // must not stay on the static events for the next test.
    ~BossWaveMissionTest() override {
        engine::ResetStaticPhase(engine::StaticState::Phase::Events);
    }

    // `waves` holds the size of each wave in order, and M lets a derived mission share the setup.
    // The mission object stays inactive until boss, phases, template and waves are set, because
    // activation already uses them: callers see the boss's thresholds right after this returns,
    // without a step.
    template <class M = BossWaveMission>
    M* Mission(std::vector<int> waves) {
        auto* bossObject = engine::GameObject::Create("Boss");
        // The boss stands off the origin, so a ring laid around the world's centre instead of the
        // boss would fail CheckRing.
        bossObject->transform()->SetPosition({40.0f, 0.0f, 60.0f});
        auto* boss = bossObject->AddComponent<BossHealth>();
        boss->StartHealth = 400.0f;
        boss->HideStatusBar = true;
        auto* go = engine::GameObject::Create("BossWave");
        go->SetActive(false);
        auto* mission = go->AddComponent<M>();
        mission->boss = engine::Ref<BossHealth>(boss);
        mission->MaxPhases = 3;
        mission->enemyTemplate = engine::Templates::Find(kTentacle);
        mission->waveAmounts = std::move(waves);
        go->SetActive(true);
        return mission;
    }
    // Kills members `from` to `from + count - 1`; the range must lie within currentEnemies, since
    // the index is not checked. 1000 damage is well over a member's 50 health, so one hit each is
    // enough.
    static void KillAll(BossWaveMission& mission, int from, int count) {
        for (int i = from; i < from + count; ++i) {
            mission.currentEnemies[static_cast<std::size_t>(i)]->TakeDamage(
                1000.0f, ProjectileType::Cannonball, {}, nullptr, nullptr);
        }
    }
    // Member i belongs at angle 360 / count * i on a circle of radius 150 around the boss. With
    // three members and the boss at (40, 60) in x and z, member 0 stands at (190, 60) and member
    // 1, at 120 degrees, near (-35, 189.9). Height is not checked.
    void CheckRing(const BossWaveMission& mission, int count) {
        const engine::Vector3 centre = mission.boss->transform()->position();
        // A failed ASSERT leaves only this helper, not the calling test, but it does keep the loop
        // from reading past the end.
        ASSERT_GE(mission.currentEnemies.size(), static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            engine::Transform* t = mission.currentEnemies[static_cast<std::size_t>(i)]->transform();
            const float a =
                2.0f * engine::Mathf::PI / static_cast<float>(count) * static_cast<float>(i);
            EXPECT_NEAR(t->position().x, centre.x + std::cos(a) * 150.0f, 1e-2f);
            EXPECT_NEAR(t->position().z, centre.z + std::sin(a) * 150.0f, 1e-2f);
            EXPECT_EQ(t->parent(), nullptr);
            EXPECT_TRUE(t->gameObject()->activeSelf());
            engine::Vector3 away = t->position() - centre;
            // Only the heading counts, so a height difference between member and boss must not
            // tilt the expected direction.
            away.y = 0.0f;
            EXPECT_NEAR(engine::Vector3::Angle(t->forward(), away), 0.0f, 0.1f) << "faces away";
        }
    }
    // The member must come from the enemy template; on another object GetComponent would give null
    // here.
    static float ConeOf(const engine::Ref<Health>& member) {
        return member->GetComponent<KrakenTentacleEnemy>()->forcedConeSize;
    }

    // Not owned: the component belongs to its game object in the engine.
    PlayerHealth* player = nullptr;
    engine::EngineTestHarness engine{0.05f};
};

TEST_F(BossWaveMissionTest, WavesOfThreeThenFiveShareTheRingAndReuseTheirMembers) {
    int waveKills = 0;
    EventManager::OnWaveKilled.Add([&waveKills] { ++waveKills; });
    BossWaveMission* mission = Mission({3, 5});
    ASSERT_TRUE(PlayerData::CurrentEnemy);
    EXPECT_TRUE(PlayerData::CurrentEnemy->IgnoreDeath);
    EXPECT_EQ(PlayerData::CurrentEnemy->Faction, Factions::Christmas);
    EXPECT_EQ(mission->boss->HealthThressholds.size(), 3u);

    mission->StartWave();
    ASSERT_EQ(mission->currentEnemies.size(), 3u);
    CheckRing(*mission, 3);
    // The full circle is shared out among the members: 360 / 3 = 120 degrees here, and 360 / 5 =
    // 72 in the second wave.
    for (const auto& member : mission->currentEnemies) EXPECT_FLOAT_EQ(ConeOf(member), 120.0f);
    KillAll(*mission, 0, 2);
    // Two of three members are dead, and the event must wait for the last one.
    EXPECT_EQ(waveKills, 0);
    KillAll(*mission, 2, 1);
    EXPECT_EQ(waveKills, 1);
    EXPECT_EQ(mission->wavenumber, 1);
    // The kill counter starts again at 0 for the next wave, while wavenumber moves on to 1, the
    // index of the size 5 in the list.
    EXPECT_EQ(mission->killedamount, 0);

    // A copy is taken because StartWave extends the mission's own list; the first three entries
    // must still be the same objects afterwards, with two new ones behind them.
    const std::vector<engine::Ref<Health>> first = mission->currentEnemies;
    mission->StartWave();
    ASSERT_EQ(mission->currentEnemies.size(), 5u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(mission->currentEnemies[static_cast<std::size_t>(i)].Get(),
                  first[static_cast<std::size_t>(i)].Get());
    // Reused members are placed anew for the larger count: member 1 moves from 120 to 72 degrees.
    CheckRing(*mission, 5);
    for (const auto& member : mission->currentEnemies) {
        EXPECT_FLOAT_EQ(ConeOf(member), 72.0f);
        EXPECT_TRUE(member->IsAlive()) << "health reset for the new wave";
    }
    KillAll(*mission, 0, 5);
    EXPECT_EQ(waveKills, 2);
}

TEST_F(BossWaveMissionTest, TheConeOfAWaveIsTheWholeDegreesPerMember) {
    BossWaveMission* mission = Mission({7});
    mission->StartWave();
    ASSERT_EQ(mission->currentEnemies.size(), 7u);
    // 360 / 7 is about 51.43, and the fraction is cut off.
    EXPECT_FLOAT_EQ(ConeOf(mission->currentEnemies[0]), 51.0f);
    CheckRing(*mission, 7);
}

TEST_F(BossWaveMissionTest, AWavePastTheLastWinsAndThePlayersDeathLoses) {
    int completes = 0, victories = 0, defeats = 0;
    EventManager::OnMissionComplete.Add([&completes] { ++completes; });
    EventManager::OnShowVictoryAnimation.Add([&victories](std::function<void()>) { ++victories; });
    EventManager::OnShowDefeatAnimation.Add([&defeats](std::function<void()>) { ++defeats; });
    std::vector<engine::LogLevel> levels;
    // Only the level of StartWave's own message is kept, so other log lines cannot disturb the
    // comparison. The sink refers to a local and is therefore removed before the test returns.
    const int sink = engine::Log::AddSink([&levels](engine::LogLevel level, std::string_view text) {
        if (text.find("StartWave was called") != std::string_view::npos) levels.push_back(level);
    });
    BossWaveMission* mission = Mission({1});
    mission->StartWave();
    KillAll(*mission, 0, 1);
    // The list holds one wave and that one is dead, so this call finds no next size and ends the
    // mission instead of spawning.
    mission->StartWave();
    engine::Log::RemoveSink(sink);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(victories, 1);
    EXPECT_EQ(levels, std::vector<engine::LogLevel>{engine::LogLevel::Info})
        << "the normal end is no error";
    // The defeat still has its listener after the victory, so one mission can show both.
    EventManager::PlayerKilled();
    EXPECT_EQ(defeats, 1);
}

TEST_F(BossWaveMissionTest, SectionEndsAndTheBossDeathAdvanceThePhase) {
    int reached = 0;
    EventManager::OnBossThresholdReached.Add([&reached] { ++reached; });
    BossWaveMission* mission = Mission({3});
    BossHealth* boss = mission->boss.Get();
    // Each blow of 1000 exceeds the boss's whole 400 health, yet it takes three: the first two
    // stop at a section end and only the third kills.
    for (int hit = 0; hit < 3; ++hit)
        boss->TakeDamage(1000.0f, ProjectileType::Cannonball, {}, nullptr, nullptr);
    EXPECT_FALSE(boss->IsAlive());
    EXPECT_EQ(reached, 3) << "two section ends and the death";
    EXPECT_EQ(mission->CurrentPhase, 3);
    // Disabling the mission must take its listener off the boss, which lives on as a separate
    // object.
    mission->gameObject()->SetActive(false);
    EXPECT_EQ(boss->OnBossDeath.GetListenerCount(), 0);
}

TEST_F(BossWaveMissionTest, ChasingAttacksStartAfterTenSecondsAndLoop) {
    BossWaveMission* mission = Mission({3});
    mission->attacksPatterns = {engine::Templates::Find(kChase)};
    mission->AttackInterval = 2.0f;
    mission->CurrentPhase = 1;
    // The start is pinned from both sides: no pattern after 9.9 s, one after 10.1 s.
    engine.StepSeconds(9.9f);
    EXPECT_TRUE(mission->AttackPatternPool.empty());
    engine.StepSeconds(0.2f);
    ASSERT_EQ(mission->AttackPatternPool.size(), 1u);
    auto* chase = mission->AttackPatternPool[0]->GetComponent<BossAttackPatternChasingTentacle>();
    ASSERT_EQ(chase->AttackObjects.size(), 2u);
    EXPECT_EQ(chase->Target.Get(), player->gameObject());
    for (const auto& tentacle : chase->AttackObjects)
        EXPECT_TRUE(tentacle->GetComponent<KrakenTentacleAttack>()->StayDown());
    // The clock now stands at 24.9 s, just before the hand-back due about 15 s after the start at
    // 10 s.
    engine.StepSeconds(14.8f);
    EXPECT_TRUE(mission->AttackPatternPool[0]->activeSelf());
    // 15 s after the attack (6 + 3, then 6) it hands back; at most 2 x 1 x 0.5 s later the
    // next attack takes the same pattern again.
    bool handedBack = false;
    // 26 frames of 0.05 s are 1.3 s, which covers the hand-back and the longest pause of 1 s. The
    // state is sampled on each frame because the pattern is active again by the end, and a single
    // look after the loop would miss the gap.
    for (int frame = 0; frame < 26; ++frame) {
        engine.Step();
        if (!mission->AttackPatternPool[0]->activeSelf()) handedBack = true;
    }
    EXPECT_TRUE(handedBack);
    // Still one entry: the next attack reused the pattern that was handed back instead of building
    // a second.
    EXPECT_EQ(mission->AttackPatternPool.size(), 1u);
    EXPECT_TRUE(mission->AttackPatternPool[0]->activeSelf());
}

TEST_F(BossWaveMissionTest, NestMembersRiseAtOnceInTheFirstWaveAndLaterAfterTenSeconds) {
    auto* mission = Mission<NestWaveMission>({2, 2});
    auto* nest = engine::GameObject::Create("Nest")->AddComponent<engine::Animator>();
    nest->SetRuntimeAnimatorController(
        engine::Resources::Load<engine::AnimatorController>("anim/BossWaveBoss"));
    mission->animators.emplace_back(nest);
    mission->StartWave();
    engine.Step();
    for (const auto& member : mission->currentEnemies)
        EXPECT_TRUE(member->GetComponent<engine::Animator>()->GetBool("Active"));
    EXPECT_FALSE(nest->GetBool("Hide"));
    KillAll(*mission, 0, 2);
    // The last kill hides the nest within the same call; the next StartWave brings it back just as
    // directly.
    EXPECT_TRUE(nest->GetBool("Hide"));
    engine.StepSeconds(3.0f);
    // In the second wave the members are placed at once but not yet Active; only the 10.1 s below
    // carry them past the delay.
    mission->StartWave();
    EXPECT_FALSE(nest->GetBool("Hide"));
    for (const auto& member : mission->currentEnemies)
        EXPECT_FALSE(member->GetComponent<engine::Animator>()->GetBool("Active"));
    engine.StepSeconds(10.1f);
    for (const auto& member : mission->currentEnemies)
        EXPECT_TRUE(member->GetComponent<engine::Animator>()->GetBool("Active"));
}

}  // namespace

namespace {

TEST_F(BossWaveMissionTest, TheAllySailsBesideThePlayerAndCannotBeHurt) {
    auto* go = engine::GameObject::Create("BossWave");
    // The Mission helper would activate the object before the ally fields could be set, so this
    // test builds its own, with no boss and no waves.
    go->SetActive(false);
    auto* mission = go->AddComponent<BossWaveMission>();
    mission->useAlly = true;
    mission->AllyShip = ::ShipType::Grimjaw;
    mission->allyTemplate = engine::Templates::Find("Enemies/Ally");
    ASSERT_TRUE(mission->allyTemplate);
    go->SetActive(true);
    engine.Step(2);
    auto* ally = engine::Object::FindObjectOfType<StoryAlly>();
    ASSERT_NE(ally, nullptr);
    EXPECT_EQ(ally->Name, "General/Greyhelm");
    EXPECT_TRUE(ally->LocalisedName);
    EXPECT_EQ(ally->ShipType, ::ShipType::Grimjaw);
    EXPECT_EQ(ally->Faction, Factions::None);
    // The player is at (0, 0, -200), so the point beside it is (10, 0, -200). The ally may lie up
    // to 100 units from there, with 0.01 of slack for rounding.
    const engine::Vector3 beside = player->transform()->position() + engine::Vector3(10, 0, 0);
    EXPECT_LE(engine::Vector3::Distance(ally->transform()->position(), beside), 100.01f);
    // The `true` includes inactive children, so the health is found even if its object is switched
    // off.
    Health* health = ally->gameObject()->GetComponentInChildren<Health>(true);
    ASSERT_NE(health, nullptr);
    EXPECT_TRUE(health->GodMode);
}

}  // namespace
}  // namespace boss_wave_mission_test

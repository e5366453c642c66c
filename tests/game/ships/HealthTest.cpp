/*
 * Drives Health and its player variant through TakeDamage and checks hull, crew, sails, the events
 * raised and the numbers shown. The fixture installs a static ship profile, and Make builds a
 * component whose start values are copied by ResetHealth before the first hit. Handlers on the
 * component's events record order and amounts, while simulated engine time advances burns and the
 * player's hit counter. The player tests also go through the profile for crew and through
 * EventManager for death.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/StaticPhaseReset.h"
#include "engine/ui/Text.h"
#include "game/foundation/events/EventManager.h"
#include "game/ships/core/ShipProfile.h"
#include "game/ships/damage/FloatingText.h"
#include "game/ships/damage/Health.h"
#include "game/ships/damage/PlayerHealth.h"

namespace health_test {
namespace {

// A profile whose crew and capacity the test sets.
class CrewProfile : public CatalogueShipProfile {
public:
    // The same 20 answers for whichever slot is asked, so capacity does not depend on the slot.
    float CalcUpgrade(UpgradeSlotType) override { return 20.0f; }
};

class HealthTest : public ::testing::Test {
protected:
    HealthTest() { ShipProfile::Set(std::make_shared<CrewProfile>()); }
    ~HealthTest() override {
        // Handlers on the static EventManager events capture locals of the test by reference, so
        // they have to be dropped before a later test raises those events.
        engine::ResetStaticPhase(engine::StaticState::Phase::Events);
        ShipProfile::Set(nullptr);
    }

    template <class T = Health>
    T* Make(float hull = 1000.0f, int crew = 100, float sails = 50.0f) {
        T* h = engine::GameObject::Create("Target")->AddComponent<T>();
        h->StartHealth = hull;
        h->StartCrew = crew;
        h->StartSailIntegrity = sails;
        // The start values have to be set before this call, because it turns them into the current
        // ones and does nothing while StartHealth is unset.
        h->ResetHealth();
        return h;
    }

    // The battle screen's damage numbers over a plain text template.
    static FloatingText* Numbers() {
        // A function-local static registers the template on the first call and keeps it for the
        // tests that follow.
        static const engine::RegisterTemplate kNumber(
            "Tests/Health/Number",
            [](engine::GameObject& root) { root.AddComponent<engine::Text>(); });
        auto* numbers = engine::GameObject::Create("Numbers")->AddComponent<FloatingText>();
        numbers->textTemplate = engine::Templates::Find("Tests/Health/Number");
        return numbers;
    }

    engine::EngineTestHarness engine;
};

// What one hit of 40 does to hull, crew and sails, and which number it shows.
TEST_F(HealthTest, DamageRulesByProjectileType) {
    // Expected state after a hit of 40 on hull 1000, crew 100 and sails 50. A cannonball takes 40
    // from the hull and 10 from the crew, a chain takes 40 from the sails alone, a scatter 40 from
    // the crew alone and a mortar ball 40 from the hull alone. The network cannonball changes no
    // value and shows no number, yet it still raises OnHit and marks its type.
    struct Case {
        ProjectileType type;
        float hull, crew, sails;
        bool number;
        engine::Color colour;
    } cases[] = {
        {ProjectileType::None, 960, 90, 50, true, engine::Color::White()},
        {ProjectileType::Cannonball, 960, 90, 50, true, FloatingText::Yellow},
        {ProjectileType::Fireball, 960, 90, 50, true, FloatingText::Violet},
        {ProjectileType::Chain, 1000, 100, 10, true, FloatingText::Blue},
        {ProjectileType::Scatter, 1000, 60, 50, true, FloatingText::Green},
        {ProjectileType::MortarBall, 960, 100, 50, true, FloatingText::Violet},
        {ProjectileType::NetworkCannonball, 1000, 100, 50, false, engine::Color::White()},
    };
    FloatingText* numbers = Numbers();
    for (const Case& c : cases) {
        Health* h = Make();
        // The pool is shared by the cases while the health is new for each, so the check compares
        // with the size before the hit.
        const std::size_t shownBefore = numbers->TextPool.size();
        int hits = 0;
        h->OnHit.Add([&](DamageInfo info) {
            ++hits;
            EXPECT_EQ(info.Type, c.type);
        });
        h->TakeDamage(40.0f, c.type, {1, 2, 3}, nullptr, nullptr);
        const std::string what = std::to_string(static_cast<int>(c.type));
        EXPECT_FLOAT_EQ(h->CurrentHealth(), c.hull) << what;
        EXPECT_FLOAT_EQ(h->CurrentCrew(), c.crew) << what;
        EXPECT_FLOAT_EQ(h->CurrentSailIntegrity(), c.sails) << what;
        EXPECT_EQ(hits, 1) << what;
        // No time passes, so every number shown takes a new text of the pool.
        ASSERT_EQ(numbers->TextPool.size(), shownBefore + (c.number ? 1u : 0u)) << what;
        if (c.number) {
            const auto* label = numbers->TextPool.back()->GetComponent<engine::Text>();
            EXPECT_EQ(label->text(), "40") << what;
            EXPECT_FLOAT_EQ(label->color().r, c.colour.r) << what;
            EXPECT_FLOAT_EQ(label->color().g, c.colour.g) << what;
            EXPECT_FLOAT_EQ(label->color().b, c.colour.b) << what;
        }
        EXPECT_EQ(h->damagedBy[c.type], true) << what;
    }
}

TEST_F(HealthTest, SmallHitsMarkButShowNothingAndZeroMarksNothing) {
    Health* h = Make();
    FloatingText* numbers = Numbers();
    // A hit of 0.6 still lowers the hull to 999.4 and marks its type, but it is too small to show
    // a number.
    h->TakeDamage(0.6f, ProjectileType::Cannonball, {}, nullptr, nullptr);
    EXPECT_FLOAT_EQ(h->CurrentHealth(), 999.4f);
    EXPECT_TRUE(h->damagedBy[ProjectileType::Cannonball]);
    h->TakeDamage(0.0f, ProjectileType::Chain, {}, nullptr, nullptr);
    EXPECT_FALSE(h->damagedBy[ProjectileType::Chain]);
    EXPECT_TRUE(numbers->TextPool.empty());
}

// Death runs inside the hit that empties the hull, before its hull notification and OnHit.
TEST_F(HealthTest, DeathOrderWithinTheKillingHit) {
    Health* h = Make(100.0f);
    std::vector<std::string> journal;
    // The handler reads the hull while death is being raised; 100 - 150 shows as 0, so the value
    // is already clamped at that point.
    h->OnDeath.Add(
        [&] { journal.push_back("death hull=" + std::to_string(int(h->CurrentHealth()))); });
    h->OnHealthChangedEvent.Add([&] { journal.push_back("hull"); });
    h->OnCrewChangedEvent.Add([&] { journal.push_back("crew"); });
    h->OnHit.Add([&](DamageInfo) { journal.push_back("hit"); });
    h->OnPreHit.Add([&](DamageInfo) { journal.push_back("prehit"); });
    h->TakeDamage(150.0f, ProjectileType::Cannonball, {}, nullptr, nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"prehit", "death hull=0", "hull", "crew", "hit"}));
    EXPECT_FALSE(h->IsAlive());

    journal.clear();
    h->TakeDamage(10.0f, ProjectileType::Cannonball, {}, nullptr, nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"prehit"})) << "a dead health only pre-hits";

    // Recovery also revives: the hull goes from 0 to 50, and the next hit of 50 brings it to
    // exactly 0, which counts as death.
    h->RecoverHealth(50.0f);
    EXPECT_TRUE(h->IsAlive());
    journal.clear();
    h->TakeDamage(50.0f, ProjectileType::MortarBall, {}, nullptr, nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"prehit", "death hull=0", "hit"}))
        << "a killing mortar hit raises no hull notification";
}

TEST_F(HealthTest, GodModeOnlyPreHitsAndResetClearsDamagedBy) {
    Health* h = Make();
    // God mode stops the hit after OnPreHit, so the hull stays at 1000 and OnHit is silent.
    h->ActivateGodMode();
    int pre = 0, hit = 0;
    h->OnPreHit.Add([&](DamageInfo) { ++pre; });
    h->OnHit.Add([&](DamageInfo) { ++hit; });
    h->TakeDamage(100.0f, ProjectileType::Cannonball, {}, nullptr, nullptr);
    EXPECT_EQ(pre, 1);
    EXPECT_EQ(hit, 0);
    EXPECT_FLOAT_EQ(h->CurrentHealth(), 1000.0f);
    h->DeactivateGodMode();
    h->TakeDamage(100.0f, ProjectileType::Chain, {}, nullptr, nullptr);
    h->ResetHealth();
    // The reset leaves one entry per projectile type, the seven of the damage table, with the
    // chain mark set above cleared again.
    EXPECT_EQ(h->damagedBy.size(), 7u);
    for (const auto& [type, dealt] : h->damagedBy) EXPECT_FALSE(dealt);
}

TEST_F(HealthTest, ResetWithoutStartHealthDoesNothing) {
    Health* h = engine::GameObject::Create("Prop")->AddComponent<Health>();
    h->ResetHealth();
    EXPECT_EQ(h->CurrentHealth(), 0.0f);
    EXPECT_EQ(h->CurrentCrew(), 0.0f);
}

// A Fireball of 100 burns 2 every 0.5 s for 25 ticks; a second one of 50 adds 1 per tick.
TEST_F(HealthTest, FireballBurnsInTicksThatStack) {
    Health* h = Make(10000.0f, 1000);
    engine.Step();
    h->TakeDamage(100.0f, ProjectileType::Fireball, {}, nullptr, nullptr);
    EXPECT_FLOAT_EQ(h->CurrentHealth(), 9900.0f);
    std::vector<float> ticks;
    h->OnHit.Add([&](DamageInfo info) {
        // Burn ticks arrive as hits of type None, which keeps the direct Fireball hits out of the
        // list.
        if (info.Type == ProjectileType::None) ticks.push_back(info.Amount);
    });
    // Ticks fall at 0.5 and 1.0 s; the extra 0.05 s keeps the count clear of a frame boundary.
    engine.StepSeconds(1.05f);
    ASSERT_EQ(ticks.size(), 2u);
    EXPECT_FLOAT_EQ(ticks[0], 2.0f);
    h->TakeDamage(50.0f, ProjectileType::Fireball, {}, nullptr, nullptr);
    engine.StepSeconds(0.5f);
    ASSERT_EQ(ticks.size(), 3u);
    EXPECT_FLOAT_EQ(ticks[2], 3.0f);
    // The second burn starts after two ticks of the first and so ends two ticks later: 2 + 25 =
    // 27. The 24 ticks still due need 12 s, well inside the 20.
    engine.StepSeconds(20.0f);
    EXPECT_EQ(ticks.size(), 27u) << "25 ticks of the first burn and two more of the second";
    EXPECT_TRUE(h->fireDots.empty());
}

// Five hits of 100 within a second after a quiet second on a hull of 2000: 100, 100, 50, 34,
// 25; a single hit is capped at a tenth of the hull.
TEST_F(HealthTest, PlayerDiminishingReturns) {
    // A tenth of 2000 is 200, so the cap does not touch hits of 100 and the series shows the hit
    // counter alone.
    auto* h = Make<PlayerHealth>(2000.0f, 20);
    engine.Step();
    engine.StepSeconds(1.2f);  // the counter resets to 0
    std::vector<float> dealt;
    h->OnHit.Add([&](DamageInfo info) { dealt.push_back(info.Amount); });
    for (int i = 0; i < 5; ++i)
        h->TakeDamage(100.0f, ProjectileType::Cannonball, {}, nullptr, nullptr);
    // The counter starts at 0, and the hits are divided by 1, 1, 2, 3 and 4; 100 / 3 = 33.3 is
    // rounded up to 34.
    EXPECT_EQ(dealt, (std::vector<float>{100, 100, 50, 34, 25}));

    // A tenth of 500 is 50, so the 80 is cut to 50 and 450 remain. The wait clears the counter,
    // leaving the cap as the one reduction.
    auto* small = Make<PlayerHealth>(500.0f, 20);
    engine.StepSeconds(1.2f);
    small->TakeDamage(80.0f, ProjectileType::Cannonball, {}, nullptr, nullptr);
    EXPECT_FLOAT_EQ(small->CurrentHealth(), 450.0f);
}

// The player's crew is the profile's count and every crew loss costs exactly one sailor.
TEST_F(HealthTest, PlayerLosesOneSailorPerCrewHit) {
    auto* h = Make<PlayerHealth>(2000.0f, 20);
    // The count lives in the profile, so it is set there and not on the component.
    ShipProfile::Get().SetCurrentCrew(20);
    int crewEvents = 0;
    EventManager::OnPlayerCrewChanged.Add([&] { ++crewEvents; });
    h->TakeDamage(40.0f, ProjectileType::Cannonball, {}, nullptr, nullptr);
    EXPECT_EQ(h->CurrentCrewCount(), 19);
    h->TakeDamage(0.0f, ProjectileType::Cannonball, {}, nullptr, nullptr);
    EXPECT_EQ(h->CurrentCrewCount(), 18) << "even a hit of 0 costs a sailor";
    h->TakeDamage(5.0f, ProjectileType::Scatter, {}, nullptr, nullptr);
    EXPECT_EQ(h->CurrentCrewCount(), 17);
    EXPECT_EQ(crewEvents, 3);
    // Three losses lower the count to 17 but leave the capacity at 20.
    EXPECT_EQ(h->MaxCrew(), 20);
}

// The player's death is two steps: PreKillPlayer at hull 0, then the battle's PlayerKilled.
TEST_F(HealthTest, PlayerDeathWaitsForTheBattle) {
    // A hull of 100 caps a hit at 10, which is just the amount used below.
    auto* h = Make<PlayerHealth>(100.0f, 20);
    std::vector<float> fractions;
    EventManager::OnPlayerHealthChanged.Add([&](float f) { fractions.push_back(f); });
    int preKills = 0, deaths = 0;
    EventManager::OnPreKillPlayer.Add([&] { ++preKills; });
    h->OnDeath.Add([&] { ++deaths; });
    engine.StepSeconds(1.2f);
    // The 1.1 s pause resets the counter, so the hits keep their full 10. The tenth brings the
    // hull to 0, and the eleventh and twelfth raise OnPreKillPlayer again, which makes three.
    for (int i = 0; i < 12; ++i) {
        h->TakeDamage(10.0f, ProjectileType::Cannonball, {}, nullptr, nullptr);
        engine.StepSeconds(1.1f);
    }
    EXPECT_EQ(preKills, 3) << "at 0 and on the two hits after it";
    EXPECT_EQ(deaths, 0);
    // At hull 0 the player still counts as alive; OnDeath waits for the PlayerKilled event below.
    EXPECT_TRUE(h->IsAlive());
    EXPECT_FLOAT_EQ(fractions.back(), 0.0f);
    EventManager::PlayerKilled();
    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(h->IsAlive());
}

}  // namespace
}  // namespace health_test

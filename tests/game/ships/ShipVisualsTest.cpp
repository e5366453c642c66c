// The armed ship's looks and reactions: the hull's material copies and dissolves, the sails
// that follow the hull, the speed modifier and boarding after a hit, ramming, the speed
// particles, the status glow and the companions' spawn places.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/prefabs/Battle/Essentials.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/core/testing/StaticPhaseReset.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/foundation/content/ContentTypes.h"
#include "game/foundation/content/Database.h"
#include "game/foundation/core/Providers.h"
#include "game/foundation/events/EventManager.h"
#include "game/presentation/api/IScreens.h"
#include "game/ships/core/BattleLayers.h"
#include "game/ships/core/CharacterShip.h"
#include "game/ships/core/CollisionListener.h"
#include "game/ships/core/FXShipSpeed.h"
#include "game/ships/core/IAIShip.h"
#include "game/ships/core/IShipSpeed.h"
#include "game/ships/core/Sail.h"
#include "game/ships/core/ShipInfo.h"
#include "game/ships/core/ShipProfile.h"
#include "game/ships/damage/Health.h"

namespace ship_visuals_test {
namespace {

using engine::Vector3;

// A story index of 1 counts as begun, which is what lets a spawned hull get its ram listener.
class StoryBegunProfile : public CatalogueShipProfile {
public:
    int CurrentStoryQuestIndex() override { return 1; }
};

class ShipVisualsTest : public ::testing::Test {
protected:
    ShipVisualsTest() {
        // Clears a profile that an earlier test may have set. The content types and layers have to
        // be in place before MakeShip looks up a layer by name or spawns a hull from the
        // catalogue.
        ShipProfile::Set(nullptr);
        RegisterContentTypes();
        engine::RegisterPhysicsModule();
        BattleLayers::Ensure();
    }
    ~ShipVisualsTest() override {
        // RamTest installs its own profile, so it is taken out again here, before the harness
        // member is destroyed.
        ShipProfile::Set(nullptr);
        engine::ResetStaticPhase(engine::StaticState::Phase::Events);
    }

    // An armed ship with a Health of `hull`, its hull spawned from the catalogue when `hullId`
    // is given.
    static CharacterShip* MakeShip(const char* name, float hull, const char* hullId = nullptr,
                                   const char* layer = "Enemy") {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->SetLayer(engine::LayerMask::NameToLayer(layer));
        auto* health = go->AddComponent<Health>();
        auto* ship = go->AddComponent<CharacterShip>();
        if (hullId) ship->SpawnShip(hullId);
        // The values are written after SpawnShip, so the test's numbers hold whatever the spawned
        // hull brought with it. The sail integrity of 50 is the base for the Chain damage in the
        // speed modifier test.
        health->StartHealth = hull;
        health->StartSailIntegrity = 50.0f;
        ship->InitHealth(hull, 100.0f);
        return ship;
    }

    // For the sails 0 is whole and 1 is fully dissolved. The hull materials use the same property
    // the other way round: there 1 is whole.
    static float SailDissolve(ShipInfo& info) {
        return info._defaultSailsMaterial->GetFloat("_Dissolve");
    }

    engine::EngineTestHarness engine;
};

// ---- the damage reaction ----

TEST_F(ShipVisualsTest, SpeedModifierIsTheSmallestOfSailsHullAndCrew) {
    // The inputs are fractions of the starting values. The hull rows fit hull + 0.3, capped at 1:
    // 0.2 gives 0.5, 0.6 gives 0.9 and 0 gives 0.3. A lost crew caps the modifier at 0.75, the
    // sails cap it at their own fraction, and the smallest of the three wins.
    struct Case {
        const char* name;
        float hull, sails, crew;  // fractions left
        // A start crew of 0 would make the crew fraction 0 / 0; the last row checks that this does
        // not pull the modifier down.
        int startCrew;
        float modifier;
        bool boardable;
    };
    const Case cases[] = {
        {"whole", 1.0f, 1.0f, 1.0f, 100, 1.0f, false},
        {"torn sails cap it", 0.9f, 0.4f, 1.0f, 100, 0.4f, false},
        {"no sails: boardable", 1.0f, 0.0f, 1.0f, 100, 0.0f, true},
        {"no sails, no hull, no crew", 0.0f, 0.0f, 0.0f, 100, 0.0f, true},
        {"a fifth of the hull", 0.2f, 1.0f, 1.0f, 100, 0.5f, false},
        {"no hull keeps 0.3", 0.0f, 1.0f, 1.0f, 100, 0.3f, false},
        {"all crew lost", 1.0f, 1.0f, 0.0f, 100, 0.75f, false},
        {"crew 0 of 0 leaves the others in charge", 0.6f, 1.0f, 0.0f, 0, 0.9f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CharacterShip* ship = MakeShip("Ship", 1000.0f);
        Health* h = ship->health();
        // StartCrew must be set before ResetHealth, so that the reset works with this case's crew.
        h->StartCrew = c.startCrew;
        h->ResetHealth();
        h->DamageCrew(static_cast<float>(c.startCrew) * (1.0f - c.crew));
        h->SetHealth(1000.0f * c.hull);
        // The Chain hit comes last, so the modifier is read after a hit that finds crew and hull
        // already lowered. For a sail fraction of 0.4 it deals 50 * 0.6 = 30 and leaves 20 of 50;
        // for whole sails it is a hit of 0 damage.
        h->TakeDamage(50.0f * (1.0f - c.sails), ProjectileType::Chain, {}, nullptr, nullptr);
        EXPECT_NEAR(ship->speedModifier, c.modifier, 1e-5f);
        EXPECT_EQ(ship->CanBeBoarded(), c.boardable);
        // Removed at once, so that no ship of an earlier case is around for the next one.
        engine::Object::DestroyImmediate(ship->gameObject());
    }
}

TEST_F(ShipVisualsTest, SailsFollowTheHullAndDissolveOnlyAtDeath) {
    CharacterShip* ship = MakeShip("Ship", 1000.0f, "El_Gigante");
    ShipInfo* info = ship->ShipInfo.Get();
    ASSERT_NE(info, nullptr) << "the hull template carries the visuals";
    EXPECT_FLOAT_EQ(SailDissolve(*info), 0.0f) << "set up whole";

    // Half the hull: the sails go to intactness 0.65 over 5 s with the damage edge colour.
    Health* h = ship->health();
    h->TakeDamage(h->StartHealth * 0.5f, ProjectileType::MortarBall, {}, nullptr, nullptr);
    // The edge colour is read before any time passes, so it must be set by the hit itself and not
    // at the end of the tween.
    const engine::Color edge = info->_defaultSailsMaterial->GetColor("_DissolveColor");
    EXPECT_NEAR(edge.r, ShipInfo::SailColorNormal.x, 1e-5f);
    EXPECT_FLOAT_EQ(edge.a, 0.0f);
    // Dissolve is 1 minus intactness, so the target is 0.35 and halfway through it is 0.175. The
    // change runs at 0.07 per second, so the tolerance of 0.02 allows for roughly 0.3 s of frame
    // timing.
    engine.StepSeconds(2.5f);
    EXPECT_NEAR(SailDissolve(*info), 0.35f * 0.5f, 0.02f) << "linear, halfway";
    // 5.5 s after the hit, past the end of the 5 s tween.
    engine.StepSeconds(3.0f);
    EXPECT_NEAR(SailDissolve(*info), 0.35f, 1e-4f);

    // The killing hit does not tween them; the death dissolves them and drops the masks.
    h->TakeDamage(h->StartHealth, ProjectileType::MortarBall, {}, nullptr, nullptr);
    // Half the hull was left, so a hit of the full StartHealth kills. The sails must now reach 1,
    // not stay at the 0.35 of the earlier hit.
    engine.StepSeconds(5.5f);
    EXPECT_NEAR(SailDissolve(*info), 1.0f, 1e-4f);
    for (const auto& mask : info->WaterMasks) EXPECT_FALSE(mask->activeSelf());
}

// ---- the hull's materials and dissolves ----

TEST_F(ShipVisualsTest, HullAndPropSharingAMaterialGetOneCopy) {
    engine::GameObject* go = engine::GameObject::Create("Hull");
    auto shared = std::make_shared<engine::Material>("Hull");
    auto other = std::make_shared<engine::Material>("Trim");
    auto* hull = engine::GameObject::Create("HullMesh", go->transform())
                     ->AddComponent<engine::MeshRenderer>();
    // The hull has a filled slot, an empty one and another filled one, and the mast reuses the
    // first material: three references to two distinct materials, hence two copies.
    hull->SetSharedMaterials({shared, nullptr, other});
    auto* prop =
        engine::GameObject::Create("Mast", go->transform())->AddComponent<engine::MeshRenderer>();
    prop->SetSharedMaterials({shared});
    auto* info = go->AddComponent<ShipInfo>();
    info->ShipRenderer = hull;
    info->ShipPros = {prop};

    info->InitShipMaterials();
    ASSERT_EQ(info->_shipMaterials.size(), 2u);
    EXPECT_EQ(info->_dissolveShipTweens.size(), 3u) << "one per copy and the water-mask call";
    // The same pointer on hull and mast means that one dissolve value drives both, so they cannot
    // drift apart.
    EXPECT_EQ(hull->sharedMaterials()[0], prop->sharedMaterials()[0]);
    EXPECT_NE(hull->sharedMaterials()[0], shared) << "a copy, not the shared material";
    EXPECT_EQ(hull->sharedMaterials()[1], nullptr) << "empty slots stay empty";
    // Copies are kept in order of first use and an empty slot takes up no entry, so slot 2 of the
    // renderer is copy 1.
    EXPECT_EQ(hull->sharedMaterials()[2], info->_shipMaterials[1]);
}

TEST_F(ShipVisualsTest, ASpawnEffectStopsTheLeaveEffectBeforeIt) {
    CharacterShip* ship = MakeShip("Ship", 1000.0f, "El_Gigante");
    ShipInfo* info = ship->ShipInfo.Get();
    ASSERT_NE(info, nullptr);
    engine::GameObject* mask = info->WaterMasks.front().Get();
    // A reference into the ship's own list: it holds as long as the materials are not set up again
    // during the test.
    const auto& hullMaterial = info->_shipMaterials.front();
    int dissolves = 0, assembles = 0;
    info->OnDissolve.Add([&] { ++dissolves; });
    info->OnAssemble.Add([&] { ++assembles; });

    // The leave effect hides the flags at once, while the hull dissolves over the given 3 s.
    info->PlaySpawnEffect(false, 3.0f);
    EXPECT_EQ(dissolves, 1);
    for (const auto& flag : info->Flags) EXPECT_FALSE(flag->activeSelf());
    engine.StepSeconds(1.0f);
    // For the hull, below 1 means partly dissolved, so the next call interrupts an effect that is
    // really under way.
    const float partway = hullMaterial->GetFloat("_Dissolve");
    EXPECT_LT(partway, 1.0f);
    // Called 1 s into the leave effect. Its own times count from here: the mask is due after 1.5 s
    // and the end after 3 s.
    info->PlaySpawnEffect(true, 3.0f);
    EXPECT_EQ(assembles, 1);
    for (const auto& flag : info->Flags) EXPECT_TRUE(flag->activeSelf());

    // 1.6 s after the leave call, so a hide still pending from it would have fallen due by now.
    engine.StepSeconds(0.6f);  // past the first call's water-mask time
    EXPECT_TRUE(mask->activeSelf()) << "the leave effect's pending hide was stopped";
    // Hidden by hand so that the spawn effect's own call can be seen: a mask that was still active
    // would pass the last check without being shown again.
    mask->SetActive(false);
    engine.StepSeconds(0.7f);  // 1.3 s after the second call
    EXPECT_FALSE(mask->activeSelf());
    engine.StepSeconds(0.3f);  // 1.6 s after it
    EXPECT_TRUE(mask->activeSelf()) << "shown half the duration after the spawn call";
    // 3.1 s after the spawn call, past its full duration.
    engine.StepSeconds(1.5f);
    EXPECT_NEAR(hullMaterial->GetFloat("_Dissolve"), 1.0f, 1e-4f) << "the hull is whole again";
    EXPECT_NEAR(SailDissolve(*info), 0.0f, 1e-4f);
}

TEST_F(ShipVisualsTest, SkinDefaultAndUnknownLookupsLeaveTheLook) {
    CharacterShip* ship = MakeShip("Ship", 1000.0f, "El_Gigante");
    ShipInfo* info = ship->ShipInfo.Get();
    ASSERT_NE(info, nullptr);
    // The material pointer is compared, so even a swap for an equal copy would be noticed.
    const auto hull = info->ShipRenderer->sharedMaterial();
    info->SetSkin("Default");
    info->SetSkin("");
    EXPECT_EQ(info->ShipRenderer->sharedMaterial(), hull);
    const auto decal = info->_defaultSailsMaterial->GetTexture("_Decal");
    // An id that is not found must leave the current decal in place rather than clear it.
    info->SetSailsDecal(987654);
    EXPECT_EQ(info->_defaultSailsMaterial->GetTexture("_Decal"), decal);
}

// ---- companions ----

TEST_F(ShipVisualsTest, CompanionsWithoutASpawnPointCircleTheShip) {
    engine::GameObject* go = engine::GameObject::Create("Hull");
    // The hull is moved and turned away from the origin, so a place worked out around the world's
    // centre would fail the distance check.
    go->transform()->SetPosition({50.0f, 0.0f, -20.0f});
    go->transform()->SetRotation(engine::Quaternion::Euler(0.0f, 30.0f, 0.0f));
    auto* info = go->AddComponent<ShipInfo>();
    // These points lie about 9.43 from the hull, the root of 25 + 64, so they cannot be mistaken
    // for the fallback circle of radius 10.
    for (float x : {-5.0f, 5.0f}) {
        engine::GameObject* point = engine::GameObject::Create("Point", go->transform());
        point->transform()->SetLocalPosition({x, 0.0f, -8.0f});
        info->CompanionSpawnPoints.emplace_back(point->transform());
    }
    // Index 1 is the second point and is used as it stands, in world space.
    EXPECT_EQ(info->GetCompanionSpawnPosition(1), info->CompanionSpawnPoints[1]->position());
    // Index 3 lies beyond the two points, so the fallback applies. Twenty calls check that radius
    // and height hold in whichever direction a place is picked.
    for (int i = 0; i < 20; ++i) {
        const Vector3 p = info->GetCompanionSpawnPosition(3);
        EXPECT_NEAR(Vector3::Distance(p, go->transform()->position()), 10.0f, 1e-3f);
        EXPECT_FLOAT_EQ(p.y, 0.0f);
    }
    // Without a point to copy from, the companion takes the hull's own rotation.
    EXPECT_EQ(info->GetCompanionSpawnRotation(3), go->transform()->rotation());
}

// ---- ramming ----

class RamTest : public ShipVisualsTest {
protected:
    RamTest() {
        // Must be set before a test spawns a hull, because whether a ship gets a ram listener is
        // settled by then.
        ShipProfile::Set(std::make_shared<StoryBegunProfile>());
        auto screens = std::make_unique<SoundLog>();
        // The provider takes over the log, but the list stays in the fixture. The pointer has to
        // be set before the log is handed over, since PlayEffectSound writes through it unchecked.
        screens->sounds = &sounds;
        providers::Provider<IScreens>::Install(std::move(screens));
    }

    struct Sound {
        float volume, pitch;
    };
    // The sound-effects channel of the screens, written down.
    struct SoundLog : IScreens {
        void PlayEffectSound(const std::shared_ptr<engine::AudioClip>&, float volume,
                             float pitch) override {
            sounds->push_back({volume, pitch});
        }
        std::vector<Sound>* sounds = nullptr;
    };

    // A contact of the rammer's bow with `other`'s hull at `point`.
    static engine::Collision Contact(CharacterShip* other, Vector3 point) {
        // The tests hand this contact straight to the ram handler, past the listener that filters
        // by the ship's own collider, so thisCollider is left unset.
        engine::Collision col;
        col.collider = other->GetComponent<engine::Collider>();
        engine::ContactPoint p;
        p.point = point;
        p.otherCollider = col.collider;
        col.contacts.push_back(p);
        return col;
    }

    static CharacterShip* Victim(const char* layer) {
        // This ship has no catalogue hull, so the collider that Contact looks up is added by hand.
        CharacterShip* ship = MakeShip("Victim", 5000.0f, nullptr, layer);
        ship->gameObject()->AddComponent<engine::BoxCollider>();
        return ship;
    }

    std::vector<Sound> sounds;
};

TEST_F(RamTest, RamDamagesBothShipsFromTheRammersHullAtMostOncePerSecond) {
    engine.Step(1);
    engine::GameObject* pools =
        engine::Object::Instantiate(engine::Templates::Find(content::Essentials::kSpawnManager));
    ASSERT_NE(pools, nullptr);
    CharacterShip* rammer = MakeShip("Rammer", 2000.0f, "El_Gigante", "Player");
    // The mask decides which layers can be rammed. The victim is on Enemy and the rammer on
    // Player.
    rammer->RamDamageLayer = engine::LayerMask::GetMask({"Enemy"});
    rammer->RamHitEffectTemplate = engine::Templates::Find("Effects/RamHit");
    ASSERT_TRUE(rammer->ramCollisionListener) << "the story has begun and the hull has a ram";
    CharacterShip* victim = Victim("Enemy");
    std::vector<engine::Transform*> effects, returned;
    EventManager::OnDespawnProjectile.Add([&](engine::Transform* t) { returned.push_back(t); });

    engine.StepSeconds(1.5f);  // the cooldown counts from game time 0
    const Vector3 at{1.0f, 1.0f, 6.0f};
    // The victim loses 10 % of the rammer's current hull and the rammer 1 %: with 2000 left that
    // is 200 and 20.
    rammer->OnRamCollisionEvent(Contact(victim, at), at);
    EXPECT_FLOAT_EQ(victim->health()->CurrentHealth(), 5000.0f - 200.0f);
    EXPECT_FLOAT_EQ(rammer->health()->CurrentHealth(), 2000.0f - 20.0f);
    const float first = rammer->lastRamTime;
    EXPECT_FLOAT_EQ(first, engine::Time::time());
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_FLOAT_EQ(sounds[0].volume, 0.75f);
    // The pitch varies from hit to hit, so it is checked against a range around 1, while the
    // volume is fixed.
    EXPECT_GE(sounds[0].pitch, 0.75f);
    EXPECT_LE(sounds[0].pitch, 1.25f);

    engine.StepSeconds(0.5f);
    rammer->OnRamCollisionEvent(Contact(victim, at), at);
    EXPECT_FLOAT_EQ(victim->health()->CurrentHealth(), 4800.0f) << "inside the cooldown";
    // A refused contact must not restart the cooldown. If it did, the next ram, 0.7 s later, would
    // be refused as well.
    EXPECT_FLOAT_EQ(rammer->lastRamTime, first);

    engine.StepSeconds(0.7f);  // 1.2 s after the first
    rammer->OnRamCollisionEvent(Contact(victim, at), at);
    // The damage follows the rammer's hull as it is now, not its starting value: 1980 gives 198
    // and 19.8.
    EXPECT_NEAR(victim->health()->CurrentHealth(), 4800.0f - 198.0f, 1e-2f);
    EXPECT_NEAR(rammer->health()->CurrentHealth(), 1980.0f - 19.8f, 1e-2f);
    EXPECT_EQ(sounds.size(), 2u);

    EXPECT_TRUE(returned.empty());
    // 4.1 s after the second ram and 5.3 s after the first, so both effects are past their 4 s.
    engine.StepSeconds(4.1f);
    EXPECT_EQ(returned.size(), 2u) << "each hit effect goes back to the pool after 4 s";
}

TEST_F(RamTest, ContactsThatDoNotCountLeaveEverythingAsItWas) {
    CharacterShip* rammer = MakeShip("Rammer", 2000.0f, "El_Gigante", "Player");
    rammer->RamDamageLayer = engine::LayerMask::GetMask({"Enemy"});
    // Well past the one second cooldown, so the cooldown cannot be the reason why these contacts
    // are ignored.
    engine.StepSeconds(2.0f);

    CharacterShip* outside = Victim("Default");
    rammer->OnRamCollisionEvent(Contact(outside, {}), {});
    EXPECT_FLOAT_EQ(outside->health()->CurrentHealth(), 5000.0f) << "a layer outside the mask";

    engine::GameObject* rock = engine::GameObject::Create("Rock");
    // The rock is on a layer inside the mask, so it passes the layer check and is turned down for
    // want of a ship.
    rock->SetLayer(engine::LayerMask::NameToLayer("Enemy"));
    engine::Collision col;
    col.collider = rock->AddComponent<engine::BoxCollider>();
    rammer->OnRamCollisionEvent(col, {});  // no armed ship at its root

    // Still at its starting value: an ignored contact does not start the cooldown either.
    EXPECT_FLOAT_EQ(rammer->lastRamTime, 0.0f);
    EXPECT_FLOAT_EQ(rammer->health()->CurrentHealth(), 2000.0f);
    EXPECT_TRUE(sounds.empty());
}

TEST_F(RamTest, WithoutAPoolTheRamStillDamagesAndOnlyTheEffectIsLeftOut) {
    CharacterShip* rammer = MakeShip("Rammer", 2000.0f, "El_Gigante", "Player");
    rammer->RamDamageLayer = engine::LayerMask::GetMask({"Enemy"});
    rammer->RamHitEffectTemplate = engine::Templates::Find("Effects/RamHit");
    CharacterShip* victim = Victim("Enemy");
    // No spawn manager was instantiated, so there is no pool to take the hit effect from. The
    // effect template is set, which makes the ram reach for it.
    engine.StepSeconds(1.5f);
    rammer->OnRamCollisionEvent(Contact(victim, {}), {});
    EXPECT_FLOAT_EQ(victim->health()->CurrentHealth(), 4800.0f);
    EXPECT_EQ(sounds.size(), 1u);
}

TEST_F(RamTest, NoShipRamsBeforeTheStoryHasBegun) {
    // Takes back the profile set by the fixture. This must happen before MakeShip, which spawns
    // the hull.
    ShipProfile::Set(nullptr);
    CharacterShip* ship = MakeShip("Ship", 1000.0f, "El_Gigante");
    EXPECT_FALSE(ship->ramCollisionListener);
}

TEST_F(RamTest, TheListenerReportsContactPointsOfItsCollidersOnly) {
    engine::GameObject* go = engine::GameObject::Create("Ship");
    auto* bow = go->AddComponent<engine::BoxCollider>();
    auto* hull = go->AddComponent<engine::BoxCollider>();
    auto* listener = go->AddComponent<CollisionListener>();
    // Both colliders belong to the same object, so the listener has to tell them apart by the
    // contact's own collider.
    listener->SetListenedColliders({bow});
    engine::Collision col;
    for (auto* own : {static_cast<engine::Collider*>(bow), static_cast<engine::Collider*>(hull),
                      static_cast<engine::Collider*>(bow)}) {
        engine::ContactPoint p;
        p.thisCollider = own;
        // The size is read before the contact is added, so x is the contact's index: 0 for the
        // bow, 1 for the hull and 2 for the bow again. The hull's 1 must be absent from the
        // report.
        p.point = {static_cast<float>(col.contacts.size()), 0.0f, 0.0f};
        col.contacts.push_back(p);
    }
    listener->OnCollisionEnter(col);  // nobody listens yet: nothing to do
    std::vector<float> reported;
    listener->OnContactEvent.Add(
        [&](const engine::Collision&, Vector3 point) { reported.push_back(point.x); });
    listener->OnCollisionEnter(col);
    EXPECT_EQ(reported, (std::vector<float>{0.0f, 2.0f}));
}

// ---- speed particles ----

class SpeedSource : public engine::Behaviour, public IShipSpeed {
public:
    // Set directly by the test and handed out through IShipSpeed, so the particles can be driven
    // without a sailing ship.
    float speed = 0.0f;
    float CurrentSpeed() const override { return speed; }
};
// Differs from its base by the IAIShip interface alone, so the different outcome below can come
// from nothing else.
class AISpeedSource : public SpeedSource, public IAIShip {};

TEST_F(ShipVisualsTest, SpeedParticlesPlayAboveTheThresholdAndNeverOnAIShips) {
    engine::GameObject* go = engine::GameObject::Create("Ship");
    auto* source = go->AddComponent<SpeedSource>();
    engine::GameObject* fx = engine::GameObject::Create("FX", go->transform());
    auto* ps = fx->AddComponent<engine::ParticleSystem>();
    // Stopped and emptied before FXShipSpeed is added, so that any later playing is its doing.
    ps->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    fx->AddComponent<FXShipSpeed>();
    struct Step {
        float speed;
        bool playing;
    };
    // The order of the steps matters because speed 20 is tried from both sides. Playing particles
    // go on at exactly 20 and stop at 19.9; stopped ones stay stopped at 20 and start at 20.5. So
    // they start above 20, stop below it, and at 20 itself keep their state.
    for (const Step& s : {Step{10.0f, false}, Step{25.0f, true}, Step{20.0f, true},
                          Step{19.9f, false}, Step{20.0f, false}, Step{20.5f, true}}) {
        source->speed = s.speed;
        engine.Step(2);
        EXPECT_EQ(ps->isPlaying(), s.playing) << "at speed " << s.speed;
    }

    engine::GameObject* ai = engine::GameObject::Create("AI");
    ai->AddComponent<AISpeedSource>();
    engine::GameObject* aiFx = engine::GameObject::Create("FX", ai->transform());
    aiFx->AddComponent<engine::ParticleSystem>();
    aiFx->AddComponent<FXShipSpeed>();
    // Checked without a step: the effect object is switched off as soon as the component is added.
    EXPECT_FALSE(aiFx->activeSelf());
}

// ---- the status glow of multiplayer opponents ----

TEST_F(ShipVisualsTest, StatusGlowIgnoresMessagesWithoutAWholeNumberType) {
    // The builder makes a new material for each instance, so fading one glow does not touch
    // another.
    engine::Templates::Register("Test/Glow", [](engine::GameObject& root) {
        root.AddComponent<engine::MeshRenderer>()->SetSharedMaterial(
            std::make_shared<engine::Material>());
    });
    auto message = [](std::optional<ServerMessageData::Value> type) {
        ServerMessageData data;
        // Key 2 holds the status type. With no type given the key is left out altogether, which is
        // one of the messages to be ignored.
        if (type) data.values[2] = *type;
        data.values[1] = 0LL;
        return data;
    };
    engine::GameObject* go = engine::GameObject::Create("Hull");
    auto* info = go->AddComponent<ShipInfo>();
    info->BeserkEffect = engine::Templates::Find("Test/Glow");
    // The rejected types are a missing one, the text "0", a floating-point 0 and the whole number
    // 1. The value must be a whole number and must also be 0.
    for (const auto& bad :
         {message(std::nullopt), message(std::string("0")), message(0.0), message(1LL)}) {
        info->ServerMessage_InflictStatusEffect(bad);
        // Clearing is tried while no glow exists, so it has to cope with having nothing to fade.
        info->ServerMessage_ClearStatusEffect(bad);
    }
    EXPECT_FALSE(info->_beserk) << "no glow for a message that is not status type 0";

    info->ServerMessage_InflictStatusEffect(message(0LL));
    ASSERT_TRUE(info->_beserk);
    EXPECT_TRUE(info->_beserk->activeSelf());
    // Read before any time passes: the glow is already active but still invisible, and then fades
    // in.
    EXPECT_FLOAT_EQ(info->_beserkMat->color().a, 0.0f) << "starts transparent red";
    engine.StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(info->_beserkMat->color().a, 1.0f);
    EXPECT_FLOAT_EQ(info->_beserkMat->color().r, 1.0f);
    info->ServerMessage_ClearStatusEffect(message(0LL));
    engine.StepSeconds(0.3f);
    // Clearing switches the glow object off after the fade and does not destroy it, so it can
    // still be asked for its state here.
    EXPECT_FALSE(info->_beserk->activeSelf());
    // The template registry is shared, so the name is given back for other tests.
    engine::Templates::Unregister("Test/Glow");
}

// ---- sight lines of multiplayer opponents ----

TEST_F(ShipVisualsTest, LandBetweenAnOpponentAndTheCameraIsCountedOncePerChange) {
    engine::GameObject* cam = engine::GameObject::Create("Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<engine::Camera>();
    cam->transform()->SetPosition({200.0f, 3.0f, 0.0f});
    engine::GameObject* go = engine::GameObject::Create("Opponent");
    auto* info = go->AddComponent<ShipInfo>();
    std::vector<int> reports;
    info->OnVisibilityChanged.Add([&](int n) { reports.push_back(n); });
    // The argument says whether this is the master's own ship. For an opponent four sight blocks
    // are set up, and the number of hidden ones is what OnVisibilityChanged reports.
    info->NetworkAwake(false);
    ASSERT_EQ(info->cubes.size(), 4u);
    engine.Step(2);
    EXPECT_TRUE(reports.empty()) << "in plain view: 0, as before";

    // An island hides the three sight blocks from z = -25 to 8, not the one at 25.
    engine::GameObject* island = engine::GameObject::Create("Island");
    island->SetLayer(engine::LayerMask::NameToLayer("Ground"));
    // The island covers z from -28 to 12 at x = 60. From a block at x = 0 the line to the camera
    // at x = 200 has kept 0.7 of its z there: -25 becomes -17.5 and 8 becomes 5.6, both inside,
    // while 25 becomes 17.5 and passes by.
    island->transform()->SetPosition({60.0f, 3.0f, -8.0f});
    island->AddComponent<engine::BoxCollider>()->SetSize({4.0f, 20.0f, 40.0f});
    engine.Step(5);
    // Five steps with the same three blocks hidden give a single report, since just a change of
    // the count is reported.
    EXPECT_EQ(reports, std::vector<int>{3});

    // The master's own ship never checks.
    engine::GameObject* own = engine::GameObject::Create("Own");
    auto* ownInfo = own->AddComponent<ShipInfo>();
    ownInfo->NetworkAwake(true);
    EXPECT_TRUE(ownInfo->cubes.empty());
}

// ---- the sail emblem ----

class AIShip : public CharacterShip, public IAIShip {};

TEST_F(ShipVisualsTest, SailEmblemShowsTheShipsSailExceptOnAIShips) {
    auto defaultTexture = std::make_shared<engine::Texture2D>("Plain", 4, 4);
    auto painted = std::make_shared<engine::Texture2D>("Painted", 4, 4);
    for (bool ai : {false, true}) {
        SCOPED_TRACE(ai ? "AI ship" : "player's side");
        engine::GameObject* go = engine::GameObject::Create("Ship");
        CharacterShip* ship = ai ? go->AddComponent<AIShip>() : go->AddComponent<CharacterShip>();
        engine::GameObject* emblem = engine::GameObject::Create("Emblem", go->transform());
        // Kept inactive while it is put together: Sail starts up on activation and needs its
        // default texture, the renderer's material and the ship above it by then.
        emblem->SetActive(false);
        emblem->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(
            std::make_shared<engine::Material>());
        auto* sail = emblem->AddComponent<Sail>();
        sail->Default = defaultTexture;
        emblem->SetActive(true);  // no hull data: the sail id is empty
        ASSERT_EQ(sail->characterShip.Get(), ship);
        // A marker texture that differs from the default. It shows whether ShipStatsChanged
        // redraws the emblem: the player's side goes back to the default, the AI ship keeps the
        // marker.
        sail->mat->SetMainTexture(painted);
        ship->ShipStatsChanged();
        EXPECT_EQ(sail->mat->mainTexture(), ai ? painted : defaultTexture);
    }
}

// A ship flying a catalogue sail: the emblem shows that sail's own texture.
class SailedShip : public CharacterShip {
public:
    // The id is supplied directly, so the ship needs no hull data to fly a given sail.
    std::string sail;
    std::string GetSailId() override { return sail; }
};

TEST_F(ShipVisualsTest, SailEmblemShowsTheSailsOwnTexture) {
    Database* db = Database::Instance();
    ASSERT_NE(db, nullptr);
    std::shared_ptr<Database::Flag> chosen;
    // Takes the last fitting entry, as the loop does not stop at the first. Ids that also name a
    // flag are passed over, so the texture found can be traced to the sail.
    for (const auto& entry : db->Sails)
        if (entry && entry->ID != "Default" && !db->GetFlag(entry->ID)) chosen = entry;
    ASSERT_TRUE(chosen) << "the catalogue has a sail that is not also a flag";
    // Checks the chain from left to right, so the final comparison can follow these pointers
    // without meeting a null one.
    ASSERT_TRUE(db->GetSail(chosen->ID) && chosen->Texture && chosen->Texture->Texture());
    engine::GameObject* go = engine::GameObject::Create("Ship");
    auto* ship = go->AddComponent<SailedShip>();
    // Set before the emblem is activated, so the id is there from the moment Sail starts up.
    ship->sail = chosen->ID;
    engine::GameObject* emblem = engine::GameObject::Create("Emblem", go->transform());
    emblem->SetActive(false);
    emblem->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(
        std::make_shared<engine::Material>());
    auto* sail = emblem->AddComponent<Sail>();
    // A texture of its own, so falling back to the default would fail the comparison at the end.
    sail->Default = std::make_shared<engine::Texture2D>("Plain", 4, 4);
    emblem->SetActive(true);
    ship->ShipStatsChanged();
    EXPECT_EQ(sail->mat->mainTexture(), chosen->Texture->Texture());
}

}  // namespace
}  // namespace ship_visuals_test

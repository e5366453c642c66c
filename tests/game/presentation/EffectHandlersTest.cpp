// Effects played by id: the collection's messages, one placed effect, pooled copies that
// finish on their own, and the vehicle set with its exhaust ids.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "engine/render/ParticleSystem.h"
#include "game/foundation/core/ComponentPool.h"
#include "game/presentation/text/EffectHandlers.h"

namespace effect_handlers_test {
namespace {

using namespace Quorvale::Effects::Impl;
using engine::Vector3;

// A handler that counts what it is asked.
class CountingHandler : public EffectHandlerBase {
public:
    // Plain counters that each call raises. Stop() does not lower plays, so a handler that has
    // played once keeps reporting IsPlaying() true and CountAlive() equal to its plays. Tests that
    // care about stopping must read stops instead.
    int plays = 0, pauses = 0, stops = 0;
    bool IsPlaying() const override { return plays > 0; }
    int CountAlive() const override { return plays; }
    // Keeps the id it is handed, so a test can read back through ID() which number the owner gave
    // this handler.
    void Instantiation(int id) override { _id = id; }
    void Play() override { ++plays; }
    void Pause() override { ++pauses; }
    void Stop() override { ++stops; }
};

// A placed effect that records its calls.
class RecordingEffect : public engine::Behaviour, public Quorvale::Effects::Api::IEffect {
public:
    // Unlike the counter above, Stop() sets this back to zero, so IsAlive() turns false at once.
    // The placed-effect test needs that to see the handler go quiet.
    int plays = 0;
    engine::GameObject* SceneObject() const override { return gameObject(); }
    engine::Transform* Transform() const override { return transform(); }
    bool IsAlive() const override { return plays > 0; }
    void Play() override { ++plays; }
    void Pause() override {}
    void Stop() override { plays = 0; }
};

class EffectHandlersTest : public ::testing::Test {
protected:
    // Frames of 0.1 s: Step(3) moves the clock by 0.3 s.
    engine::EngineTestHarness engine{0.1f};
};

// Walks one collection through its life: used before its map exists, given a duplicate id, asked
// for an unknown id, then stopped and reduced. The later checks rest on what the earlier steps
// left in the map.
TEST_F(EffectHandlersTest, CollectionKeepsTheFirstOfTwoHandlersAndLogsUnknownAndMissingMap) {
    auto* go = engine::GameObject::Create("Fx");
    auto* collection = go->AddComponent<EffectHandlerCollection>();
    auto* first = go->AddComponent<CountingHandler>();
    auto* second = go->AddComponent<CountingHandler>();
    collection->SetDebug(true);
    {
        engine::LogCapture log;
        // No Instantiation() has run yet, so there is no map to look in. The call has to log and
        // return, and Count() has to answer 0 rather than fail.
        collection->Play(1);
        EXPECT_TRUE(
            log.Contains("EffectHandler dictionary is null, did you called any "
                         "Instantiation method?"));
        EXPECT_EQ(collection->Count(), 0);
    }
    collection->Instantiation();
    // A second capture, opened after the first has gone out of scope, so that the messages checked
    // from here on can only come from the calls below.
    engine::LogCapture log;
    collection->Add(1, first);
    // Id 1 is taken, so this Add is refused and the first handler stays. Play(1) below proves it:
    // first gets one play and second none.
    collection->Add(1, second);
    EXPECT_TRUE(log.Contains("The provided id is already known, please use a different id"));
    // The message starts with the object's name and the component's full type name inside a colour
    // tag. Renaming either the object or the class changes this text.
    EXPECT_TRUE(
        log.Contains("<color=orange>Fx (Quorvale.Effects.Impl.EffectHandlerCollection)"
                     "</color> - <b>"));
    collection->Play(1);
    EXPECT_EQ(first->plays, 1);
    EXPECT_EQ(second->plays, 0);
    // An unknown id is logged and otherwise ignored. The two queries after it give the neutral
    // answers false and 0.
    collection->Play(7);
    EXPECT_TRUE(log.Contains("The provided id is not known, are you sure this id is added?"));
    EXPECT_FALSE(collection->IsPlaying(7));
    EXPECT_EQ(collection->CountAlive(7), 0) << "an id that holds no handler counts nothing";
    // The handler refused under id 1 is still usable under a free id. The map now holds 1 and 2,
    // so StopAll() reaches each handler exactly once.
    collection->Add(2, second);
    collection->StopAll();
    EXPECT_EQ(first->stops, 1);
    EXPECT_EQ(second->stops, 1);
    collection->Remove(1);
    EXPECT_EQ(collection->Count(), 1);
}

// The handler sits on its own object while the effect hangs under a different one, so the test can
// tell the handler's movement from the effect's parentage.
TEST_F(EffectHandlersTest, PlacedEffectMovesTheHandlerAndStaysThere) {
    auto* root = engine::GameObject::Create("Handler");
    auto* effectObject = engine::GameObject::Create("Effect", root->transform());
    auto* effect = effectObject->AddComponent<RecordingEffect>();
    auto* inactive = engine::GameObject::Create("Holder");
    // The holder stays inactive until _effectObject is set, so the handler finds its effect when
    // it wakes.
    inactive->SetActive(false);
    auto* handler = inactive->AddComponent<EffectHandler>();
    handler->_effectObject = effectObject;
    inactive->SetActive(true);
    handler->Play(Vector3(3.0f, 0.0f, 4.0f));
    // The effect is started within the call itself; no frame has run yet.
    EXPECT_EQ(effect->plays, 1);
    EXPECT_TRUE(handler->IsPlaying());
    EXPECT_EQ(handler->CountAlive(), 1);
    // Three more frames show that the position given to Play() is kept and that no later update
    // moves the handler back.
    engine.Step(3);
    EXPECT_EQ(handler->transform()->position(), Vector3(3.0f, 0.0f, 4.0f));
    // Stop() is passed on to the effect, which clears its plays. IsPlaying() and CountAlive()
    // follow the effect's IsAlive(), so they drop without a frame in between.
    handler->Stop();
    EXPECT_FALSE(handler->IsPlaying());
    EXPECT_EQ(handler->CountAlive(), 0);
}

// Adds a pool and a handler with room for three copies of a short particle effect. A copy emits
// for 1 s and its last particles live 0.5 s longer, so it is finished about 1.5 s after it starts;
// the waits in the tests are built on that sum.
class PooledEffectsTest : public EffectHandlersTest {
protected:
    void SetUp() override {
        auto* effectTemplate = engine::GameObject::Create("Splash");
        auto* particles = effectTemplate->AddComponent<engine::ParticleSystem>();
        particles->main().loop = false;
        particles->main().duration = 1.0f;
        particles->main().startLifetime = 0.5f;
        // Waking a copy must not start it by itself, otherwise the lifetimes would not be counted
        // from Play().
        particles->main().playOnAwake = false;
        template_ = effectTemplate->AddComponent<PoolableEffect>();
        // The template is switched off once it is complete, so it does not act as an effect in the
        // scene. It is not a child of the pool, so Copies() does not list it.
        effectTemplate->SetActive(false);
        auto* owner = engine::GameObject::Create("Owner");
        handler = owner->AddComponent<PoolableEffectHandler>();
        handler->_pool = owner->AddComponent<Quorvale::Pool::Impl::ComponentPool>();
        handler->_effectTemplate = template_;
        handler->_capacity = 3;
        // Comes last because the pool, the template and the capacity have to be in place when the
        // handler sets itself up.
        handler->Instantiation(5);
    }
    // Lists the enabled effects directly under the pool's object, in child order. The queue test
    // takes that order as the order of play when it picks the middle copy.
    std::vector<PoolableEffect*> Copies() const {
        std::vector<PoolableEffect*> copies;
        for (engine::Transform* child : handler->_pool->transform()->children()) {
            if (auto* effect = child->gameObject()->GetComponent<PoolableEffect>()) {
                if (effect->IsEnabled()) copies.push_back(effect);
            }
        }
        return copies;
    }
    PoolableEffect* template_ = nullptr;
    PoolableEffectHandler* handler = nullptr;
};

// The copies start at 0, 0.3 and 0.6 s and end near 1.5, 1.8 and 2.1 s. The loop leaves the clock
// at 0.9 s, so the first wait reaches about 1.65 s, with one copy finished, and the second about
// 2.65 s, with none left.
TEST_F(PooledEffectsTest, ThreeCopiesCountAliveUntilEachFinishes) {
    for (int i = 0; i < 3; ++i) {
        handler->Play(Vector3(static_cast<float>(i), 0.0f, 0.0f));
        engine.Step(3);
    }
    EXPECT_EQ(handler->CountAlive(), 3);
    EXPECT_TRUE(handler->IsPlaying());
    engine.StepSeconds(0.75f);  // the first copy's particles have died (1 s + 0.5 s)
    EXPECT_EQ(handler->CountAlive(), 2);
    EXPECT_TRUE(handler->IsPlaying());
    engine.StepSeconds(1.0f);
    EXPECT_EQ(handler->CountAlive(), 0);
    EXPECT_FALSE(handler->IsPlaying());
}

TEST_F(PooledEffectsTest, ACopyThatFinishesFirstLeavesTheQueueNotTheOldest) {
    // All three start in the same frame, so none would finish before another on its own within
    // this test's first checks.
    for (int i = 0; i < 3; ++i) handler->Play();
    engine.Step();
    std::vector<PoolableEffect*> copies = Copies();
    ASSERT_EQ(copies.size(), 3u);
    // The middle copy ends early; the oldest and the newest play on.
    copies[1]->GetComponent<engine::ParticleSystem>()->Stop(
        true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    engine.Step();
    // Only the copy that ended may leave the count. Taking the head of the queue instead would
    // drop the oldest copy, which is still playing.
    EXPECT_EQ(handler->CountAlive(), 2);
    EXPECT_TRUE(handler->IsPlaying()) << "the oldest copy still plays";
    // The clock is at 0.2 s here, so after one more second the two copies would be at 1.2 s of
    // their 1.5 s. A count of 0 therefore comes from Stop(), not from their running out.
    handler->Stop();
    engine.StepSeconds(1.0f);
    EXPECT_EQ(handler->CountAlive(), 0);
}

TEST_F(EffectHandlersTest, ExhaustSmokePlaysIds13And14AndItsOwnIdCountsNothing) {
    auto* car = engine::GameObject::Create("Car");
    // The handlers are wired while the car is inactive; activating it is what hands out the ids
    // checked below.
    car->SetActive(false);
    auto* hit = car->AddComponent<CountingHandler>();
    auto* smokeA = car->AddComponent<CountingHandler>();
    auto* smokeB = car->AddComponent<CountingHandler>();
    auto* effects = car->AddComponent<CarEffects>();
    effects->_collisionHit = hit;
    effects->_exhaustSmokes = {smokeA, smokeB};
    car->SetActive(true);
    // Exhaust smokes are numbered from 13 upwards by their place in the list: index 0 gives 13 and
    // index 1 gives 14.
    EXPECT_EQ(smokeA->ID(), 13);
    EXPECT_EQ(smokeB->ID(), 14);
    EXPECT_EQ(hit->ID(), 0);
    EXPECT_EQ(CarEffects::GetExhaustSmokeID(0), 13);
    // One effect type fans out to both smoke handlers, while the collision handler is left alone.
    effects->Play(CarEffects::EffectType::ExhaustSmoke);
    EXPECT_EQ(smokeA->plays, 1);
    EXPECT_EQ(smokeB->plays, 1);
    EXPECT_EQ(hit->plays, 0);
    // The type's own number has no handler behind it, since the smokes are stored under 13 and 14.
    // The queries therefore answer 0 and false even though both smokes have just been played.
    EXPECT_EQ(effects->GetCountAlive(CarEffects::EffectType::ExhaustSmoke), 0);
    EXPECT_FALSE(effects->IsPlaying(CarEffects::EffectType::ExhaustSmoke));
    effects->Play(CarEffects::EffectType::CollisionHit);
    // This type does map straight to a handler, so the count is that handler's own answer, 1 after
    // one play.
    EXPECT_EQ(effects->GetCountAlive(CarEffects::EffectType::CollisionHit), 1);
    EXPECT_NE(effects->Collection(), nullptr);
}

}  // namespace
}  // namespace effect_handlers_test

/*
 * Covers how a singleton component comes into being: from a live copy, from a registered template,
 * or as a new object named after its class. Instance() searches and creates, while
 * UnSafeInstance() merely reports the current pointer, so the tests use the latter to look without
 * side effects. Instance pointers and FlakyService's counters are static and outlast a test, so
 * the fixture clears them before and after each one. Checks on destroyed objects follow
 * engine.Step(), which lets pending destruction finish.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/testing/EngineTestHarness.h"
#include "game/foundation/core/DynamicSingleton.h"
#include "game/foundation/core/Singleton.h"

namespace singleton_test {
namespace {

class PlainService : public Singleton<PlainService> {
public:
    int iniCalls = 0;
    // Gives the tests a public way to run Awake a second time on an object that is already set up.
    void ReenterCreationHook() { Awake(); }

protected:
    void Ini() override { ++iniCalls; }
};

class TemplatedService : public Singleton<TemplatedService> {
public:
    int configured = 0;  // set by the template
    int iniCalls = 0;

protected:
    void Ini() override { ++iniCalls; }
};

class BrokenTemplateService : public Singleton<BrokenTemplateService> {
protected:
    void Ini() override {}
};

class SceneService : public Singleton<SceneService> {
protected:
    void Ini() override {}
    // Opts out of surviving scene loads; the other services here keep the inherited behaviour,
    // which PlainService's test expects to be true.
    bool _dontDestroyOnLoad() const override { return false; }
};

// Throws from Ini as many times as failuresLeft says. The counters are static because a failed
// object is replaced, and the count has to carry over to its successor.
class FlakyService : public Singleton<FlakyService> {
public:
    static inline int failuresLeft = 0;
    static inline int iniCalls = 0;

protected:
    void Ini() override {
        ++iniCalls;
        if (failuresLeft > 0) {
            --failuresLeft;
            throw std::runtime_error("harbour registry unreadable");
        }
    }
};

class Marker : public DynamicSingleton<Marker> {};
// Derives from Marker without a singleton base of its own, so it is found through Marker's
// lookups, either as a Marker or by its exact type.
class SpecialMarker : public Marker {};

class SingletonTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlainService::SetUnSafeInstance(nullptr);
        TemplatedService::SetUnSafeInstance(nullptr);
        BrokenTemplateService::SetUnSafeInstance(nullptr);
        SceneService::SetUnSafeInstance(nullptr);
        FlakyService::SetUnSafeInstance(nullptr);
        FlakyService::failuresLeft = 0;
        FlakyService::iniCalls = 0;
    }
    void TearDown() override {
        engine::Templates::Unregister("Singleton/TemplatedService");
        engine::Templates::Unregister("Singleton/BrokenTemplateService");
        engine::Templates::Unregister("Singleton/FlakyService");
        // Clears the static pointers again while the harness member still exists, so the next test
        // does not inherit pointers to objects of this one.
        SetUp();
    }
    engine::EngineTestHarness engine;
};

TEST_F(SingletonTest, WithoutCopyOrTemplateANewObjectNamedAfterTheClassIsMade) {
    PlainService* s = PlainService::Instance();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->gameObject()->name(), "PlainService");
    EXPECT_EQ(s->iniCalls, 1);
    EXPECT_TRUE(s->Initialised());
    EXPECT_TRUE(s->gameObject()->IsKeptAcrossLoads());
    EXPECT_EQ(PlainService::Instance(), s);
}

TEST_F(SingletonTest, TheFirstLiveCopyWinsAndTheOthersAreDestroyed) {
    // Copies made before anybody asked: the first one's creation hook claims the instance,
    // so clear it to model copies found by the search.
    auto* first = engine::GameObject::Create("A")->AddComponent<PlainService>();
    PlainService::SetUnSafeInstance(nullptr);
    auto* second = engine::GameObject::Create("B")->AddComponent<PlainService>();
    // Both copies now exist with no instance recorded, which forces Instance() to search. The
    // second copy was added while the pointer was null, so its own creation hook did not reject
    // it.
    PlainService::SetUnSafeInstance(nullptr);

    EXPECT_EQ(PlainService::Instance(), first);
    engine.Step();
    EXPECT_TRUE(first->gameObject() && !first->IsDestroyed());
    EXPECT_EQ(engine::GameObject::Find("B"), nullptr);
    (void)second;
}

TEST_F(SingletonTest, ALaterCopyDestroysItselfWithoutRunningIni) {
    PlainService* s = PlainService::Instance();
    auto* copy = engine::GameObject::Create("Copy")->AddComponent<PlainService>();
    // The duplicate is turned away before Ini, so setup with outside effects does not run twice.
    // The object itself remains until the following Step.
    EXPECT_EQ(copy->iniCalls, 0);
    EXPECT_EQ(PlainService::UnSafeInstance(), s);
    engine.Step();
    EXPECT_EQ(engine::GameObject::Find("Copy"), nullptr);
}

TEST_F(SingletonTest, IniRunsOncePerObject) {
    PlainService* s = PlainService::Instance();
    s->ReenterCreationHook();
    EXPECT_EQ(s->iniCalls, 1);
}

TEST_F(SingletonTest, TheTemplateIsInstantiatedWhenThereIsNoLiveCopy) {
    // The lookup key is "Singleton/" followed by the class name; a template registered under
    // another key would not be found. The value 42 can come from this builder alone, which shows
    // that the template was used.
    engine::Templates::Register("Singleton/TemplatedService", [](engine::GameObject& root) {
        root.AddComponent<TemplatedService>()->configured = 42;
    });
    TemplatedService* s = TemplatedService::Instance();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->configured, 42);
    EXPECT_EQ(s->iniCalls, 1);
    EXPECT_TRUE(TemplatedService::PrefabInstance().IsValid());
}

TEST_F(SingletonTest, ATemplateWithoutTheServiceWarnsAndFallsBackToANewObject) {
    // The template exists but its builder adds no component, so the service cannot be found on the
    // result. That leads to a warning and then the plain new object, not a null instance.
    engine::Templates::Register("Singleton/BrokenTemplateService", [](engine::GameObject&) {});
    engine::LogCapture log;
    BrokenTemplateService* s = BrokenTemplateService::Instance();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(
        log.Contains("--------------Unable To Load prefab BrokenTemplateService---------------"));
    EXPECT_EQ(s->gameObject()->name(), "BrokenTemplateService");
}

TEST_F(SingletonTest, AfterDestructionTheNextReadMakesAFreshInstance) {
    SceneService* s = SceneService::Instance();
    EXPECT_FALSE(s->gameObject()->IsKeptAcrossLoads());
    engine::Object::Destroy(s->gameObject());
    engine.Step();
    // Destruction must clear the static pointer, or the next read would return a dead object
    // instead of making a new one.
    EXPECT_EQ(SceneService::UnSafeInstance(), nullptr);
    SceneService* fresh = SceneService::Instance();
    EXPECT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->Initialised());
}

TEST_F(SingletonTest, AFailingIniReachesTheReaderAndTheNextReadTriesAgain) {
    for (bool fromTemplate : {false, true}) {
        SCOPED_TRACE(fromTemplate ? "from the template" : "new object");
        // Both passes share one test body, so the world and the static state are reset by hand;
        // otherwise the service left by the first pass would answer the second.
        engine.Reset();
        SetUp();
        if (fromTemplate) {
            engine::Templates::Register("Singleton/FlakyService", [](engine::GameObject& root) {
                root.AddComponent<FlakyService>();
            });
        }
        // One failure is armed: the first read runs Ini, throws and leaves iniCalls at 1. The
        // second read runs it on a new object and brings the count to 2.
        FlakyService::failuresLeft = 1;
        engine::LogCapture log;
        EXPECT_THROW(FlakyService::Instance(), std::runtime_error);
        EXPECT_EQ(FlakyService::UnSafeInstance(), nullptr);
        EXPECT_EQ(FlakyService::iniCalls, 1);
        // In the template pass, an exception from Ini must not be mistaken for a template that
        // lacks the service.
        EXPECT_FALSE(log.Contains("Unable To Load prefab"));

        FlakyService* s = FlakyService::Instance();  // same frame: the broken one is skipped
        ASSERT_NE(s, nullptr);
        EXPECT_TRUE(s->Initialised());
        EXPECT_EQ(FlakyService::iniCalls, 2);
        engine.Step();
        EXPECT_EQ(FlakyService::Instance(), s);
        // After the Step the failed object is gone too, so a search finds just the working one.
        EXPECT_EQ(engine::Object::FindObjectsOfType<FlakyService>().size(), 1u);
        engine::Templates::Unregister("Singleton/FlakyService");
    }
}

TEST_F(SingletonTest, AnIniThatFailsInASceneIsLoggedAndTheNextReadMakesTheService) {
    FlakyService::failuresLeft = 1;
    engine::LogCapture log;
    // Here the component is added directly and nobody is reading Instance(), so the exception is
    // logged instead of reaching the caller. The instance stays null, which lets the later read
    // start afresh.
    engine::GameObject::Create("Placed")->AddComponent<FlakyService>();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "harbour registry unreadable"));
    EXPECT_EQ(FlakyService::UnSafeInstance(), nullptr);
    FlakyService* s = FlakyService::Instance();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(FlakyService::iniCalls, 2);
}

TEST_F(SingletonTest, DynamicSingletonFindsTheFirstCreatedOfAnId) {
    auto* a = engine::GameObject::Create("a")->AddComponent<Marker>();
    a->Id = "crit";
    auto* b = engine::GameObject::Create("b")->AddComponent<SpecialMarker>();
    b->Id = "crit";
    EXPECT_EQ(Marker::GetInstance("crit"), a);
    // Ids are compared with case, so "Crit" does not match "crit".
    EXPECT_EQ(Marker::GetInstance("Crit"), nullptr);
    // The type argument narrows the search: a was created earlier with the same id but is not a
    // SpecialMarker, so b is returned.
    EXPECT_EQ(Marker::GetInstance<SpecialMarker>("crit"), b);
    EXPECT_EQ(Marker::GetInstance<SpecialMarker>().size(), 1u);
    EXPECT_EQ(Marker::GetInstance<Marker>().size(), 2u);

    engine::Object::Destroy(a->gameObject());
    engine.Step();
    EXPECT_EQ(Marker::GetInstance("crit"), b);
    engine::Object::Destroy(b->gameObject());
    engine.Step();
}

}  // namespace
}  // namespace singleton_test
